// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace vendoria {

class DialogView;
class QtPlatform;

// Runs on each dialog view once it is built, before it shows (the extras' tooltips and
// screen-reader texts).
using DialogDecorator = std::function<void(DialogView&)>;

// Gives the platform the desktop view of each dialog it may be asked to show: the setup
// dialog, the name entry, the high-score table and the About dialog, each handed to
// `decorate` when there is one.
void registerDialogViews(QtPlatform& platform, const DialogDecorator& decorate = {});

}  // namespace vendoria
