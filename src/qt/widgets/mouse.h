// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "core/controls/control.h"

class QMouseEvent;
class QWidget;

namespace vendoria {

// The game's mouse buttons; other buttons (back, forward) mean nothing to it.
std::optional<MouseButton> toMouseButton(int qtButton);

// Mouse input of labels and pictures as the game knows it: a press and a release with any
// button reach the control's mouse-down and mouse-up handlers, and a release of the left
// button over the widget that was pressed is a click (after the mouse-up, as the desktop
// orders them). Each returns true when the event was the game's.
bool forwardMousePress(Control& control, QMouseEvent& event);
bool forwardMouseRelease(Control& control, QMouseEvent& event, const QWidget& widget);

}  // namespace vendoria
