// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <limits>

#include "core/form1_fixture.h"
#include "core/game/period_end.h"
#include "core/model/high_score_file.h"

namespace vendoria {
namespace {

using Lines = std::vector<std::string>;

// Each test starts from fixed supplier prices, 200 in cash, day 2, and a repaired table. A modal
// driver confirms every dialog that has a Command1.
class DayCycle : public Form1Test {
 protected:
  void SetUp() override {
    auto& s = form.State;
    s.SugarPrice = Currency::cents(85);
    s.LemonPrice = Currency::cents(116);
    s.WaterPrice = Currency::cents(13);
    s.SnackPrice = Currency::cents(60);
    s.Cash = Currency::whole(200);
    setDay("2");
    RepairHighScores(session.HighScores);
    // The player confirms the name-entry dialog as it stands.
    platform.modalDriver = [](Dialog& dialog) {
      if (Control* ok = dialog.find("Command1")) ok->click();
    };
  }
};

// With 200 in cash the factor is 11 for 60 days, 6 for 90 and 1 for 120 (200 × 11 = 2200). Two
// employees raise the 60-day score to 2600. A half ties to even (100.5 → 100, 101.5 → 102).
// Difficulty 8 scores 0, and results beyond int32 are held at its limits.
TEST_F(DayCycle, ScoreIsStockValueTimesTheFactorRoundedHalfToEven) {
  struct Case {
    const char* what;
    std::int64_t cashTicks;
    float sugar, lemon, water;
    int snacks, employees, periodDays;
    std::uint8_t difficulty;
    std::int32_t score;
  } cases[] = {
      {"60 days", 2000000, 0, 0, 0, 0, 0, 60, 0, 2200},
      {"90 days", 2000000, 0, 0, 0, 0, 0, 90, 0, 1200},
      {"120 days", 2000000, 0, 0, 0, 0, 0, 120, 5, 200},
      {"staff counts", 2000000, 0, 0, 0, 0, 2, 60, 0, 2600},
      {"100.50 to even", 1005000, 0, 0, 0, 0, 0, 120, 0, 100},
      {"101.50 to even", 1015000, 0, 0, 0, 0, 0, 120, 0, 102},
      {"cents of cash count", 1001, 0, 0, 0, 0, 0, 60, 0, 1},  // 0.1001 × 11 = 1.1011
      // 10.5 kg at 0,85 = 8.925 → 8; 12.8 kg at 1,16 = 14.848 → 14; 7 l at 0,13 = 0.91 → 0;
      // 120 snacks at 0,60 = 72; plus 0,50 in cash: 94.5 → 94.
      {"each stock floored", 5000, 10.5f, 12.8f, 7, 120, 0, 120, 0, 94},
      {"debts", -500000, 0, 0, 0, 0, 0, 60, 0, -550},
      {"sandbox", 2000000, 0, 0, 0, 0, 0, 60, 8, 0},
      {"beyond int32 held at the top", 2000000000000, 0, 0, 0, 0, 0, 60, 0,
       std::numeric_limits<std::int32_t>::max()},
      {"beyond int32 held at the bottom", -2000000000000, 0, 0, 0, 0, 0, 60, 0,
       std::numeric_limits<std::int32_t>::min()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto& s = form.State;
    s.Cash = Currency::fromTicks(c.cashTicks);
    s.SugarStock = c.sugar;
    s.LemonStock = c.lemon;
    s.WaterStock = c.water;
    s.SnackStock = c.snacks;
    s.Employees = static_cast<std::uint8_t>(c.employees);
    session.Settings.PeriodDays = static_cast<std::uint8_t>(c.periodDays);
    session.Settings.Difficulty = c.difficulty;
    // HighScoRe alone never ends the period, writes no transcript line and leaves next day
    // enabled; the score also shows in the window title.
    EXPECT_EQ(HighScoRe(stand), DayEnd::PeriodGoesOn);
    EXPECT_EQ(session.Score, c.score);
    EXPECT_EQ(titleShown(), "Vendoria. Placar: " + std::to_string(c.score));
    EXPECT_TRUE(takeLines().empty());
    EXPECT_TRUE(nextDayEnabled());
  }
}

// Only day 61 of the 60-day period ends it, disabling next day and turning the score button into
// "Novo". The name entry opens only when the score beats the fifth default entry, 100000: 20000 ×
// 11 = 220000 does, while 99000 and 99990 do not. Day 62 does not end the period again.
TEST_F(DayCycle, ThePeriodEndsOnTheDayAfterItsLast) {
  const auto table = keepTableInTempFolder();
  struct Case {
    const char* day;
    std::int64_t cash;
    bool ends, nameEntry;
  } cases[] = {
      {"60", 20000, false, false},
      {"61", 20000, true, true},         // 220000 beats the fifth default entry
      {"61", 9000, true, false},         // 99000 beats none
      {"61", 100000 / 11, true, false},  // 9090 × 11 = 99990 still below 100000
      {"62", 20000, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.day << " " << c.cash);
    setDay(c.day);
    form.State.Cash = Currency::whole(c.cash);
    showPeriodOpen(stand);
    // Clears what opening the period wrote, so only the day's end is compared.
    takeLines();
    endDay(stand, HighScoRe(stand));
    EXPECT_EQ(nextDayEnabled(), !c.ends);
    EXPECT_EQ(scoreButtonText(), c.ends ? "Novo" : "Placar");
    EXPECT_EQ(takeLines(), c.nameEntry ? (Lines{"dialog MarcaDor", "closed MarcaDor"}) : Lines{});
  }
  // The one qualifying period entered its score under the dialog's own name.
  EXPECT_EQ(session.HighScores[4].Score, 220000);
  EXPECT_EQ(session.HighScores[4].Name, "Vencedor                 ");
}

TEST_F(DayCycle, AScoreEqualToAnEntryDoesNotBeatIt) {
  const auto table = keepTableInTempFolder();
  setDay("61");
  // The score rounds to exactly 100000, equal to the fifth entry. No dialog opens, and the table
  // file is never created.
  form.State.Cash = Currency::fromTicks(100000LL * 10000 / 11);  // 9090,9090 × 11 = 99999,9990
  endDay(stand, HighScoRe(stand));
  EXPECT_EQ(session.Score, 100000);
  EXPECT_TRUE(takeLines().empty());
  EXPECT_FALSE(std::filesystem::exists(table));
}

// Five workers at 50 take 250 from 100, leaving −150, so the player goes bankrupt on the last day.
// The bankruptcy message must come before the name-entry dialog, and the entry is still saved.
TEST_F(DayCycle, BankruptcyOnTheLastDayComesBeforeTheNameEntry) {
  const auto table = keepTableInTempFolder();
  auto& s = form.State;
  setDay("60");
  s.Cash = Currency::whole(100);
  s.Employees = 5;
  s.DailyWage = Currency::whole(50);
  // Stock worth 60000 keeps the score high after the wages; a snack price that is not a
  // number keeps the snacks from selling.
  s.SnackStock = 100000;
  // A price that is no number sells no snacks, so the 100000 in stock stays in the score.
  typeSnackPrice("nada");
  clickNextDay();
  const Lines lines = takeLines();
  const auto bankrupt = std::find(lines.begin(), lines.end(), "message 48 \"Você faliu!\"");
  const auto entry = std::find(lines.begin(), lines.end(), "dialog MarcaDor");
  ASSERT_NE(bankrupt, lines.end());
  ASSERT_NE(entry, lines.end());
  EXPECT_LT(bankrupt, entry);
  EXPECT_FALSE(nextDayEnabled());
  EXPECT_EQ(scoreButtonText(), "Novo");
  EXPECT_EQ(dayText(), "61");
  EXPECT_EQ(s.Cash, Currency::whole(-150));
  EXPECT_TRUE(std::filesystem::exists(table));
}

// The last day joins the history, with the cash and score it ended with and the notice it was
// played under, before the name entry opens; the lone score of HighScoRe without a played day
// records nothing.
TEST_F(DayCycle, TheLastDayIsInTheHistoryBeforeTheNameEntry) {
  const auto table = keepTableInTempFolder();
  setDay("60");
  form.State.Cash = Currency::whole(20000);
  // A score with no day played must add nothing to the history.
  HighScoRe(stand);
  EXPECT_TRUE(session.History.days().empty());

  std::size_t daysAtEntry = 0;
  // This driver only counts the history when the dialog opens, so the count proves the last day
  // was recorded before the entry.
  platform.modalDriver = [&](Dialog&) { daysAtEntry = session.History.days().size(); };
  setNotice("Falta de limão");
  clickNextDay();
  ASSERT_EQ(session.History.days().size(), 1u);
  EXPECT_EQ(daysAtEntry, 1u);
  const DayRecord& day = session.History.days().front();
  EXPECT_EQ(day.Day, 60);
  EXPECT_EQ(day.Cash, form.State.Cash);
  EXPECT_EQ(day.Score, session.Score);
  EXPECT_EQ(day.Notice, "Falta de limão");
}

}  // namespace
}  // namespace vendoria
