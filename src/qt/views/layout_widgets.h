// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <map>
#include <string>
#include <string_view>

#include "core/controls/form.h"
#include "core/controls/layout.h"

namespace vendoria {

// The widgets of one window, drawn from its layout: the same routine builds the main window
// and every dialog, so a window's look lives only in its table.
class LayoutWidgets {
 public:
  // Builds each frame, shape, line and control of `layout` inside `client`, binds every control
  // to `form`'s control of that name, stacks them and sets the Tab order. Throws
  // std::logic_error when the form lacks a control the layout places.
  void build(const WindowLayout& layout, Form& form, QWidget& client);

  // The widget that draws a control, frame, shape or line by its name; null for none.
  QWidget* widgetFor(std::string_view name) const;

 private:
  QWidget* container(std::string_view frame, QWidget& client) const;
  void add(std::string_view name, QWidget* widget);
  void stack(const WindowLayout& layout);

  std::map<std::string, QWidget*, std::less<>> widgets_;
};

// The window's own flags for its frame on the desktop.
Qt::WindowFlags windowFlagsFor(WindowFrame frame);
// Whether the player may close the window from its title bar (or the desktop's shortcut).
bool closableByPlayer(WindowFrame frame);
// The window's fixed size (its client area plus `border` pixels each side), font and
// background.
void applyWindowLook(QWidget& window, const WindowLayout& layout, int border = 0);

}  // namespace vendoria
