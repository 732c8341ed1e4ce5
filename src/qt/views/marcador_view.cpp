// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/views/marcador_view.h"

#include "core/windows/marcador_layout.h"

namespace vendoria {

// The widgets come from the name-entry layout table. form_ keeps the concrete form for form().
MarcaDorView::MarcaDorView(MarcaDor& form, QWidget* parent)
    : DialogView(form, marcador_layout::kWindow, parent), form_(form) {}

}  // namespace vendoria
