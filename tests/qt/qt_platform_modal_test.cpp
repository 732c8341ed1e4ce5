// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>

#include "core/controls/form.h"
#include "qt/platform/qt_platform.h"

namespace vendoria {
namespace {

// A core dialog whose load can close it, as a load that finds nothing to show would.
class TestDialog : public Dialog {
 public:
  // "TestDialog" is the key under which SetUp registers the counting view.
  TestDialog() : Dialog("TestDialog", "Test") {}
  void load() override {
    ++loads;
    if (onLoad) onLoad();
    // Closing inside load lets a test check that showModal then builds no view at all.
    if (closeInLoad) close();
  }
  int loads = 0;
  bool closeInLoad = false;
  std::function<void()> onLoad;
};

class CountingView : public QDialog {
 public:
  using QDialog::QDialog;
  int shows = 0;

 protected:
  void showEvent(QShowEvent* event) override {
    ++shows;
    QDialog::showEvent(event);
  }
};

class QtPlatformModal : public ::testing::Test {
 protected:
  void SetUp() override {
    // The factory records the view it makes in a QPointer, so tests can see the pointer become
    // null once the platform destroys the view.
    platform.setDialogView("TestDialog", [this](Dialog&, QWidget* parent) {
      auto made = std::make_unique<CountingView>(parent);
      view = made.get();
      return made;
    });
  }
  // Runs `act` once the view is on screen.
  void whenShown(std::function<void()> act) {
    // A zero-delay timer fires only once showModal's own event loop is running, after the view has
    // been shown; the check guards that assumption before act runs.
    QTimer::singleShot(0, [this, act] {
      EXPECT_TRUE(view && view->isVisible());
      act();
    });
  }
  QtPlatform platform;
  TestDialog dialog;
  QPointer<CountingView> view;
};

TEST_F(QtPlatformModal, LoadRunsBeforeTheViewShowsAndTheCoreClosesIt) {
  bool shownAtLoad = true;
  // shownAtLoad starts at true, so the later false check passes only if load ran and found the
  // view not yet visible.
  dialog.onLoad = [&] { shownAtLoad = view && view->isVisible(); };
  whenShown([&] { dialog.close(); });
  platform.showModal(dialog);
  EXPECT_EQ(dialog.loads, 1);
  EXPECT_FALSE(shownAtLoad);
  EXPECT_TRUE(dialog.closed());
  EXPECT_FALSE(dialog.onClose);
  EXPECT_TRUE(view.isNull()) << "a closed dialog's view is destroyed";
}

TEST_F(QtPlatformModal, ClosingTheViewByItselfClosesTheCoreDialog) {
  // Two passes: one closes the view directly, and the other presses Esc, which QDialog turns into
  // a reject.
  for (const bool byEscape : {false, true}) {
    // A fresh dialog for each pass keeps the first pass's closed state out of the second.
    TestDialog shown;
    whenShown([&] {
      if (byEscape)
        QTest::keyClick(view.data(), Qt::Key_Escape);
      else
        view->close();
    });
    platform.showModal(shown);
    EXPECT_TRUE(shown.closed()) << byEscape;
    EXPECT_FALSE(shown.onClose) << byEscape;
  }
}

TEST_F(QtPlatformModal, ADialogClosedDuringItsLoadIsNeverShown) {
  dialog.closeInLoad = true;
  // No whenShown is queued here, so a view that did show would block this call with nothing to
  // close it.
  platform.showModal(dialog);
  EXPECT_TRUE(dialog.closed());
  EXPECT_EQ(dialog.loads, 1);
  EXPECT_TRUE(view.isNull());
}

TEST_F(QtPlatformModal, ADialogWithoutAViewLoadsAndCloses) {
  // No view factory is registered under "Other", yet showModal must still run its load and leave
  // it closed.
  Dialog other("Other", "Other");
  platform.showModal(other);
  EXPECT_TRUE(other.closed());
}

// A window whose close handler must not run once the program has ended.
class GameWindow : public QWidget {
 public:
  bool closeHandlerRan = false;

 protected:
  void closeEvent(QCloseEvent* event) override {
    closeHandlerRan = true;
    QWidget::closeEvent(event);
  }
};

TEST(QtPlatformEnd, EndingLeavesEveryLoopAtOnceWithoutRunningHandlers) {
  QtPlatform platform;
  GameWindow window;
  window.show();
  TestDialog dialog;
  platform.setDialogView(
      "TestDialog", [](Dialog&, QWidget* parent) { return std::make_unique<QDialog>(parent); });
  int answer = 0;
  bool dialogReturned = false;
  // The game's handler opens a dialog; a handler of that dialog asks and then ends the program.
  QTimer::singleShot(0, [&] {
    // This nested timer fires inside the modal loop that showModal starts below, so the end
    // arrives while both the main loop and the dialog's loop are running.
    QTimer::singleShot(0, [&] {
      // Written just before the end, this setting must still be on disk once exec returns.
      platform.writeSetting("VendoriaTest", "End", "Top", "390");
      platform.endProgram();
      // A box asked for after the end; with style 36, answer 7 is the No that the message test's
      // table gives for a dismissed box.
      answer = platform.showMessage("Depois do fim", 36);
    });
    platform.showModal(dialog);
    dialogReturned = true;
  });
  QTimer safety;  // keeps a broken end from hanging the run
  safety.setSingleShot(true);
  // Exit code 1 from the safety timer makes the exec check below fail instead of letting the run
  // hang.
  QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  safety.start(10000);
  // A result of 0 shows that endProgram left the main loop itself, before the safety timer's
  // exit(1) could fire.
  EXPECT_EQ(QApplication::exec(), 0);
  safety.stop();
  EXPECT_TRUE(platform.ended());
  EXPECT_TRUE(dialogReturned);
  EXPECT_TRUE(dialog.closed());
  EXPECT_EQ(answer, 7) << "a box asked after the end is dismissed, never answered Yes";
  EXPECT_FALSE(window.isVisible());
  // The window ends up hidden, but its closeEvent handler never ran.
  EXPECT_FALSE(window.closeHandlerRan);
  EXPECT_EQ(QSettings("VendoriaTest", "End").value("Top").toString(), "390");
  // Clears the group so the next run starts with no stored value.
  QSettings("VendoriaTest", "End").clear();
}

TEST(QtPlatformEnd, AnEndDuringStartUpEndsTheMainLoopAsSoonAsItRuns) {
  QtPlatform platform;
  platform.endProgram();  // no event loop is running yet
  QTimer safety;
  safety.setSingleShot(true);
  QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  safety.start(10000);
  // exec returns 0 only if an end requested before any loop existed takes effect once the loop
  // starts; otherwise the safety timer exits with 1.
  EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
}  // namespace vendoria
