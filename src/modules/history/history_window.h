// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "core/model/locale_facts.h"
#include "core/model/period_history.h"

class QTableWidget;
class QChart;
class QChartView;
class QLineSeries;
class QBarSeries;

namespace vendoria {
class WeatherStrip;

// "Histórico do período": the cash and the score by day as lines, the cups made and sold by
// day as bars over the weather of each day, and a table of the days. It follows the history
// while it is open.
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
  QChartView* moneyView_;
  QChartView* cupsView_;
  WeatherStrip* weather_;
  QTableWidget* table_;
};

}  // namespace vendoria
