// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/windows/form3.h"
#include "qt/views/dialog_view.h"

namespace vendoria {

// The setup dialog on the desktop: no title bar at all, only its own thin dialog border; Ok is
// the default button and nothing else closes it (Esc included).
class Form3View : public DialogView {
 public:
  explicit Form3View(Form3& form, QWidget* parent = nullptr);

  Form3& form() { return form_; }

  // Border drawn around the client area, in pixels.
  static constexpr int kBorder = kBareBorder;

 private:
  Form3& form_;
};

}  // namespace vendoria
