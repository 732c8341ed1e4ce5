// SPDX-License-Identifier: GPL-3.0-or-later

#include "modules/history/history_window.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineSeries>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "core/model/number_text.h"
#include "modules/history/weather_strip.h"
#include "qt/platform/history_module.h"

namespace vendoria {
namespace {

QString money(Currency amount, const LocaleFacts& locale) {
  return QString::fromStdString(formatPattern(amount, Pattern::Money, locale));
}

QChartView* chartView(const QString& title, QWidget* parent) {
  auto* chart = new QChart;
  chart->setTitle(title);
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setMargins(QMargins(4, 4, 4, 0));
  auto* view = new QChartView(chart, parent);
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumHeight(250);
  view->setAccessibleName(title);
  return view;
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

enum Column { Day, Weather, Temperature, Made, Sold, Snacks, Takings, Costs, Cash, Score, Count };

}  // namespace

HistoryWindow::HistoryWindow(PeriodHistory& history, const LocaleFacts& locale, QWidget* parent)
    : QWidget(parent, Qt::Window), history_(history), locale_(locale) {
  setObjectName(QStringLiteral("history"));
  setWindowTitle(QStringLiteral("Vendoria — Histórico do período"));
  setAccessibleName(QStringLiteral("Histórico do período"));
  resize(780, 860);

  moneyView_ = chartView(QStringLiteral("Caixa e placar por dia"), this);
  cupsView_ = chartView(QStringLiteral("Copos feitos e vendidos por dia"), this);
  auto* cups = new QWidget(this);
  auto* cupsLayout = new QVBoxLayout(cups);
  cupsLayout->setContentsMargins(0, 0, 0, 0);
  cupsLayout->setSpacing(0);
  weather_ = new WeatherStrip(*cupsView_, cups);
  cupsLayout->addWidget(cupsView_);
  cupsLayout->addWidget(weather_);

  table_ = new QTableWidget(0, Column::Count, this);
  table_->setAccessibleName(QStringLiteral("Dias do período"));
  table_->setHorizontalHeaderLabels({QStringLiteral("Dia"), QStringLiteral("Tempo"),
                                     QStringLiteral("Temp. máx."), QStringLiteral("Copos feitos"),
                                     QStringLiteral("Vendidos"), QStringLiteral("Sg vend."),
                                     QStringLiteral("Vendas"), QStringLiteral("Custos"),
                                     QStringLiteral("Em caixa"), QStringLiteral("Placar")});
  table_->verticalHeader()->setVisible(false);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->setIconSize(QSize(16, 16));

  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->addWidget(moneyView_);
  splitter->addWidget(cups);
  splitter->addWidget(table_);
  splitter->setStretchFactor(0, 4);
  splitter->setStretchFactor(1, 4);
  splitter->setStretchFactor(2, 3);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(splitter);

  history_.onChange = [this] { refresh(); };
  refresh();
}

HistoryWindow::~HistoryWindow() {
  history_.onChange = nullptr;
}

void HistoryWindow::refresh() {
  refreshCharts();
  refreshTable();
}

void HistoryWindow::refreshCharts() {
  const auto& days = history_.days();
  QChart* money = moneyView_->chart();
  money->removeAllSeries();
  for (QAbstractAxis* axis : money->axes()) money->removeAxis(axis), delete axis;
  auto* cash = new QLineSeries;
  cash->setName(QStringLiteral("Em caixa ($)"));
  auto* score = new QLineSeries;
  score->setName(QStringLiteral("Placar"));
  double cashLow = 0, cashHigh = 0, scoreLow = 0, scoreHigh = 0;
  for (const DayRecord& day : days) {
    const double c = day.Cash.toDouble();
    cash->append(day.Day, c);
    score->append(day.Day, day.Score);
    cashLow = std::min(cashLow, c), cashHigh = std::max(cashHigh, c);
    scoreLow = std::min<double>(scoreLow, day.Score),
    scoreHigh = std::max<double>(scoreHigh, day.Score);
  }
  money->addSeries(cash);
  money->addSeries(score);
  auto* dayAxis = new QValueAxis;
  dayAxis->setTitleText(QStringLiteral("Dia"));
  const int first = days.empty() ? 1 : days.front().Day;
  const int last = days.empty() ? 1 : days.back().Day;
  dayAxis->setRange(first, std::max(last, first + 1));
  dayAxis->setLabelFormat(QStringLiteral("%d"));
  dayAxis->setTickType(QValueAxis::TicksDynamic);
  dayAxis->setTickAnchor(first);
  dayAxis->setTickInterval(std::max(1, (last - first + 10) / 10));
  money->addAxis(dayAxis, Qt::AlignBottom);
  QValueAxis* cashAxis = valueAxis(QStringLiteral("$"), cashLow, cashHigh);
  QValueAxis* scoreAxis = valueAxis(QStringLiteral("Placar"), scoreLow, scoreHigh);
  money->addAxis(cashAxis, Qt::AlignLeft);
  money->addAxis(scoreAxis, Qt::AlignRight);
  cash->attachAxis(dayAxis);
  cash->attachAxis(cashAxis);
  score->attachAxis(dayAxis);
  score->attachAxis(scoreAxis);

  QChart* cups = cupsView_->chart();
  cups->removeAllSeries();
  for (QAbstractAxis* axis : cups->axes()) cups->removeAxis(axis), delete axis;
  auto* made = new QBarSet(QStringLiteral("Copos feitos"));
  auto* sold = new QBarSet(QStringLiteral("Copos vendidos"));
  made->setColor(QColor(255, 220, 60));
  sold->setColor(QColor(60, 160, 60));
  QStringList labels;
  std::vector<DayWeather> weather;
  double most = 0;
  for (const DayRecord& day : days) {
    *made << day.CupsMade;
    *sold << day.CupsSold;
    most = std::max<double>(most, day.CupsMade);
    labels << QString::number(day.Day);
    weather.push_back(day.Weather);
  }
  auto* bars = new QBarSeries;
  bars->append(made);
  bars->append(sold);
  cups->addSeries(bars);
  auto* dayLabels = new QBarCategoryAxis;
  dayLabels->append(labels);
  if (labels.size() > 30) dayLabels->setLabelsAngle(-90);
  cups->addAxis(dayLabels, Qt::AlignBottom);
  QValueAxis* cupAxis = valueAxis(QStringLiteral("Copos"), 0, most);
  cups->addAxis(cupAxis, Qt::AlignLeft);
  bars->attachAxis(dayLabels);
  bars->attachAxis(cupAxis);
  weather_->setDays(std::move(weather));
}

void HistoryWindow::refreshTable() {
  const auto& days = history_.days();
  table_->setRowCount(static_cast<int>(days.size()));
  for (int row = 0; row < static_cast<int>(days.size()); ++row) {
    const DayRecord& day = days[static_cast<std::size_t>(row)];
    const auto cell = [&](int column, const QString& text, bool right = true) {
      auto* item = new QTableWidgetItem(text);
      if (right) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table_->setItem(row, column, item);
      return item;
    };
    cell(Column::Day, QString::number(day.Day));
    cell(Column::Weather, weatherName(day.Weather), false)
        ->setIcon(QIcon(weatherPicture(day.Weather)));
    cell(Column::Temperature, QStringLiteral("%1 °C").arg(day.Temperature));
    cell(Column::Made, QString::number(day.CupsMade));
    cell(Column::Sold, QString::number(day.CupsSold));
    cell(Column::Snacks, QString::number(day.SnacksSold));
    cell(Column::Takings, money(day.Takings, locale_));
    cell(Column::Costs, money(day.Costs, locale_));
    cell(Column::Cash, money(day.Cash, locale_));
    cell(Column::Score, QString::number(day.Score));
  }
  if (!days.empty()) table_->scrollToBottom();
}

}  // namespace vendoria

extern "C" __attribute__((visibility("default"))) QWidget* vendoria_history_window(
    vendoria::PeriodHistory* history, const vendoria::LocaleFacts* locale, QWidget* parent) {
  if (!history || !locale) return nullptr;
  return new vendoria::HistoryWindow(*history, *locale, parent);
}
