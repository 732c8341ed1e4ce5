// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/controls/control.h"

namespace vendoria {

// A check box or option button. A change of its mark runs the click handler, whether the
// player clicked or the program set it.
class CheckBox : public Captioned {
 public:
  using Captioned::Captioned;

  bool checked() const { return checked_; }
  void setChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    changed();
    if (onClick) onClick();
  }
  // The player's click toggles the mark.
  void click() override {
    if (acceptsInput()) setChecked(!checked_);
  }

 private:
  bool checked_ = false;
};

// An option button of a group: the dialog that owns the group clears the others.
class OptionButton : public Captioned {
 public:
  using Captioned::Captioned;

  bool selected() const { return selected_; }
  void setSelected(bool selected) { assign(selected_, selected); }
  // A click selects it; the owner's handler keeps the group to one selection.
  void click() override {
    if (!acceptsInput()) return;
    setSelected(true);
    if (onClick) onClick();
  }

 private:
  bool selected_ = false;
};

}  // namespace vendoria
