// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/extras/dialog_extras.h"

#include "core/windows/dialog_hints.h"
#include "qt/extras/accessible_names.h"
#include "qt/views/dialog_view.h"

namespace vendoria {

// Hints are found by the dialog's name; no shortcut text is given, so any shortcut mark in their
// tips stays as written.
void describeDialog(DialogView& view) {
  applyHints(dialogHints(view.dialog().name()),
             [&view](std::string_view control) { return view.widgetFor(control); });
}

}  // namespace vendoria
