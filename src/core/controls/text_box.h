// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/controls/control.h"

namespace vendoria {

// An entry field. Every change of its text, by the player or by the program, runs the change
// handler at once, nested inside the write; writing the text it already holds changes nothing.
class TextBox : public Control {
 public:
  TextBox(std::string name, std::string text, int maxLength = 0)
      : Control(std::move(name)), text_(std::move(text)), maxLength_(maxLength) {}

  const std::string& text() const { return text_; }
  int maxLength() const { return maxLength_; }
  void setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    changed();
    if (onChange) onChange();
  }

  std::function<void()> onChange;

 private:
  std::string text_;
  int maxLength_;
};

}  // namespace vendoria
