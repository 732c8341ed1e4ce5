// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/views/form3_view.h"

#include "core/windows/form3_layout.h"

namespace vendoria {

// Builds the setup dialog's window from its fixed layout through DialogView and keeps the typed
// form.
Form3View::Form3View(Form3& form, QWidget* parent)
    : DialogView(form, form3_layout::kWindow, parent), form_(form) {}

}  // namespace vendoria
