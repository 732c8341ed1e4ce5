// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vendoria {

class QtPlatform;

// Gives the platform the desktop view of each dialog it may be asked to show: the setup
// dialog, the name entry, the high-score table and the About dialog.
void registerDialogViews(QtPlatform& platform);

}  // namespace vendoria
