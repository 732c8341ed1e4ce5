// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/windows/form2.h"
#include "qt/views/dialog_view.h"

namespace vendoria {

// The high-score table on the desktop: opens at its designed place, not centred; each text is
// drawn over a copy in the highlight colour one pixel up and left, a light edge.
class Form2View : public DialogView {
 public:
  explicit Form2View(Form2& form, QWidget* parent = nullptr);

  Form2& form() { return form_; }

 private:
  Form2& form_;
};

}  // namespace vendoria
