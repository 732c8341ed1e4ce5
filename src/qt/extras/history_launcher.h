// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace vendoria {
class Form1;

// The name and signature of the history module's one entry: a window that charts the history
// of `form`'s session and follows it while it lives.
inline constexpr const char* kHistoryModule = "history";
inline constexpr const char* kHistoryEntry = "vendoria_history_window";

// Loads the history module at the first call (start-up pays nothing for the charts) and opens
// a window of it, owned by `parent`; null when the module cannot be loaded.
QWidget* makeHistoryWindow(Form1& form, QWidget* parent);

}  // namespace vendoria
