// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/window_binder.h"

#include <stdexcept>

#include "web/layout_json.h"
#include "web/page_calls.h"

namespace vendoria::web {

WindowBinder::WindowBinder(Form& form, const WindowLayout& layout, bool modal,
                           const std::vector<ControlHint>& hints)
    : form_(form), name_(form.name()) {
  buildWindow(layoutJson(layout, form.caption(), modal, hints, form.hearsMouseMoves()));
  for (const ControlPlace& row : layout.controls) {
    Control* control = form.find(row.name);
    if (!control) throw std::logic_error(name_ + " has no control " + std::string(row.name));
    bound_.push_back(control);
    control->setObserver([this, control] { mirror(*control); });
    mirror(*control);
  }
  form_.setObserver([this] { mirrorForm(); });
  form_.onFocus = [this](Control& control) { focusControl(name_, control.name()); };
}

WindowBinder::~WindowBinder() {
  for (Control* control : bound_) control->setObserver(nullptr);
  form_.setObserver(nullptr);
  form_.onFocus = nullptr;
  removeWindow(name_);
}

void WindowBinder::show() {
  mirrorForm();
  showWindow(name_);
}

void WindowBinder::mirror(const Control& control) {
  mirrorControl(name_, control.name(), controlStateJson(control));
}

void WindowBinder::mirrorForm() {
  mirrorCaption(name_, form_.caption());
}

}  // namespace vendoria::web
