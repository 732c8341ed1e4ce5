// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>
#include <iostream>

#include "qt/extras/form1_extras.h"
#include "qt/form1_view_fixture.h"
#include "qt/scale_guard.h"

namespace vendoria {
namespace {

// Pictures of the main window for a person to look at. Taken only when VENDORIA_SCREENSHOTS
// names a folder (tests/qt/screenshot.sh does so under a virtual X server).
class Screenshot : public Form1ViewTest {
 protected:
  void SetUp() override {
    const char* folder = std::getenv("VENDORIA_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VENDORIA_SCREENSHOTS names no folder";
    folder_ = QDir(QString::fromLocal8Bit(folder));
    ASSERT_TRUE(folder_.mkpath("."));
  }
  void save(const QString& file, QWidget* window = nullptr) {
    if (!window) window = &view;
    window->repaint();
    QTest::qWait(50);
    const QString path = folder_.filePath(file);
    ASSERT_TRUE(window->grab().save(path)) << path.toStdString();
    std::cout << "screenshot: " << path.toStdString() << '\n';
  }
  QDir folder_;
};

TEST_F(Screenshot, MainWindowWithANewGame) {
  form.load();
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  save("main-window.png");
}

// A day played as a player would, so that the report and every figure are what the rules
// write: a sandbox period of 120 days, four quiet days, then full staff, bulk lots, snacks and
// the cups they allow; the fifth day hot and sunny, sold out, with a private-event offer taken
// and a lemon shortage in the news. The run is seeded and that day's draws are queued, so the
// picture stays the same from run to run.
TEST_F(Screenshot, MainWindowAfterADay) {
  session.Settings.PeriodDays = 120;
  session.Settings.Difficulty = DifficultyLevel::Sandbox;
  form.load();
  for (int day = 1; day <= 4; ++day) form.Command1.click();
  for (int hire = 0; hire < 5; ++hire) {
    platform.queueAnswer(Answer::Yes);
    form.Image1[4].click();
  }
  for (int lot = 1; lot <= 3; ++lot) form.Label1[lot].click();
  for (int hundred = 0; hundred < 12; ++hundred) form.Command8.click();
  form.tick();
  form.Label3.click();
  // Temperature, no rain, sunny, snacks; the next forecast 38 degrees and 97 %; the event
  // offer and its margin; the news value 53 (61 lowered by the sandbox) and 12 days.
  queueDraws({0.99, 0.5, 0.1, 0.9, drawFor(18, 40), drawFor(97, 98), drawFor(1, 32), 0.5,
              drawFor(61, 80), drawFor(10, 14)});
  form.Command1.click();
  EXPECT_EQ(random.queuedCount(), 0u);
  form.Check1.click();
  ASSERT_EQ(form.PicOutPut.lines().size(), 8u);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  save("main-window-day.png");
}

// The window as a large screen first shows it, drawn at twice its size from its layout.
TEST_F(Screenshot, MainWindowAtTwoHundredPercent) {
  form.load();
  const ScaleGuard scale(200);
  Form1View large(form);
  large.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&large));
  save("main-window-200.png", &large);
}

// The history window of a 120-day period before its first day and after 20, 60 and 120 days
// of play with a changing number of cups.
TEST_F(Screenshot, HistoryAtOneTwentySixtyAndAHundredTwentyDays) {
  session.Settings.PeriodDays = 120;
  form.load();
  view.show();
  form.State.Cash = Currency::whole(400);
  form.State.SugarStock = form.State.LemonStock = form.State.WaterStock = 5000;
  const std::pair<int, const char*> shots[] = {{0, "history-day1.png"},
                                               {20, "history.png"},
                                               {60, "history-60.png"},
                                               {120, "history-120.png"}};
  int played = 0;
  for (const auto& [days, file] : shots) {
    for (; played < days; ++played) {
      for (int batch = 0; batch < 3 + (played * 7) % 9; ++batch) form.Command9.click();
      form.Command1.click();
    }
    ASSERT_EQ(session.History.days().size(), static_cast<std::size_t>(days));
    extras.action("history")->trigger();
    QWidget* history = shownTopLevel("history");
    ASSERT_NE(history, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(history));
    save(file, history);
    // The table, with the news of each day, at the end of the period.
    if (days == 120) {
      auto* tabs = history->findChild<QTabWidget*>();
      ASSERT_NE(tabs, nullptr);
      tabs->setCurrentIndex(1);
      save("history-120-table.png", history);
    }
    history->close();
  }
}

TEST_F(Screenshot, Guide) {
  view.show();
  extras.action("guide")->trigger();
  QWidget* guide = shownTopLevel("guide");
  ASSERT_NE(guide, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(guide));
  save("guide.png", guide);
  guide->close();
}

}  // namespace
}  // namespace vendoria
