// SPDX-License-Identifier: GPL-3.0-or-later

// Thousands of random moves, texts and answers against the whole game: whatever the player
// does, nothing crashes and the stand stays readable and within its bounds.
#include <gtest/gtest.h>

#include <random>

#include "core/controls/text_box.h"
#include "core/game/program.h"
#include "core/model/number_text.h"
#include "core/model/stored_names.h"
#include "core/platform/scripted_platform.h"
#include "core/temp_dir.h"
#include "core/windows/form1_displays.h"

namespace vendoria {
namespace {

// Builds a text of 0 to 6 pieces drawn uniformly from the table. Empty text, lone digits, both
// separators, signs, letters, a currency prefix, a twenty-digit number and quoting or bracket
// characters all reach the boxes; a length of 2 might give "1,5" then "-".
std::string randomText(std::mt19937& gen) {
  static const std::vector<std::string> pieces = {"0",
                                                  "1",
                                                  "5",
                                                  "9",
                                                  ",",
                                                  ".",
                                                  "-",
                                                  "+",
                                                  " ",
                                                  "e",
                                                  "E",
                                                  "g",
                                                  "x",
                                                  "R$",
                                                  "\u00a0",
                                                  "ç",
                                                  "99999999999999999999",
                                                  "0,05",
                                                  "1,5",
                                                  "5,01",
                                                  "\xff",
                                                  "\"",
                                                  "\n",
                                                  "%",
                                                  "(",
                                                  ")"};
  std::string text;
  const int length = std::uniform_int_distribution<int>(0, 6)(gen);
  for (int i = 0; i < length; ++i)
    text += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(gen)];
  return text;
}

// Uses ASSERT rather than EXPECT so that the first broken bound ends the check. The cup price must
// still parse, and the Text1 contents are printed when it does not.
void expectStandInBounds(Form1& form) {
  const StandState& s = form.State;
  ASSERT_TRUE(cupPriceShown(form.stand).ok()) << form.Text1.text();
  ASSERT_GE(s.SugarStock, 0.0f);
  ASSERT_GE(s.LemonStock, 0.0f);
  ASSERT_GE(s.WaterStock, 0.0f);
  ASSERT_GE(s.SnackStock, 0);
  ASSERT_LE(s.Employees, 5);
  // Cups made may not exceed 5000 per employee plus 3000; with the 5 employees allowed above, the
  // cap is 28000.
  ASSERT_LE(s.CupsMade, s.Employees * 5000 + 3000);
  ASSERT_GE(s.CupsMade, 0);
}

TEST(RandomPlay, NoSequenceOfMovesBreaksTheStand) {
  TempDir folder;
  for (unsigned seed = 1; seed <= 6; ++seed) {
    std::mt19937 gen(seed);
    ScriptedPlatform platform;
    // Every modal dialog the game opens gets random text in its Text1 box, if it has one, and then
    // a click on Command1 or cmdOK if present. This way no question or name entry waits for input
    // the test never gives.
    platform.modalDriver = [&](Dialog& dialog) {
      if (auto* name = dynamic_cast<TextBox*>(dialog.find("Text1"))) name->setText(randomText(gen));
      for (const char* ok : {"Command1", "cmdOK"})
        if (Control* button = dialog.find(ok)) button->click();
    };
    // The game's random source uses the same seed as the move generator, so a failing seed replays
    // exactly the same run.
    RandomSource random = RandomSource::fromSeed(seed);
    // Odd seeds run under LocaleFacts::ptBR and even seeds under enUS, so each locale plays three
    // of the six runs.
    Program program(platform, random, seed % 2 ? LocaleFacts::ptBR() : LocaleFacts::enUS());
    // The high score table goes inside the temporary folder, so score entries reached by chance
    // write only there.
    program.session.HighScoreFile = (folder / StoredNames::HighScoreFile).string();
    program.start();
    Form1& form = *program.mainWindow();
    const auto& controls = form.controls();
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); };
    // A run ends after 3000 moves or as soon as the platform reports that the program ended,
    // whichever comes first.
    for (int move = 0; move < 3000 && !platform.ended; ++move) {
      // One move in four also queues a Yes or No for the next question the game asks, so questions
      // get both answers across a run.
      if (pick(4) == 0) platform.queueAnswer(pick(2) ? Answer::Yes : Answer::No);
      Control& control =
          *controls[static_cast<std::size_t>(pick(static_cast<int>(controls.size())))];
      // Seven kinds of move are equally likely; the default branch takes values 6 and up, so it
      // presses or releases key 107 about one move in seven.
      switch (pick(7)) {
        case 0:
          if (control.name() != "Command2") control.click();  // "Sair" could end the run
          break;
        case 1:
          control.mouseDown(MouseButton::Right);
          break;
        case 2:
          control.mouseUp(MouseButton::Right);
          break;
        case 3:
          (pick(2) ? form.Text1 : form.Text2).setText(randomText(gen));
          break;
        case 4:
          // pick(20) gives 0 to 19, so a burst is at most 19 ticks and can be none.
          for (int i = pick(20); i > 0; --i) form.tick();
          break;
        case 5:
          form.keyPress(103);
          break;
        default:
          pick(2) ? form.keyDown(107) : form.keyUp(107);
      }
      // The stand is checked after every move, not just at the end, so the first move that breaks
      // a bound is the one reported.
      expectStandInBounds(form);
      // An ASSERT failing inside expectStandInBounds returns only from that helper, so this check
      // is what stops the whole test.
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace vendoria
