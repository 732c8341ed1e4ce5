// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/windows/marcador.h"
#include "qt/views/dialog_view.h"

namespace vendoria {

// The name entry on the desktop: a title bar without any button, and no way out but Ok, which
// is not the default button (Enter in the name box confirms nothing).
class MarcaDorView : public DialogView {
 public:
  explicit MarcaDorView(MarcaDor& form, QWidget* parent = nullptr);

  MarcaDor& form() { return form_; }

 private:
  MarcaDor& form_;
};

}  // namespace vendoria
