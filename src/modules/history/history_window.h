// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "core/model/locale_facts.h"
#include "core/model/period_history.h"

class QTableWidget;
class QChartView;
class QStackedWidget;

namespace vendoria {

// "Histórico do período": on one tab the cash and the score by day as lines and the cups made
// and sold by day as bars, on the other a table of the days with their weather and news;
// before the first day, a line that says there is nothing yet. It follows the history while
// it is open, and fits a screen of 1024x600 (the table scrolls).
class HistoryWindow : public QWidget {
 public:
  HistoryWindow(PeriodHistory& history, const LocaleFacts& locale, QWidget* parent);
  ~HistoryWindow() override;
  HistoryWindow(const HistoryWindow&) = delete;
  HistoryWindow& operator=(const HistoryWindow&) = delete;

 private:
  void refresh();
  void refreshCharts();
  void refreshTable();

  PeriodHistory& history_;
  LocaleFacts locale_;
  QStackedWidget* pages_;
  QChartView* moneyView_;
  QChartView* cupsView_;
  QTableWidget* table_;
};

}  // namespace vendoria
