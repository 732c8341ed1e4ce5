// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "core/game/program.h"
#include "core/platform/attempt.h"
#include "core/platform/scripted_platform.h"
#include "core/windows/frm_about.h"

namespace vendoria {
namespace {

// Each case runs its step through attempt and then a second step. The transcript must hold exactly
// the expected line: an exception's message quoted with its inner quotes escaped, or "unknown" for
// a thrown value that is no exception. The second step must always run.
TEST(Attempt, AFailingStepIsReportedWithItsReasonAndTheNextStepRuns) {
  struct Case {
    const char* what;
    std::function<void()> step;
    std::vector<std::string> lines;
  } cases[] = {
      {"no failure", [] {}, {}},
      {"an exception",
       [] { throw std::runtime_error("disk \"full\""); },
       {R"(skipped "disk \"full\"")"}},
      {"anything else", [] { throw 42; }, {R"(skipped "unknown")"}},
  };
  for (const auto& c : cases) {
    ScriptedPlatform platform;
    bool nextRan = false;
    attempt(platform, c.step);
    attempt(platform, [&] { nextRan = true; });
    EXPECT_EQ(platform.lines, c.lines) << c.what;
    EXPECT_TRUE(nextRan) << c.what;
  }
}

// The start-up, the main window's load, the About dialog and the close attempt their steps on
// their own; played normally, none of them skips anything.
TEST(Attempt, NormalPathsSkipNothing) {
  ScriptedPlatform platform;
  RandomSource random = RandomSource::fromSeed(1);
  // The driver clicks the About dialog's first lblWeb label, then the dialog's Command1 if it has
  // one, so every modal window that opens is confirmed.
  platform.modalDriver = [](Dialog& dialog) {
    if (auto* about = dynamic_cast<frmAbout*>(&dialog)) about->lblWeb[0].click();
    if (Control* ok = dialog.find("Command1")) ok->click();
  };
  Program program(platform, random, LocaleFacts::ptBR());
  program.start();
  ASSERT_NE(program.mainWindow(), nullptr);
  Form1& form = *program.mainWindow();
  // The fixture calls these next day and About; the close request follows, and the program must
  // then have ended.
  form.Command1.click();
  form.Command3.click();
  form.onCloseRequest();
  ASSERT_TRUE(platform.ended);
  const auto& lines = platform.lines;
  EXPECT_NE(std::find(lines.begin(), lines.end(), "closed frmAbout"), lines.end());
  // Any transcript line beginning with "skipped" means some step failed on a normal path.
  for (const auto& line : platform.lines) EXPECT_FALSE(line.starts_with("skipped")) << line;
}

}  // namespace
}  // namespace vendoria
