// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>

#include "qt/platform/qt_platform.h"

namespace vendoria {
namespace {

// Acts on the next message box as soon as it is on screen.
void whenBoxShows(std::function<void(QMessageBox&)> act) {
  // The poll timer lives on the heap and removes itself with deleteLater, because showMessage
  // blocks the caller until the box is closed.
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Polls every 5 ms until the active modal widget is a visible message box; any other modal
    // widget is ignored.
    if (!box || !box->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    act(*box);
  });
  poll->start();
}

// The three ways answerBox can dismiss a box.
enum class Closing { Button, Escape, CloseButton };

// What the box showed, captured before it is closed.
struct Shown {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QString title, text;
  Qt::TextFormat format = Qt::AutoText;
};

// Shows a box and closes it with `button`, Esc or its close button; returns the answer.
int answerBox(QtPlatform& platform, int style, Closing how,
              QMessageBox::StandardButton button = QMessageBox::NoButton, Shown* shown = nullptr,
              const std::string& text = "a", const std::string& title = {}) {
  // The handler runs later, inside showMessage's loop, so it holds its own copies of how, button
  // and the shown pointer.
  whenBoxShows([=](QMessageBox& box) {
    if (shown)
      *shown = {box.icon(), box.standardButtons(), box.windowTitle(), box.text(), box.textFormat()};
    switch (how) {
      case Closing::Button:
        // button must be one of the box's standard buttons, since button() gives null for any
        // other.
        box.button(button)->click();
        break;
      case Closing::Escape:
        QTest::keyClick(&box, Qt::Key_Escape);
        break;
      case Closing::CloseButton:
        box.close();
        break;
    }
  });
  // Returns the number that showMessage maps from the way the box was closed.
  return platform.showMessage(text, style, title);
}

TEST(QtPlatformMessage, EachStyleShowsItsIconAndButtonsAndAnswersByButton) {
  using B = QMessageBox;
  // The table also fixes answers for dismissal, e.g. 36 shows Yes and No with a question icon,
  // answering 6 for Yes and 7 for No; dismissing it gives 7, a box with Cancel gives 2, and an
  // OK-only box gives 1.
  struct Case {
    int style;
    QMessageBox::Icon icon;
    std::vector<std::pair<QMessageBox::StandardButton, int>> buttons;
    int dismissed;  // Esc or the close button
  } cases[] = {
      {16, B::Critical, {{B::Ok, 1}}, 1},
      {35, B::Question, {{B::Yes, 6}, {B::No, 7}, {B::Cancel, 2}}, 2},
      {36, B::Question, {{B::Yes, 6}, {B::No, 7}}, 7},
      {48, B::Warning, {{B::Ok, 1}}, 1},
      {52, B::Warning, {{B::Yes, 6}, {B::No, 7}}, 7},
      {64, B::Information, {{B::Ok, 1}}, 1},
  };
  QtPlatform platform;
  for (const Case& c : cases) {
    // Union of the case's buttons; the box must show exactly this set, whichever button is clicked
    // afterwards.
    QMessageBox::StandardButtons all;
    for (const auto& [button, answer] : c.buttons) all |= button;
    for (const auto& [button, answer] : c.buttons) {
      Shown shown;
      EXPECT_EQ(answerBox(platform, c.style, Closing::Button, button, &shown), answer) << c.style;
      EXPECT_EQ(shown.icon, c.icon) << c.style;
      EXPECT_EQ(shown.buttons, all) << c.style;
      EXPECT_EQ(shown.title, "Vendoria") << c.style;
    }
    // Esc and the close button must give the same answer.
    EXPECT_EQ(answerBox(platform, c.style, Closing::Escape), c.dismissed) << c.style;
    EXPECT_EQ(answerBox(platform, c.style, Closing::CloseButton), c.dismissed) << c.style;
  }
}

TEST(QtPlatformMessage, TextIsPlainWithLineFeedsAndACallerTitleReplacesTheAppTitle) {
  QtPlatform platform;
  Shown shown;
  // The text carries a line feed and markup tags, and the call passes its own title.
  answerBox(platform, 16, Closing::Button, QMessageBox::Ok, &shown,
            "Unable to open document (2)\n<b>x</b>", "Web Access");
  EXPECT_EQ(shown.title, "Web Access");
  EXPECT_EQ(shown.text, "Unable to open document (2)\n<b>x</b>");
  // Plain text format, so the tags are shown literally instead of as bold.
  EXPECT_EQ(shown.format, Qt::PlainText);
}

class QtPlatformSettings : public ::testing::Test {
 protected:
  // Test mode (tests/qt/main.cpp) keeps these under a scratch folder.
  void SetUp() override { QSettings("VendoriaTest", "Section").clear(); }
  // Clearing in both SetUp and TearDown keeps each test free of values left by another.
  void TearDown() override { QSettings("VendoriaTest", "Section").clear(); }
  QtPlatform platform;
};

TEST_F(QtPlatformSettings, TextsComeBackAsWrittenAndMissingKeysGiveTheFallback) {
  EXPECT_EQ(platform.readSetting("VendoriaTest", "Section", "Top", "390"), "390");
  // A negative number, a comma, separator characters, padding and the empty text must each come
  // back unchanged; an empty value reads as empty, not as the fallback.
  for (const std::string value : {"1650", "-15", "2895,5", "a=b;c", " padded ", ""}) {
    platform.writeSetting("VendoriaTest", "Section", "Top", value);
    EXPECT_EQ(platform.readSetting("VendoriaTest", "Section", "Top", "390"), value);
  }
  // A missing section and a missing application name both give the fallback.
  EXPECT_EQ(platform.readSetting("VendoriaTest", "Other", "Top", "390"), "390");
  EXPECT_EQ(platform.readSetting("Other", "Section", "Top", "390"), "390");
  // Stored for good, not only in this process's cache.
  EXPECT_EQ(QSettings("VendoriaTest", "Section").status(), QSettings::NoError);
  // The settings file exists on disk after the writes.
  EXPECT_TRUE(QFile::exists(QSettings("VendoriaTest", "Section").fileName()));
  // It lies outside the user's usual config folder, because test mode redirects it.
  EXPECT_FALSE(
      QSettings("VendoriaTest", "Section").fileName().startsWith(QDir::homePath() + "/.config/"));
}

TEST_F(QtPlatformSettings, ValuesStoredAsOtherTypesReadAsTextOrTheFallback) {
  {
    QSettings settings("VendoriaTest", "Section");
    settings.setValue("Number", 42);
    settings.setValue("List", QStringList{"2895", "5"});  // how a hand-written 2895,5 reads
    settings.setValue("Rect", QRect(1, 2, 3, 4));
  }
  EXPECT_EQ(platform.readSetting("VendoriaTest", "Section", "Number", "x"), "42");
  // A stored list reads back joined with commas, while a QRect has no text form, so its read gives
  // the fallback "x".
  EXPECT_EQ(platform.readSetting("VendoriaTest", "Section", "List", "x"), "2895,5");
  EXPECT_EQ(platform.readSetting("VendoriaTest", "Section", "Rect", "x"), "x");
}

TEST(QtPlatformOpen, TargetsThatAreNoAddressRaiseAnErrorAndMissingFilesFail) {
  QtPlatform platform;
  // An empty target, a space in the host, an unclosed IPv6 bracket and a bad percent escape must
  // each set both an error number and an error text.
  for (const std::string target : {"", "http://exa mple.com", "http://[::1", "mailto:%zz"}) {
    const OpenResult result = platform.openDocument(target);
    EXPECT_NE(result.errorNumber, 0) << target;
    EXPECT_FALSE(result.errorText.empty()) << target;
  }
  const OpenResult missing = platform.openDocument("no-such-document.html");
  // A missing file is not an address error: errorNumber stays 0, and a code of 32 or less reports
  // the failure.
  EXPECT_EQ(missing.errorNumber, 0);
  EXPECT_LE(missing.code, 32);
}

TEST(QtPlatformScreen, ScreenSizeIsInTwipsAtFifteenAPixel) {
  QtPlatform platform;
  const QSize pixels = QGuiApplication::primaryScreen()->size();
  const ScreenTwips twips = platform.screenTwips();
  // 15 twips per pixel, e.g. a screen 1920 pixels wide gives 28800.
  EXPECT_EQ(twips.width, pixels.width() * 15);
  EXPECT_EQ(twips.height, pixels.height() * 15);
  const AppFacts facts = platform.appFacts();
  // The app facts are a fixed title and version 1.0.0.
  EXPECT_EQ(facts.title, "Vendoria");
  EXPECT_EQ(facts.major, 1);
  EXPECT_EQ(facts.minor, 0);
  EXPECT_EQ(facts.revision, 0);
}

}  // namespace
}  // namespace vendoria
