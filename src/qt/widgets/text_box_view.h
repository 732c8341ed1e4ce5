// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

#include "core/controls/look.h"
#include "core/controls/text_box.h"

namespace vendoria {

// An entry field. Every edit by the player becomes one change of the control's text (which
// runs its change handler); a text the program writes is mirrored without coming back as an
// edit.
class TextBoxView : public QLineEdit {
 public:
  TextBoxView(TextBox& control, const Twips& place, const Look& look, QWidget* parent);
  ~TextBoxView() override;
  TextBoxView(const TextBoxView&) = delete;
  TextBoxView& operator=(const TextBoxView&) = delete;

  TextBox& control() { return control_; }
  void refresh();

 private:
  TextBox& control_;
};

}  // namespace vendoria
