// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/controls/check_box.h"
#include "form1_fixture.h"

namespace vendoria {
namespace {

using NewPeriod = Form1Test;

// While days are running, the score button opens only the table dialog and leaves the timer
// running.
TEST_F(NewPeriod, PlacarShowsTheTableAndNothingElse) {
  clickScoreButton();
  const auto lines = takeLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "dialog Form2");
  EXPECT_EQ(lines.back(), "closed Form2");
  EXPECT_EQ(scoreButtonText(), "Placar");
  EXPECT_TRUE(daysRunning());
}

// Once the period is over, the same button starts a new period through the setup dialog.
TEST_F(NewPeriod, NovoStopsTheTimerForTheSetupThenStartsAFreshGame) {
  showPeriodOver(stand);
  setDay("60");
  form.setTop(600);
  session.HighScores[0] = {"Marcador", 777};
  session.Settings.Difficulty = DifficultyLevel::Sandbox;
  // Stored since the load: a new period neither moves the window nor reads anything again.
  platform.settings[ScriptedPlatform::settingKey("Tavrenko", "Vendoria", "Top")] = "100";

  bool timerRanDuringSetup = true;
  bool designed = false;
  // The driver runs while the setup dialog is open. It records whether the timer was running and
  // whether the default options are selected and enabled, then picks Option3 and Option5 and
  // confirms; the checks below show these picks give 120 days at Hard.
  platform.modalDriver = [&](Dialog& setup) {
    timerRanDuringSetup = daysRunning();
    const auto option = [&](const char* name) {
      return dynamic_cast<OptionButton*>(setup.find(name));
    };
    designed = option("Option1")->selected() && option("Option4")->selected() &&
               option("Option4")->enabled() && option("Option5")->enabled();
    option("Option3")->click();
    option("Option5")->click();
    setup.find("Command1")->click();
  };
  clickScoreButton();

  const auto lines = takeLines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "dialog Form3");
  EXPECT_EQ(lines[1], "beep");
  EXPECT_EQ(lines[2], "closed Form3");
  EXPECT_FALSE(timerRanDuringSetup);
  EXPECT_TRUE(designed);
  EXPECT_EQ(session.Settings.PeriodDays, 120);
  EXPECT_EQ(session.Settings.Difficulty, DifficultyLevel::Hard);
  EXPECT_EQ(dayText(), "1");  // back to 0, then the new game's first empty day
  EXPECT_TRUE(nextDayEnabled());
  EXPECT_EQ(scoreButtonText(), "Placar");
  EXPECT_TRUE(daysRunning());
  EXPECT_EQ(form.top(), 600);
  // The high-score table is kept across a new period.
  EXPECT_EQ(session.HighScores[0].Name, "Marcador");
}

}  // namespace
}  // namespace vendoria
