// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/controls/control.h"
#include "core/controls/look.h"

class QWidget;

namespace vendoria {

// Builds the widget that draws a control of the given kind and binds it to the control: the
// widget mirrors every change of the control and hands the player's input to it. Throws
// std::invalid_argument when the control is not of that kind.
QWidget* makeControlView(Control& control, ControlKind kind, const Twips& place, const Look& look,
                         QWidget* parent);

}  // namespace vendoria
