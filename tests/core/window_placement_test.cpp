// SPDX-License-Identifier: GPL-3.0-or-later

#include <optional>
#include <stdexcept>

#include "core/rules/window_placement.h"
#include "form1_fixture.h"

namespace vendoria {
namespace {

using WindowPlacement = Form1Test;

// Writes the text into the scripted platform's settings map under the same key the program reads,
// so a case can stage a stored Top or Left before the window restores its place.
void store(ScriptedPlatform& platform, const char* key, const char* text) {
  platform.settings[ScriptedPlatform::settingKey("Tavrenko", "Vendoria", key)] = text;
}

// Top is accepted from 0 up to the screen height less 300, and Left up to the width less 600.
// Outside that range, Top falls back to 390 and Left to half the width. For example, on a 19200 by
// 15360 screen, 15060 and 18600 pass, while 15061 and 18601 become 390 and 9600. Nothing stored
// gives 390 and 2490, but unreadable text gives the designed 1230 and 2835, which are then checked
// the same way.
TEST_F(WindowPlacement, RestoredPlaceIsCheckedAgainstTheScreenAtItsExactBorders) {
  struct Case {
    const char* top;  // stored text, or nullptr for nothing stored
    const char* left;
    ScreenTwips screen;
    float wantTop;
    float wantLeft;
  } cases[] = {
      {nullptr, nullptr, {19200, 15360}, 390, 2490},  // first run: the defaults
      {"0", "0", {19200, 15360}, 0, 0},
      {"-15", "-1", {19200, 15360}, 390, 9600},
      {"15060", "18600", {19200, 15360}, 15060, 18600},  // screen less 300 and 600: accepted
      {"15061", "18601", {19200, 15360}, 390, 9600},     // one twip more: the fallbacks
      {"15060,5", "18600,5", {19200, 15360}, 390, 9600},
      {"-0,5", "1.234,5", {19200, 15360}, 390, 1234.5f},
      {"500", "20000", {19201, 15360}, 500, 9600},  // half the width, remainder dropped
      {"690", "3090", {3090, 690}, 390, 1545},      // the defaults need a screen this big
      {"390", "2490", {3090, 690}, 390, 2490},
      // Not a number, or none a window can hold: the designed place, then the checks.
      {"abc", "2490x", {19200, 15360}, 1230, 2835},
      {"", " ", {19200, 15360}, 1230, 2835},
      {"1e40", "-1e40", {19200, 15360}, 1230, 2835},
      {"abc", "abc", {1000, 1000}, 390, 500},
  };
  // Each case gets a fresh platform, so no setting leaks from one case into the next.
  for (const auto& c : cases) {
    ScriptedPlatform platform;
    platform.screen = c.screen;
    if (c.top) store(platform, "Top", c.top);
    if (c.left) store(platform, "Left", c.left);
    // The window reads with pt_BR, so "1.234,5" is 1234.5 and "15060,5" is just past the Top
    // limit.
    Form1 window{session, platform, random, LocaleFacts::ptBR()};
    RestoreWindowPosition(window.stand);
    // The message names the stored text and the screen edge it was checked against, so a failing
    // row can be told apart.
    EXPECT_EQ(window.top(), c.wantTop) << (c.top ? c.top : "none") << " on " << c.screen.height;
    EXPECT_EQ(window.left(), c.wantLeft) << (c.left ? c.left : "none") << " on " << c.screen.width;
  }
}

// The stored text uses the locale's decimal sign: pt_BR writes "1500,5" and en_US writes "1500.5".
// Reading it back under the same locale gives the exact float that was set.
TEST_F(WindowPlacement, PlaceIsWrittenAndReadTheLocalesWay) {
  struct Case {
    LocaleFacts locale;
    float top;
    float left;
    const char* topText;
    const char* leftText;
  } cases[] = {
      {LocaleFacts::ptBR(), 390, 2490, "390", "2490"},
      {LocaleFacts::ptBR(), 1500.5f, 0, "1500,5", "0"},
      {LocaleFacts::enUS(), 1500.5f, 12000, "1500.5", "12000"},
  };
  for (const auto& c : cases) {
    ScriptedPlatform platform;
    Form1 window{session, platform, random, c.locale};
    window.setTop(c.top);
    window.setLeft(c.left);
    SaveWindowPosition(window.stand);
    // Top is always written before Left, each quoted, and nothing else is written.
    EXPECT_EQ(platform.lines,
              (std::vector<std::string>{"setting write Top \"" + std::string(c.topText) + "\"",
                                        "setting write Left \"" + std::string(c.leftText) + "\""}));
    // The reopened window shares the platform, so it reads exactly the texts the save just wrote.
    Form1 reopened{session, platform, random, c.locale};
    RestoreWindowPosition(reopened.stand);
    EXPECT_EQ(reopened.top(), c.top) << c.topText;
    EXPECT_EQ(reopened.left(), c.left) << c.leftText;
  }
}

// Saving while minimised or maximised writes nothing. Only the normal state writes, and Left is
// still the designed 2835 because only Top was moved.
TEST_F(WindowPlacement, OnlyTheNormalStateIsStored) {
  form.setTop(700);
  for (const auto state : {WindowState::Minimized, WindowState::Maximized}) {
    form.setWindowState(state);
    SaveWindowPosition(stand);
    // takeLines also empties the recorded lines, so each pass starts from nothing.
    EXPECT_TRUE(takeLines().empty());
  }
  form.setWindowState(WindowState::Normal);
  SaveWindowPosition(stand);
  EXPECT_EQ(takeLines(),
            (std::vector<std::string>{"setting write Top \"700\"", "setting write Left \"2835\""}));
}

// A resize while maximised puts the window back to normal. The observer hears two changes: the
// maximise and the return to normal. A minimised window stays minimised.
TEST_F(WindowPlacement, TheWindowNeverStaysMaximised) {
  int heard = 0;  // the view follows every change of place and state
  form.setObserver([&] { ++heard; });
  form.setWindowState(WindowState::Maximized);
  form.resize();
  EXPECT_EQ(form.windowState(), WindowState::Normal);
  EXPECT_EQ(heard, 2);
  form.setWindowState(WindowState::Minimized);
  form.resize();
  EXPECT_EQ(form.windowState(), WindowState::Minimized);
}

// load itself restores the stored place, with no separate restore call.
TEST_F(WindowPlacement, LoadRestoresThePlaceFirst) {
  store(platform, "Top", "600");
  store(platform, "Left", "700");
  form.load();
  EXPECT_EQ(form.top(), 600);
  EXPECT_EQ(form.left(), 700);
}

// Closing normally saves the place and ends at once, without asking the quit question.
TEST_F(WindowPlacement, ClosingStoresThePlaceAndEndsWithoutAQuestion) {
  form.setTop(450);
  form.onCloseRequest();
  EXPECT_EQ(takeLines(), (std::vector<std::string>{"setting write Top \"450\"",
                                                   "setting write Left \"2835\"", "end"}));
  EXPECT_TRUE(platform.ended);
}

// Closed while minimised, no place is written, so the Top stored before survives untouched.
TEST_F(WindowPlacement, ClosingWhileMinimisedKeepsTheStoredPlace) {
  store(platform, "Top", "100");
  form.setWindowState(WindowState::Minimized);
  form.onCloseRequest();
  EXPECT_EQ(takeLines(), std::vector<std::string>{"end"});
  EXPECT_EQ(platform.settings[ScriptedPlatform::settingKey("Tavrenko", "Vendoria", "Top")], "100");
}

// For No and Cancel, the only lines are the question and the answer: the program goes on and the
// settings stay empty. Only Yes, recorded as answer 6, saves the designed place and then ends.
TEST_F(WindowPlacement, SairEndsOnlyOnYes) {
  const std::string question = "message 35 \"Você quer realmente encerrar o jogo atual?\"";
  for (const int answer : {Answer::No, Answer::Cancel}) {
    platform.queueAnswer(answer);
    clickQuit();
    EXPECT_EQ(takeLines(),
              (std::vector<std::string>{question, "answer " + std::to_string(answer)}));
    EXPECT_FALSE(platform.ended);
    EXPECT_TRUE(platform.settings.empty());
  }
  platform.queueAnswer(Answer::Yes);
  clickQuit();
  EXPECT_EQ(takeLines(),
            (std::vector<std::string>{question, "answer 6", "setting write Top \"1230\"",
                                      "setting write Left \"2835\"", "end"}));
}

// A desktop whose settings store fails: the place stays designed and the program still ends.
class BrokenSettings : public ScriptedPlatform {
 public:
  // Reading Top throws; every other key reads as "-5".
  std::string readSetting(const std::string&, const std::string&, const std::string& key,
                          const std::string&) override {
    if (key == "Top") throw std::runtime_error("unreadable");
    return "-5";
  }
  void writeSetting(const std::string&, const std::string&, const std::string&,
                    const std::string&) override {
    // Every write throws, so both saves on close fail.
    throw std::runtime_error("read-only");
  }
};

// Top could not be read, so it keeps the designed 1230, which fits the screen. Left reads "-5",
// which is negative, so it falls back to half the width, 9600. The throws do not stop the close
// from ending the program.
TEST_F(WindowPlacement, AFailingSettingsStoreIsSkippedStepByStep) {
  BrokenSettings broken;
  Form1 window{session, broken, random, LocaleFacts::ptBR()};
  connectForm1(window);
  RestoreWindowPosition(window.stand);
  EXPECT_EQ(window.top(), 1230);   // unreadable: designed, and in range
  EXPECT_EQ(window.left(), 9600);  // read, then off the screen
  window.onCloseRequest();
  EXPECT_TRUE(broken.ended);
}

// Each failure becomes one "skipped" line carrying the exception's text: one on restore, and one
// per failed write on close, before "end".
TEST_F(WindowPlacement, EachSkippedStepIsReportedToThePlatform) {
  BrokenSettings broken;
  Form1 window{session, broken, random, LocaleFacts::ptBR()};
  connectForm1(window);
  RestoreWindowPosition(window.stand);
  EXPECT_EQ(broken.lines, std::vector<std::string>{R"(skipped "unreadable")"});
  broken.lines.clear();
  window.onCloseRequest();
  EXPECT_EQ(broken.lines,
            (std::vector<std::string>{R"(skipped "read-only")", R"(skipped "read-only")", "end"}));
}

}  // namespace
}  // namespace vendoria
