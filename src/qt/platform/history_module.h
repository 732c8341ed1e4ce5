// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace vendoria {
class PeriodHistory;
struct LocaleFacts;

// What the history module ("vendoria-history.so") offers: its one entry
// (vendoria_history_window) makes a top-level window owned by `parent` that charts `history`,
// amounts written the `locale` way, and follows it until the window is destroyed. Both must
// outlive the window.
using HistoryWindowEntry = QWidget*(PeriodHistory* history, const LocaleFacts* locale,
                                    QWidget* parent);
inline constexpr const char* kHistoryModule = "history";
inline constexpr const char* kHistoryEntry = "vendoria_history_window";

}  // namespace vendoria
