// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "core/controls/form.h"
#include "core/controls/hint.h"
#include "core/controls/layout.h"

namespace vendoria::web {

// Binds one core window to its elements on the page: builds them from the layout table, mirrors
// every change of the form and its laid-out controls, and removes them again. The page's
// elements exist from show() until the binder goes.
class WindowBinder {
 public:
  WindowBinder(Form& form, const WindowLayout& layout, bool modal,
               const std::vector<ControlHint>& hints);
  ~WindowBinder();
  WindowBinder(const WindowBinder&) = delete;
  WindowBinder& operator=(const WindowBinder&) = delete;

  void show();
  Form& form() { return form_; }

 private:
  void mirror(const Control& control, const ControlPlace& row);
  void mirrorForm();

  Form& form_;
  std::string name_;
  const WindowLayout& layout_;
  const WindowLayout* narrow_;  // its arrangement on a phone, if it has one
  std::vector<Control*> bound_;
};

}  // namespace vendoria::web
