// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCheckBox>

#include "core/controls/check_box.h"
#include "core/controls/look.h"

namespace vendoria {

// A check box whose mark belongs to the control: the player's click (mouse or Space) goes to
// the control, which decides the mark and runs its handler; the box only shows the result.
class CheckBoxView : public QCheckBox {
 public:
  CheckBoxView(CheckBox& control, const Twips& place, const Look& look, QWidget* parent);
  ~CheckBoxView() override;
  CheckBoxView(const CheckBoxView&) = delete;
  CheckBoxView& operator=(const CheckBoxView&) = delete;

  CheckBox& control() { return control_; }
  void refresh();

 protected:
  // Qt would toggle the mark itself here; the control does it instead.
  void nextCheckState() override;

 private:
  CheckBox& control_;
};

}  // namespace vendoria
