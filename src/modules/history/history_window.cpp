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

#include "core/windows/form1_actions.h"
#include "core/windows/history_look.h"
#include "modules/history/history_charts.h"
#include "qt/platform/history_module.h"

namespace vendoria {
namespace {

// The window's first size, before the screen trims it; its smallest size keeps both charts
// with their labels.
constexpr QSize kFirstSize(800, 560);
constexpr QSize kLeastSize(480, 420);

// QString::fromStdString reads the bytes as UTF-8.
QString text(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

// The view takes the new chart; antialiasing and a 180-pixel minimum height keep it readable, and
// its accessible name is the title.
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

// The history action's text names the window, as the menu names it.
std::string historyTitle() {
  for (const WindowAction& action : form1Actions())
    if (action.name == kHistoryAction) return action.text;
  // Empty when no action has that name.
  return {};
}

}  // namespace

// Builds two chart views and the day table under tabs, stacked behind a label for an empty
// history, sizes the window to the screen, then subscribes to the history; pages_, the views and
// the table must exist before the first refresh.
HistoryWindow::HistoryWindow(PeriodHistory& history, const LocaleFacts& locale, QWidget* parent)
    : QWidget(parent, Qt::Window), history_(history), locale_(locale) {
  setObjectName(QStringLiteral("history"));
  setWindowTitle(QStringLiteral("Vendoria — ") + text(historyTitle()));
  setAccessibleName(text(historyTitle()));

  moneyView_ = chartView(text(kMoneyChart.title), this);
  cupsView_ = chartView(text(kCupsChart.title), this);

  // One column per kHistoryColumns entry, titled from it; rows are read-only, selected whole,
  // single-line and sized to their contents.
  table_ = new QTableWidget(0, static_cast<int>(kHistoryColumns.size()), this);
  table_->setAccessibleName(text(kHistoryTableName));
  QStringList titles;
  for (const HistoryColumn& column : kHistoryColumns) titles << text(column.title);
  table_->setHorizontalHeaderLabels(titles);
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
  tabs->addTab(charts, text(kHistoryChartsTab));
  tabs->addTab(table_, text(kHistoryDaysTab));

  auto* empty = new QLabel(text(kHistoryEmpty), this);
  empty->setObjectName(QStringLiteral("empty"));
  empty->setAlignment(Qt::AlignCenter);

  // Page 0 is the empty-history label and page 1 the tabs; refresh picks between them by index.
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

  // onChange holds one handler, so this window replaces any earlier one and redraws everything on
  // each change.
  history_.onChange = [this] { refresh(); };
  refresh();
}

HistoryWindow::~HistoryWindow() {
  // Clears the handler so a later change does not call into a destroyed window.
  history_.onChange = nullptr;
}

void HistoryWindow::refresh() {
  // Charts and table are rebuilt in full on every change.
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
  // setRowCount trims or adds rows, and each cell gets a new item; setItem deletes the one it
  // replaces.
  table_->setRowCount(static_cast<int>(days.size()));
  for (int row = 0; row < static_cast<int>(days.size()); ++row) {
    const DayRecord& day = days[static_cast<std::size_t>(row)];
    const auto cells = historyCells(day, locale_);
    for (std::size_t column = 0; column < cells.size(); ++column) {
      auto* item = new QTableWidgetItem(text(cells[column]));
      // Number columns align right.
      if (kHistoryColumns[column].number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The weather cell shows the picture that weatherLook names among the embedded assets.
      if (column == kHistoryWeatherColumn)
        item->setIcon(QIcon(QStringLiteral(":/pictures/%1.svg")
                                .arg(QString::fromUtf8(weatherLook(day.Weather).picture))));
      // The whole notice in its one-line cell's tooltip.
      if (column == kHistoryNoticeColumn) item->setToolTip(text(day.Notice));
      table_->setItem(row, static_cast<int>(column), item);
    }
  }
  // Scrolls to the latest day.
  if (!days.empty()) table_->scrollToBottom();
}

}  // namespace vendoria

// The module's exported C entry: it returns null when either pointer is null, otherwise a new
// window that becomes a Qt child of parent when one is given.
extern "C" __attribute__((visibility("default"))) QWidget* vendoria_history_window(
    vendoria::PeriodHistory* history, const vendoria::LocaleFacts* locale, QWidget* parent) {
  if (!history || !locale) return nullptr;
  return new vendoria::HistoryWindow(*history, *locale, parent);
}
