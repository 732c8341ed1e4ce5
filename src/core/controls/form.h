// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>
#include <vector>

#include "core/controls/control.h"

namespace vendoria {

// A window: its caption and the controls it owns, found by name ("Label1(2)", "Command5").
class Form : public Captioned {
 public:
  using Captioned::Captioned;

  Control* find(std::string_view name) {
    if (name == this->name()) return this;
    for (Control* control : controls_)
      if (control->name() == name) return control;
    return nullptr;
  }
  const std::vector<Control*>& controls() const { return controls_; }

  // The mouse moves over `over`: one of the window's controls, or the window itself for its bare
  // surface. Only a window that hears the moves is told of them.
  virtual bool hearsMouseMoves() const { return false; }
  virtual void mouseMove(Control& /*over*/) {}

  // Moves the keyboard focus; the view carries it out.
  void setFocus(Control& control) {
    if (onFocus) onFocus(control);
  }
  std::function<void(Control&)> onFocus;

 protected:
  void add(Control& control) { controls_.push_back(&control); }
  template <typename... Controls>
  void add(Control& first, Controls&... rest) {
    add(first);
    (add(rest), ...);
  }
  template <typename Array>
  void addArray(Array& array) {
    array.forEach([this](Control& control) { add(control); });
  }

 private:
  std::vector<Control*> controls_;
};

// A modal window. Whoever shows it runs load() first and waits until close() is called.
class Dialog : public Form {
 public:
  using Form::Form;

  virtual void load() {}
  bool closed() const { return closed_; }
  void close() {
    if (closed_) return;
    closed_ = true;
    if (onClose) onClose();
  }
  // Set by the platform that shows the dialog.
  std::function<void()> onClose;

 private:
  bool closed_ = false;
};

}  // namespace vendoria
