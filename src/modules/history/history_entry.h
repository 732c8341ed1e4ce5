// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace vendoria {
class PeriodHistory;
struct LocaleFacts;

// The history module's entry (vendoria_history_window): a top-level window owned by `parent`
// that charts `history`, amounts written the `locale` way, and follows it until the window is
// destroyed. Both must outlive the window.
using HistoryWindowEntry = QWidget*(PeriodHistory* history, const LocaleFacts* locale,
                                    QWidget* parent);

}  // namespace vendoria
