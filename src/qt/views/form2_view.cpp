// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/views/form2_view.h"

#include "core/windows/form2_layout.h"

namespace vendoria {

// Builds the high-score window from its fixed layout through DialogView and keeps the typed form.
Form2View::Form2View(Form2& form, QWidget* parent)
    : DialogView(form, form2_layout::kWindow, parent), form_(form) {
  // Focus starts on Command1, skipped when no such widget exists.
  if (QWidget* ok = widgetFor("Command1")) ok->setFocus(Qt::OtherFocusReason);
}

}  // namespace vendoria
