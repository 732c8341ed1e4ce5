// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "core/platform/scripted_platform.h"
#include "core/windows/frm_about.h"
#include "form1_fixture.h"

namespace vendoria {
namespace {

// A desktop that reports its own build of the program.
class BuiltPlatform : public ScriptedPlatform {
 public:
  // The revision passed in is the only fact this platform overrides. appFacts hands it back in an
  // otherwise default AppFacts, so each case controls which build number the dialog sees.
  explicit BuiltPlatform(int revision) : revision_(revision) {}
  AppFacts appFacts() override {
    AppFacts facts;
    facts.revision = revision_;
    return facts;
  }

 private:
  int revision_;
};

// Collects the underline state of the three lblWeb links in index order, so a single vector
// comparison checks every link at once.
std::vector<bool> underlines(frmAbout& about) {
  return {about.lblWeb[0].underlined(), about.lblWeb[1].underlined(), about.lblWeb[2].underlined()};
}

// Each case pairs a revision with the caption load() must produce. Revision 0 shows only the name
// and version. Revision 7 is padded to "007", and 1234, longer than three digits, is shown as it
// stands. The caption is checked before load() as well, which shows the text comes from load and
// not from construction.
TEST(About, LoadShowsNameVersionAndBuild) {
  struct Case {
    int revision;
    const char* caption;
  } cases[] = {
      {0, "Vendoria 1.0"}, {7, "Vendoria 1.0 (Build 007)"}, {1234, "Vendoria 1.0 (Build 1234)"}};
  for (const auto& c : cases) {
    BuiltPlatform platform(c.revision);
    frmAbout about(platform, LocaleFacts::ptBR());
    EXPECT_EQ(about.lblApp.caption(), "Application Name and Version");
    about.load();
    EXPECT_EQ(about.lblApp.caption(), c.caption);
    EXPECT_EQ(about.img1.picture(), frmAbout::IconPicture);
    EXPECT_EQ(about.icon(), "");
  }
}

// The steps run in order on one dialog, so each expected vector depends on the earlier steps.
// Moving over a link underlines it and leaves the other links as they were: after lblWeb[0] and
// then lblWeb[2], both are underlined. Moving over the bare surface or any Label1 entry clears
// them all. Moving twice over the same link changes nothing.
TEST(About, LinkUnderlinesFollowTheMouse) {
  ScriptedPlatform platform;
  frmAbout about(platform, LocaleFacts::ptBR());
  using U = std::vector<bool>;
  EXPECT_EQ(underlines(about), (U{false, false, false}));
  struct Step {
    Control* over;
    U want;
  } steps[] = {
      {&about.lblWeb[0], {true, false, false}},
      {&about.img1, {true, false, false}},  // the picture, the name and OK change nothing
      {&about.lblWeb[2], {true, false, true}},
      {&about.lblApp, {true, false, true}},
      {&about.cmdOK, {true, false, true}},
      {&about, {false, false, false}},  // the bare surface clears them all
      {&about.lblWeb[1], {false, true, false}},
      {&about.lblWeb[1], {false, true, false}},
      {&about.Label1[7], {false, false, false}},
      {&about.lblWeb[0], {true, false, false}},
      {&about.Label1[0], {false, false, false}},
  };
  for (const auto& step : steps) {
    about.mouseMove(*step.over);
    EXPECT_EQ(underlines(about), step.want) << "over " << step.over->name();
  }
}

// Each case sets what the platform's open call returns and the transcript it must produce. Codes
// 33 and 42 open silently. Code 32, or 0 with no error, shows message 16 with the code. A desktop
// error number with its own text is shown with that text instead. In every case the link's
// underline is cleared and the dialog stays open.
TEST(About, LinksOpenTheirTargetsAndReportFailures) {
  struct Case {
    int link;
    OpenResult result;
    std::vector<std::string> lines;
  } cases[] = {
      {0, {33, 0, ""}, {"open \"http://www.tavrenko.example/\""}},
      {1, {42, 0, ""}, {"open \"mailto:contato@tavrenko.example\""}},
      {2,
       {32, 0, ""},
       {"open \"http://jogos.tavrenko.example/\"",
        "message 16 \"Unable to open document (32)\" title \"Web Access\"", "answer 1"}},
      {0,
       {0, 0, ""},
       {"open \"http://www.tavrenko.example/\"",
        "message 16 \"Unable to open document (0)\" title \"Web Access\"", "answer 1"}},
      // A failure raised by the desktop is reported with its own text and number.
      {1,
       {0, 5, "Acesso negado"},
       {"open \"mailto:contato@tavrenko.example\"",
        "message 16 \"Acesso negado (5)\" title \"Web Access\"", "answer 1"}},
  };
  for (const auto& c : cases) {
    ScriptedPlatform platform;
    platform.openResult = c.result;
    frmAbout about(platform, LocaleFacts::ptBR());
    // Hovering first underlines the link, so the later check proves that the click clears the
    // underline.
    about.mouseMove(about.lblWeb[c.link]);
    about.lblWeb[c.link].click();
    EXPECT_EQ(platform.lines, c.lines) << c.link << " code " << c.result.code;
    EXPECT_EQ(underlines(about), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(about.closed());
  }
}

using AboutFromMainWindow = Form1Test;

TEST_F(AboutFromMainWindow, SobreOpensTheDialogModallyAndOkClosesIt) {
  std::string shown;
  // The driver stands in for the user while the dialog is modal. It reads lblApp's caption,
  // presses OK, and checks that the dialog has closed before showModal returns.
  platform.modalDriver = [&](Dialog& dialog) {
    if (auto* app = dynamic_cast<Label*>(dialog.find("lblApp"))) shown = app->caption();
    dialog.find("cmdOK")->click();
    EXPECT_TRUE(dialog.closed());
  };
  clickAbout();
  EXPECT_EQ(shown, "Vendoria 1.0");
  EXPECT_EQ(takeLines(), (std::vector<std::string>{"dialog frmAbout", "closed frmAbout"}));
}

}  // namespace
}  // namespace vendoria
