// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>

#include "core/model/message_amounts.h"
#include "core/model/number_text.h"
#include "core/model/stand_facts.h"
#include "core/rules/supplies.h"
#include "core/windows/form1_actions.h"
#include "core/windows/history_look.h"
#include "qt/extras/form1_extras.h"
#include "qt/extras/guide_window.h"
#include "qt/form1_view_fixture.h"
#include "web/extras_data.h"

namespace vendoria {
namespace {

// The history window comes from its module at the first F2, shows the period's days, follows
// each new day while open, and empties with a new game.
TEST_F(Form1ViewTest, HistoryWindowFollowsThePeriod) {
  // load starts the game before the view is shown.
  form.load();
  view.show();
  // Each click adds one day to the history, so three clicks give the three rows checked below.
  for (int i = 0; i < 3; ++i) form.Command1.click();
  // The first trigger creates the history window; shownTopLevel finds a shown top-level window by
  // its name.
  extras.action("history")->trigger();
  QWidget* history = shownTopLevel("history");
  ASSERT_NE(history, nullptr);
  auto* table = history->findChild<QTableWidget*>();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rowCount(), 3);
  // The first column holds the day number, so row 2 shows "3".
  EXPECT_EQ(table->item(2, 0)->text(), "3");
  // Column 8 holds the day's cash, formatted as money in the game's locale.
  EXPECT_EQ(table->item(0, 8)->text().toStdString(),
            formatPattern(session.History.days()[0].Cash, Pattern::Money, form.locale));

  // A day played while the window is open adds its row without reopening.
  form.Command1.click();
  EXPECT_EQ(table->rowCount(), 4);
  extras.action("history")->trigger();
  // A second trigger reuses the open window rather than making another.
  EXPECT_EQ(shownTopLevel("history"), history);  // the same window, raised

