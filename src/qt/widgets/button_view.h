// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

#include "core/controls/control.h"
#include "core/controls/look.h"

namespace vendoria {

// A command button: shows the control's caption, clicks it (mouse, Space or Enter while it
// has the focus) and hands presses and releases of any mouse button to its mouse handlers.
class ButtonView : public QPushButton {
 public:
  ButtonView(Captioned& control, const Twips& place, const Look& look, QWidget* parent);
  ~ButtonView() override;
  ButtonView(const ButtonView&) = delete;
  ButtonView& operator=(const ButtonView&) = delete;

  Captioned& control() { return control_; }
  void refresh();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Captioned& control_;
};

}  // namespace vendoria
