// SPDX-License-Identifier: GPL-3.0-or-later

#include "modules/history/history_charts.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

namespace vendoria {
namespace {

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
  axis->setRange(std::min(lowest, 0.0), std::max(highest, 1.0));
  axis->applyNiceNumbers();
  axis->setLabelFormat(QStringLiteral("%.0f"));
  return axis;
}

bool labelled(int day, int interval) {
  return day % interval == 0 || interval == 1;
}

}  // namespace

int dayTickInterval(int days) {
  if (days <= 20) return 1;
  return days <= 60 ? 5 : 10;
}

void chartMoney(QChart& chart, const std::vector<DayRecord>& days) {
  clear(chart);
  auto* cash = new QLineSeries;
  cash->setName(QStringLiteral("Em caixa ($)"));
  auto* score = new QLineSeries;
  score->setName(QStringLiteral("Placar"));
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
  const int first = days.empty() ? 1 : days.front().Day;
  const int last = days.empty() ? 1 : days.back().Day;
  const int interval = dayTickInterval(last - first + 1);
  auto* dayAxis = new QValueAxis;
  dayAxis->setTitleText(QStringLiteral("Dia"));
  dayAxis->setRange(first, std::max(last, first + 1));
  dayAxis->setLabelFormat(QStringLiteral("%d"));
  dayAxis->setTickType(QValueAxis::TicksDynamic);
  dayAxis->setTickAnchor(interval == 1 ? first : 0);
  dayAxis->setTickInterval(interval);
  chart.addAxis(dayAxis, Qt::AlignBottom);
  QValueAxis* cashAxis = valueAxis(QStringLiteral("$"), cashLow, cashHigh);
  QValueAxis* scoreAxis = valueAxis(QStringLiteral("Placar"), scoreLow, scoreHigh);
  chart.addAxis(cashAxis, Qt::AlignLeft);
  chart.addAxis(scoreAxis, Qt::AlignRight);
  cash->attachAxis(dayAxis);
  cash->attachAxis(cashAxis);
  score->attachAxis(dayAxis);
  score->attachAxis(scoreAxis);
}

void chartCups(QChart& chart, const std::vector<DayRecord>& days) {
  clear(chart);
  auto* made = new QBarSet(QStringLiteral("Copos feitos"));
  auto* sold = new QBarSet(QStringLiteral("Copos vendidos"));
  made->setColor(QColor(255, 220, 60));
  sold->setColor(QColor(60, 160, 60));
  double most = 0;
  for (const DayRecord& day : days) {
    *made << day.CupsMade;
    *sold << day.CupsSold;
    most = std::max<double>(most, day.CupsMade);
  }
  auto* bars = new QBarSeries;
  bars->append(made);
  bars->append(sold);
  chart.addSeries(bars);
  // Bars stand at 0, 1, 2...: the axis names the labelled days at their bars, rather than a
  // category for each day, whose labels crowd into dots.
  auto* dayAxis = new QCategoryAxis;
  dayAxis->setTitleText(QStringLiteral("Dia"));
  dayAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  dayAxis->setStartValue(-0.5);
  dayAxis->setRange(-0.5, std::max<double>(days.size(), 1) - 0.5);
  const int interval = days.empty() ? 1 : dayTickInterval(days.back().Day - days.front().Day + 1);
  for (std::size_t i = 0; i < days.size(); ++i)
    if (labelled(days[i].Day, interval))
      dayAxis->append(QString::number(days[i].Day), static_cast<double>(i));
  chart.addAxis(dayAxis, Qt::AlignBottom);
  QValueAxis* cupAxis = valueAxis(QStringLiteral("Copos"), 0, most);
  chart.addAxis(cupAxis, Qt::AlignLeft);
  bars->attachAxis(dayAxis);
  bars->attachAxis(cupAxis);
}

}  // namespace vendoria