  // After this caption change a fresh load empties the same table, still held by the pointer.
  form.TiPo[16].setCaption("0");
  form.load();
  EXPECT_EQ(table->rowCount(), 0);
  history->close();
}

// The desktop's history and the page's read one table of the core: the same columns and row
// texts, chart titles, series and colours.
TEST_F(Form1ViewTest, DesktopAndPageHistoriesReadTheCoresTable) {
  form.load();
  view.show();
  for (int i = 0; i < 2; ++i) form.Command1.click();
  extras.action("history")->trigger();
  QWidget* history = shownTopLevel("history");
  ASSERT_NE(history, nullptr);
  // The web module's look description and its rendering of the same days are parsed, so the
  // desktop window can be compared with both.
  const QJsonObject page =
      QJsonDocument::fromJson(QByteArray::fromStdString(web::historyLookJson())).object();
  const QJsonArray pageDays = QJsonDocument::fromJson(QByteArray::fromStdString(web::historyJson(
                                                          session.History.days(), form.locale)))
                                  .array();

  auto* table = history->findChild<QTableWidget*>();
  ASSERT_NE(table, nullptr);
  const QJsonArray pageColumns = page["columns"].toArray();
  // The column count is asserted first, since the loop below indexes the core's, the page's and
  // the table's columns alike.
  ASSERT_EQ(table->columnCount(), static_cast<int>(kHistoryColumns.size()));
  ASSERT_EQ(pageColumns.size(), table->columnCount());
  for (int c = 0; c < table->columnCount(); ++c) {
    // Each header must equal the core's title and the page's title, and each cell the page's cell
    // text for the same row.
    const QString core = QString::fromUtf8(kHistoryColumns[static_cast<std::size_t>(c)].title);
    EXPECT_EQ(table->horizontalHeaderItem(c)->text(), core);
    EXPECT_EQ(pageColumns[c].toObject()["title"].toString(), core);
    for (int row = 0; row < table->rowCount(); ++row)
      EXPECT_EQ(table->item(row, c)->text(),
                pageDays[row].toObject()["cells"].toArray()[c].toString())
          << row << "," << c;
  }

  // The charts by title, each with its series' names and colours.
  QMap<QString, QStringList> desktop;
  // Every chart is keyed by its title, listing each series as its name and colour; QColor::name()
  // gives #rrggbb in lower case, so the page's colours must use that same form to compare equal.
  for (QChartView* view : history->findChildren<QChartView*>()) {
    QStringList& series = desktop[view->chart()->title()];
    for (QAbstractSeries* shown : view->chart()->series()) {
      if (auto* line = qobject_cast<QLineSeries*>(shown))
        series << line->name() + " " + line->color().name();
      if (auto* bars = qobject_cast<QBarSeries*>(shown))
        for (QBarSet* set : bars->barSets()) series << set->label() + " " + set->color().name();
    }
  }
  QMap<QString, QStringList> onPage;
  QMap<QString, QStringList> core;
  // The core side is built from its two charts, the money chart and the cups chart.
  for (const HistoryChart* chart : {&kMoneyChart, &kCupsChart}) {
    QStringList& series = core[QString::fromUtf8(chart->title)];
    for (const HistorySeries& s : chart->series)
      series << QString::fromUtf8(s.name) + " " + QColor::fromRgb(s.rgb).name();
  }
  const QJsonObject charts = page["charts"].toObject();
  // The page's charts are keyed by its own names, which are ignored; only each chart's title is
  // used.
  for (const QString& name : charts.keys()) {
    const QJsonObject chart = charts[name].toObject();
    QStringList& series = onPage[chart["title"].toString()];
    for (const QJsonValue s : chart["series"].toArray())
      series << s["name"].toString() + " " + s["colour"].toString();
  }
  // QMap orders by title and each list keeps its order, so series must come in the same order,
  // while charts may come in any.
  EXPECT_EQ(desktop, core);
  EXPECT_EQ(onPage, core);
  // The desktop's line for the empty history uses the page's text.
  EXPECT_EQ(history->findChild<QLabel*>("empty")->text(), page["empty"].toString());
  history->close();
}

// The history reads at any length: a line instead of empty charts before the first day, day
// labels every day, then every 5 or 10 days, a window that fits the screen, and the news each
// day was played under.
TEST_F(Form1ViewTest, HistoryReadsAtAnyLength) {
  // A 120-day period, so the longest case below fits inside it.
  session.Settings.PeriodDays = 120;
  form.load();
  view.show();
  // Cash and stock are set before any day is played.
  form.State.Cash = Currency::whole(400);
  form.State.SugarStock = form.State.LemonStock = form.State.WaterStock = 5000;
  // Lists the day labels from step to last: every(5, 60) gives 5, 10 up to 60, twelve labels.
  const auto every = [](int step, int last) {
    QStringList labels;
    for (int day = step; day <= last; day += step) labels << QString::number(day);
    return labels;
  };
  const struct {
    int days;
    QStringList labels;
  } cases[] = {{0, {}}, {1, {"1"}}, {20, every(1, 20)}, {60, every(5, 60)}, {120, every(10, 120)}};
  // played carries over between cases, so each case plays only the days beyond the previous one:
  // 1, 19, 40 and 60.
  int played = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.days);
    for (; played < c.days; ++played) {
      // The last day of each case is played under a two-line news caption, which the table's last
      // column must show with the line break turned into a space.
      if (played == c.days - 1) form.Label9.setCaption("Falta de limão\nnos mercados");
      form.Command9.click();
      form.Command1.click();
    }
    extras.action("history")->trigger();
    QWidget* history = shownTopLevel("history");
    ASSERT_NE(history, nullptr);
    // Available geometry leaves out the screen's reserved areas such as panels, and the window
    // must fit within it.
    const QRect room = history->screen()->availableGeometry();
    EXPECT_LE(history->width(), room.width());
    EXPECT_LE(history->height(), room.height());
    auto* empty = history->findChild<QLabel*>("empty");
    ASSERT_NE(empty, nullptr);
    // Before any day, a single line replaces the charts; after, the tabs show instead.
    EXPECT_EQ(empty->isVisible(), c.days == 0);
    auto* tabs = history->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->isVisible(), c.days > 0);
    auto* table = history->findChild<QTableWidget*>();
    if (c.days > 0) {
      // Each chart's horizontal category axes are searched; the last one found is the one checked.
      QCategoryAxis* axis = nullptr;
      for (QChartView* chart : history->findChildren<QChartView*>())
        for (QAbstractAxis* each : chart->chart()->axes(Qt::Horizontal))
          if (auto* found = qobject_cast<QCategoryAxis*>(each)) axis = found;
      ASSERT_NE(axis, nullptr);
      EXPECT_EQ(axis->categoriesLabels(), c.labels);
      const int last = table->rowCount() - 1;
      EXPECT_EQ(table->item(last, table->columnCount() - 1)->text(), "Falta de limão nos mercados");
    }
    history->close();
  }
}

