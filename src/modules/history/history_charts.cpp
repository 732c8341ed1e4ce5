// SPDX-License-Identifier: GPL-3.0-or-later

#include "modules/history/history_charts.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

#include "core/windows/history_look.h"

namespace vendoria {
namespace {

// Removes and deletes every series and axis so each chart call starts empty; removeAxis only hands
// ownership back, hence the delete.
void clear(QChart& chart) {
  chart.removeAllSeries();
  for (QAbstractAxis* axis : chart.axes()) {
    chart.removeAxis(axis);
    delete axis;
  }
}

// An axis from the lowest to the highest value (with 0 always in sight), rounded outwards.
QValueAxis* valueAxis(const QString& title, double lowest, double highest) {
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  // Bounding the range by 0 below and 1 above puts an empty or all-zero history on a 0 to 1 axis;
  // applyNiceNumbers then widens it to round ticks.
  axis->setRange(std::min(lowest, 0.0), std::max(highest, 1.0));
  axis->applyNiceNumbers();
  axis->setLabelFormat(QStringLiteral("%.0f"));
  return axis;
}

QString text(const char* utf8) {
  return QString::fromUtf8(utf8);
}

QColor colour(const HistorySeries& series) {
  return QColor::fromRgb(static_cast<QRgb>(series.rgb));
}

}  // namespace

void chartMoney(QChart& chart, const std::vector<DayRecord>& days) {
  clear(chart);
  const auto& [cashLook, scoreLook] = kMoneyChart.series;
  auto* cash = new QLineSeries;
  cash->setName(text(cashLook.name));
  cash->setColor(colour(cashLook));
  auto* score = new QLineSeries;
  score->setName(text(scoreLook.name));
  score->setColor(colour(scoreLook));
  // Extremes start at 0, so 0 stays inside each value axis.
  double cashLow = 0, cashHigh = 0, scoreLow = 0, scoreHigh = 0;
  for (const DayRecord& day : days) {
    const double c = day.Cash.toDouble();
    cash->append(day.Day, c);
    score->append(day.Day, day.Score);
    cashLow = std::min(cashLow, c);
    cashHigh = std::max(cashHigh, c);
    scoreLow = std::min<double>(scoreLow, day.Score);
    scoreHigh = std::max<double>(scoreHigh, day.Score);
  }
  chart.addSeries(cash);
  chart.addSeries(score);
  // An empty history shows day 1; a single day widens the range by one so its ends differ.
  const int first = days.empty() ? 1 : days.front().Day;
  const int last = days.empty() ? 1 : days.back().Day;
  const int interval = dayTickInterval(last - first + 1);
  auto* dayAxis = new QValueAxis;
  dayAxis->setTitleText(text(kHistoryDayAxis));
  dayAxis->setRange(first, std::max(last, first + 1));
  dayAxis->setLabelFormat(QStringLiteral("%d"));
  dayAxis->setTickType(QValueAxis::TicksDynamic);
  // With interval 1 ticks start at the first day; otherwise they fall on multiples of the
  // interval.
  dayAxis->setTickAnchor(interval == 1 ? first : 0);
  dayAxis->setTickInterval(interval);
  chart.addAxis(dayAxis, Qt::AlignBottom);
  QValueAxis* cashAxis = valueAxis(text(kMoneyChart.leftAxis), cashLow, cashHigh);
  QValueAxis* scoreAxis = valueAxis(text(kMoneyChart.rightAxis), scoreLow, scoreHigh);
  chart.addAxis(cashAxis, Qt::AlignLeft);
  chart.addAxis(scoreAxis, Qt::AlignRight);
  // Each line attaches to the shared day axis and to its own value axis, cash on the left and
  // score on the right.
  cash->attachAxis(dayAxis);
  cash->attachAxis(cashAxis);
  score->attachAxis(dayAxis);
  score->attachAxis(scoreAxis);
}

void chartCups(QChart& chart, const std::vector<DayRecord>& days) {
  clear(chart);
  const auto& [madeLook, soldLook] = kCupsChart.series;
  auto* made = new QBarSet(text(madeLook.name));
  auto* sold = new QBarSet(text(soldLook.name));
  made->setColor(colour(madeLook));
  sold->setColor(colour(soldLook));
  double most = 0;
  for (const DayRecord& day : days) {
    *made << day.CupsMade;
    *sold << day.CupsSold;
    // Only the cups made set the top of the axis.
    most = std::max<double>(most, day.CupsMade);
  }
  auto* bars = new QBarSeries;
  bars->append(made);
  bars->append(sold);
  chart.addSeries(bars);
  // Bars stand at 0, 1, 2...: the axis names the labelled days at their bars, rather than a
  // category for each day, whose labels crowd into dots.
  auto* dayAxis = new QCategoryAxis;
  dayAxis->setTitleText(text(kHistoryDayAxis));
  dayAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  // Bar i is centred on i, so the axis runs from -0.5 to n-0.5, one unit per day; with no days it
  // still spans -0.5 to 0.5.
  dayAxis->setStartValue(-0.5);
  dayAxis->setRange(-0.5, std::max<double>(days.size(), 1) - 0.5);
  // The interval comes from the span of day numbers, as in chartMoney, and only days that
  // labelledDay accepts get a label at their bar's index.
  const int interval = days.empty() ? 1 : dayTickInterval(days.back().Day - days.front().Day + 1);
  for (std::size_t i = 0; i < days.size(); ++i)
    if (labelledDay(days[i].Day, interval))
      dayAxis->append(QString::number(days[i].Day), static_cast<double>(i));
  chart.addAxis(dayAxis, Qt::AlignBottom);
  QValueAxis* cupAxis = valueAxis(text(kCupsChart.leftAxis), 0, most);
  chart.addAxis(cupAxis, Qt::AlignLeft);
  bars->attachAxis(dayAxis);
  bars->attachAxis(cupAxis);
}

}  // namespace vendoria
