// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/windows/narrow_layouts.h"

#include "core/windows/dialogs_narrow_layout.h"
#include "core/windows/form1_narrow_layout.h"

namespace vendoria {

const WindowLayout* narrowLayout(std::string_view window) {
  // Checks the five fixed narrow layouts in the listed order and returns the first whose name
  // equals window.
  for (const WindowLayout* layout :
       {&form1_narrow_layout::kWindow, &form3_narrow_layout::kWindow, &form2_narrow_layout::kWindow,
        &marcador_narrow_layout::kWindow, &frm_about_narrow_layout::kWindow})
    if (layout->name == window) return layout;
  // Any other name gives null, so that window keeps its design.
  return nullptr;
}

}  // namespace vendoria
