// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widgets/mouse.h"

#include <QMouseEvent>
#include <QWidget>

namespace vendoria {

// Back, forward and every other button give nullopt, so the forwarding functions return false and
// Qt's own handling runs.
std::optional<MouseButton> toMouseButton(int qtButton) {
  switch (qtButton) {
    case Qt::LeftButton:
      return MouseButton::Left;
    case Qt::RightButton:
      return MouseButton::Right;
    case Qt::MiddleButton:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

bool forwardMousePress(Control& control, QMouseEvent& event) {
  const auto button = toMouseButton(event.button());
  if (!button) return false;
  control.mouseDown(*button);
  return true;
}

bool forwardMouseRelease(Control& control, QMouseEvent& event, const QWidget& widget) {
  const auto button = toMouseButton(event.button());
  if (!button) return false;
  control.mouseUp(*button);
  // A click needs the left button and a release position inside the widget's rectangle, in widget
  // coordinates. The mouse-up has already run either way.
  if (*button == MouseButton::Left && widget.rect().contains(event.position().toPoint()))
    control.click();
  return true;
}

}  // namespace vendoria
