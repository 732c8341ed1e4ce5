// SPDX-License-Identifier: GPL-3.0-or-later

#include "modules/history/history_window.h"

#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/model/number_text.h"
#include "modules/history/day_weather.h"
#include "modules/history/history_charts.h"
#include "qt/platform/history_module.h"

namespace vendoria {
namespace {

// The window's first size, before the screen trims it; its smallest size keeps both charts
// with their labels.
constexpr QSize kFirstSize(800, 560);
constexpr QSize kLeastSize(480, 420);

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
  view->setMinimumHeight(180);
  view->setAccessibleName(title);
  return view;
}

enum Column {
  Day,
  Weather,
  Temperature,
  Made,
  Sold,
  Snacks,
  Takings,
  Costs,
  Cash,
  Score,
  Notice,
  Count
};

}  // namespace

HistoryWindow::HistoryWindow(PeriodHistory& history, const LocaleFacts& locale, QWidget* parent)
    : QWidget(parent, Qt::Window), history_(history), locale_(locale) {
  setObjectName(QStringLiteral("history"));
  setWindowTitle(QStringLiteral("Vendoria — Histórico do período"));
  setAccessibleName(QStringLiteral("Histórico do período"));

  moneyView_ = chartView(QStringLiteral("Caixa e placar por dia"), this);
  cupsView_ = chartView(QStringLiteral("Copos feitos e vendidos por dia"), this);

  table_ = new QTableWidget(0, Column::Count, this);
  table_->setAccessibleName(QStringLiteral("Dias do período"));
  table_->setHorizontalHeaderLabels(
      {QStringLiteral("Dia"), QStringLiteral("Tempo"), QStringLiteral("Temp. máx."),
       QStringLiteral("Copos feitos"), QStringLiteral("Vendidos"), QStringLiteral("Sg vend."),
       QStringLiteral("Vendas"), QStringLiteral("Custos"), QStringLiteral("Em caixa"),
       QStringLiteral("Placar"), QStringLiteral("Notícia do dia")});
  table_->verticalHeader()->setVisible(false);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setWordWrap(false);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setIconSize(QSize(16, 16));

  // The charts and the table take turns: on a screen 600 high, charts that shared the window
  // with the table would have no room left for their labels.
  auto* charts = new QSplitter(Qt::Vertical, this);
  charts->addWidget(moneyView_);
  charts->addWidget(cupsView_);
  charts->setChildrenCollapsible(false);
  auto* tabs = new QTabWidget(this);
  tabs->addTab(charts, QStringLiteral("&Gráficos"));
  tabs->addTab(table_, QStringLiteral("&Dias"));

  auto* empty = new QLabel(QStringLiteral("Ainda não há dias jogados."), this);
  empty->setObjectName(QStringLiteral("empty"));
  empty->setAlignment(Qt::AlignCenter);

  pages_ = new QStackedWidget(this);
  pages_->addWidget(empty);
  pages_->addWidget(tabs);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(pages_);

  setMinimumSize(kLeastSize);
  QSize size = kFirstSize;
  // Room for the window's frame and a panel on a small screen (1024x600).
  if (const QScreen* shown = screen())
    size = size.boundedTo(shown->availableSize() - QSize(16, 48)).expandedTo(kLeastSize);
  resize(size);

  history_.onChange = [this] { refresh(); };
  refresh();
}

HistoryWindow::~HistoryWindow() {
  history_.onChange = nullptr;
}

void HistoryWindow::refresh() {
  pages_->setCurrentIndex(history_.days().empty() ? 0 : 1);
  refreshCharts();
  refreshTable();
}

void HistoryWindow::refreshCharts() {
  chartMoney(*moneyView_->chart(), history_.days());
  chartCups(*cupsView_->chart(), history_.days());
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
    // The strip's lines on one line; the whole notice in the cell's tooltip.
    const QString notice = QString::fromStdString(day.Notice).simplified();
    cell(Column::Notice, notice, false)->setToolTip(QString::fromStdString(day.Notice));
  }
  if (!days.empty()) table_->scrollToBottom();
}

}  // namespace vendoria

extern "C" __attribute__((visibility("default"))) QWidget* vendoria_history_window(
    vendoria::PeriodHistory* history, const vendoria::LocaleFacts* locale, QWidget* parent) {
  if (!history || !locale) return nullptr;
  return new vendoria::HistoryWindow(*history, *locale, parent);
}
