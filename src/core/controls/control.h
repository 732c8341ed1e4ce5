// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <utility>

namespace vendoria {

enum class MouseButton { Left, Right, Middle };

// A control of a window as the rules see it: a name, a visible and an enabled state, the
// handlers of its input events and one observer (the view) that hears of every change.
class Control {
 public:
  explicit Control(std::string name) : name_(std::move(name)) {}
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  const std::string& name() const { return name_; }
  bool visible() const { return visible_; }
  bool enabled() const { return enabled_; }
  void setVisible(bool visible) { assign(visible_, visible); }
  void setEnabled(bool enabled) { assign(enabled_, enabled); }

  void setObserver(std::function<void()> observer) { observer_ = std::move(observer); }

  // Input handlers, wired by the window that owns the control.
  std::function<void()> onClick;
  std::function<void(MouseButton)> onMouseDown;
  std::function<void(MouseButton)> onMouseUp;

  // The player's input; a hidden or disabled control takes none.
  bool acceptsInput() const { return visible_ && enabled_; }
  virtual void click() {
    if (acceptsInput() && onClick) onClick();
  }
  void mouseDown(MouseButton button) {
    if (acceptsInput() && onMouseDown) onMouseDown(button);
  }
  // A release always arrives, whatever happened since the press.
  void mouseUp(MouseButton button) {
    if (onMouseUp) onMouseUp(button);
  }

 protected:
  template <typename T>
  void assign(T& field, const T& value) {
    if (field == value) return;
    field = value;
    changed();
  }
  void changed() {
    if (observer_) observer_();
  }

 private:
  std::string name_;
  bool visible_ = true;
  bool enabled_ = true;
  std::function<void()> observer_;
};

// A label, button or frame: a control that shows a caption.
class Captioned : public Control {
 public:
  Captioned(std::string name, std::string caption)
      : Control(std::move(name)), caption_(std::move(caption)) {}
  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& caption) { assign(caption_, caption); }

 private:
  std::string caption_;
};

using Label = Captioned;
using Button = Captioned;

}  // namespace vendoria
