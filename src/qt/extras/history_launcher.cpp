// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/extras/history_launcher.h"

#include "core/windows/form1.h"
#include "qt/platform/history_module.h"
#include "qt/platform/optional_module.h"

namespace vendoria {

// Asks optionalModuleFunction for the history module's entry and returns null when it is
// unavailable. Otherwise it passes the session's History and the locale by address, together with
// parent.
QWidget* makeHistoryWindow(Form1& form, QWidget* parent) {
  auto* open = optionalModuleFunction<HistoryWindowEntry>(kHistoryModule, kHistoryEntry);
  if (!open) return nullptr;
  return open(&form.session.History, &form.locale, parent);
}

}  // namespace vendoria