// The guide opens from F1 with every picture it names, and its figures are the rules' own.
TEST_F(Form1ViewTest, GuideShowsTheRulesFiguresAndPictures) {
  view.show();
  extras.action("guide")->trigger();
  QWidget* guide = shownTopLevel("guide");
  ASSERT_NE(guide, nullptr);
  QTextBrowser* browser = guideBrowser(*guide);
  ASSERT_NE(browser, nullptr);
  const QString text = browser->toPlainText();
  // Money figures are written as whole dollars, as the guide text shows them.
  const auto whole = [](Currency amount) { return QString::fromStdString(wholeDollars(amount)); };
  // Every figure comes from the rules' own constants, so a change to a rule that the guide does
  // not follow fails here.
  for (const QString& figure :
       {whole(StandFacts::HiringCost), whole(StandFacts::FiringCost),
        QStringLiteral("%1 kg de açúcar").arg(StandFacts::bulkLotSize(Supply::Sugar)),
        QStringLiteral("%1 kg de limão").arg(StandFacts::bulkLotSize(Supply::Lemon)),
        QStringLiteral("%1 litros de água").arg(StandFacts::bulkLotSize(Supply::Water)),
        QStringLiteral("%1 salgadinhos").arg(StandFacts::SnackPack),
        QStringLiteral("%1 copos").arg(StandFacts::CupsPerBatch),
        QStringLiteral("no máximo %1").arg(StandFacts::MostEmployees),
        QStringLiteral("dia %1").arg(StandFacts::LastHiringDay), QStringLiteral("Ctrl+M"),
        QStringLiteral("F3")})
    EXPECT_TRUE(text.contains(figure)) << figure.toStdString();

  QFile page(QStringLiteral(":/guide/guia.html"));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QString source = QString::fromUtf8(page.readAll());
  // Pictures are named as src="pic:name", with the name in lower-case letters and digits.
  const QRegularExpression picture(QStringLiteral("src=\"pic:([a-z0-9]+)\""));
  int pictures = 0;
  for (const auto& match : picture.globalMatch(source)) {
    ++pictures;
    // Each named picture must exist in the resources as an SVG of that name.
    const QString file = QStringLiteral(":/pictures/%1.svg").arg(match.captured(1));
    EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
  }
  // More than ten matches are required, so a guide whose picture references stopped matching fails
  // as well.
  EXPECT_GT(pictures, 10);
  guide->close();
}

// F1-F3 answer in the guide and the history as in the main window, and Esc closes either.
TEST_F(Form1ViewTest, KeysWorkFromTheGuideAndTheHistory) {
  form.load();
  view.show();
  form.Command1.click();
  for (const char* name : {"guide", "history"}) {
    SCOPED_TRACE(name);
    extras.action(QString::fromUtf8(name))->trigger();
    QWidget* window = shownTopLevel(name);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    // F3 toggles the sound: the first press flips the session's flag, the second restores it.
    const bool sound = session.SoundOn;
    QTest::keyClick(window, Qt::Key_F3);
    EXPECT_NE(session.SoundOn, sound);
    QTest::keyClick(window, Qt::Key_F3);
    EXPECT_EQ(session.SoundOn, sound);

    const char* other = std::string_view(name) == "guide" ? "history" : "guide";
    // The other window is closed first, so the check below finds one opened by the key.
    if (QWidget* open = shownTopLevel(other)) open->close();
    // Opening or closing windows can move activation, so this window is activated again before
    // each key.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // F1 opens the guide and F2 the history.
    QTest::keyClick(window, other[0] == 'g' ? Qt::Key_F1 : Qt::Key_F2);
    QWidget* opened = shownTopLevel(other);
    ASSERT_NE(opened, nullptr);
    opened->close();

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Escape hides the window it is pressed in.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
  }
}

// Without the history's module, F2 says so in a plain box instead of doing nothing.
TEST_F(Form1ViewTest, MissingHistoryModuleIsTold) {
  view.show();
  // The history opener is replaced with one returning nullptr, the case this test treats as a
  // missing module.
  extras.openHistoryWith([](Form1&, QWidget*) { return nullptr; });
  extras.action("history")->trigger();
  // The box is found by its object name among the main view's children.
  auto* box = view.findChild<QMessageBox*>("historyMissing");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  // A plain box: no icon.
  EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
  EXPECT_EQ(box->text(), QString::fromUtf8(kHistoryMissing));
  EXPECT_EQ(shownTopLevel("history"), nullptr);
  box->close();
}

// The guide tells where the high-score table really lies, or that it lives in memory only.
TEST_F(Form1ViewTest, GuideTellsWhereTheTableLies) {
  const struct {
    std::string file;
    QString said;
  } cases[] = {{"/home/ana/.local/share/Tavrenko/Vendoria/Lemons.dat",
                QStringLiteral("arquivo /home/ana/.local/share/Tavrenko/Vendoria/Lemons.dat, na "
                               "pasta de dados do jogo")},
               {"", QStringLiteral("fica só na memória")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // The guide is made without a parent and owned by the unique_ptr, so each case's window is
    // deleted at the end of its loop.
    std::unique_ptr<QWidget> guide(makeGuideWindow(nullptr, c.file));
    // simplified() collapses line breaks and runs of spaces, so a sentence wrapped in the page
    // source still matches.
    const QString text = guideBrowser(*guide)->toPlainText().simplified();
    EXPECT_TRUE(text.contains(c.said)) << text.toStdString();
    // Neither the generic location phrase nor the raw placeholder may remain in the text.
    EXPECT_FALSE(text.contains(QStringLiteral("onde o jogo é executado")));
    EXPECT_FALSE(text.contains(QStringLiteral("{tabela}")));
  }
}

}  // namespace
}  // namespace vendoria
