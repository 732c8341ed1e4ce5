// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "core/model/stored_names.h"
#include "qt/form1_view_fixture.h"

namespace vendoria {
namespace {

using Texts = std::vector<std::string>;

// The main window loaded and on the screen, the player's input coming through the desktop's
// own path (the window first, then the widget under the pointer or with the focus).
class Form1Play : public Form1ViewTest {
 protected:
  void SetUp() override {
    form.load();
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const auto tick = form.Timer1.onTick;
    form.Timer1.onTick = [this, tick] {
      ++ticks;
      // QTest may let a tick through while it delivers a press or a release, so the ticks
      // that count for a hold are those that found it on.
      if (form.State.HoldBuySugar || form.State.HoldProduce) ++heldTicks;
      tick();
    };
  }
  QWindow* window() { return view.windowHandle(); }
  QPoint at(std::string_view name) { return widget(name)->mapTo(&view, QPoint(5, 5)); }
  void press(std::string_view name, Qt::MouseButton button) {
    QTest::mousePress(window(), button, Qt::NoModifier, at(name));
  }
  void release(std::string_view name, Qt::MouseButton button) {
    QTest::mouseRelease(window(), button, Qt::NoModifier, at(name));
  }
  void waitTicks(int count) {
    const int until = ticks + count;
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= until; }));
  }
  void focusOn(std::string_view name) {
    widget(name)->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(view.focusWidget(), widget(name));
  }
  std::string day() { return form.TiPo[16].caption(); }

  int ticks = 0;
  int heldTicks = 0;
};

TEST_F(Form1Play, ARightButtonHeldOnASupplyPictureBuysOnePortionEachTickUntilReleased) {
  ASSERT_EQ(form.State.SugarStock, 0);
  press("Fig1", Qt::RightButton);
  waitTicks(3);
  release("Fig1", Qt::RightButton);
  EXPECT_EQ(form.State.HoldBuySugar, 0);
  EXPECT_GE(heldTicks, 2);
  EXPECT_EQ(form.State.SugarStock, static_cast<float>(heldTicks)) << "one kilo a tick";
  const float bought = form.State.SugarStock;
  waitTicks(3);
  EXPECT_EQ(form.State.SugarStock, bought);
}

TEST_F(Form1Play, KeypadPlusInAPriceFieldHoldsProductionOnPlusUntilReleased) {
  form.State.SugarStock = form.State.LemonStock = form.State.WaterStock = 100;
  Texts typed;
  const auto check = form.Text1.onChange;
  form.Text1.onChange = [&, check] {
    typed.push_back(form.Text1.text());
    check();
  };
  focusOn("Text1");
  QTest::keyPress(window(), Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(view.focusWidget(), widget("Command9"));
  EXPECT_EQ(form.State.HoldProduce, 5);
  waitTicks(2);
  // The desktop's automatic repeat sends release and press pairs: the hold goes on.
  QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_Plus, Qt::KeypadModifier, "+", true);
  QKeyEvent repeatDown(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier, "+", true);
  QApplication::sendEvent(view.focusWidget(), &repeatUp);
  QApplication::sendEvent(view.focusWidget(), &repeatDown);
  EXPECT_EQ(form.State.HoldProduce, 5);
  waitTicks(1);
  QTest::keyRelease(window(), Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(form.State.HoldProduce, 0);
  EXPECT_GE(heldTicks, 2);
  EXPECT_EQ(form.State.CupsMade, 10 * heldTicks) << "one batch a tick";
  const int made = form.State.CupsMade;
  waitTicks(2);
  EXPECT_EQ(form.State.CupsMade, made);
  EXPECT_TRUE(typed.empty()) << "the key never reached the price field";

  // The main keyboard's plus is only a character, typed into the field (and refused there).
  focusOn("Text1");
  QTest::keyClick(window(), Qt::Key_Plus);
  EXPECT_EQ(typed, (Texts{"0,50+", "0,50"}));
  EXPECT_EQ(form.State.HoldProduce, 0);
  EXPECT_EQ(view.focusWidget(), widget("Text1"));
}

TEST_F(Form1Play, LowerCaseGPlaysTheDayAndThenTypesItsLetter) {
  ASSERT_EQ(day(), "1");
  focusOn("Text1");
  Texts typed;  // each change of the price, with the day it saw
  const auto check = form.Text1.onChange;
  form.Text1.onChange = [&, check] {
    typed.push_back(form.Text1.text() + " day " + day());
    check();
  };
  QTest::keyClick(window(), 'g');
  EXPECT_EQ(day(), "2");
  EXPECT_EQ(typed, (Texts{"0,50g day 2", "0,50 day 2"}));

  // On a button the letter means nothing more; each press is a day, repeats included.
  focusOn("Command5");
  QTest::keyClick(window(), 'g');
  EXPECT_EQ(day(), "3");
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_G, Qt::NoModifier, "g", true);
  QApplication::sendEvent(view.focusWidget(), &repeat);
  EXPECT_EQ(day(), "4");

  // Upper case is not the shortcut, and an ended period ignores it.
  QTest::keyClick(window(), 'G');
  EXPECT_EQ(day(), "4");
  form.Command1.setEnabled(false);
  QTest::keyClick(window(), 'g');
  EXPECT_EQ(day(), "4");
}

TEST_F(Form1Play, TheFocusGoesToPlusWheneverTheWindowIsActivated) {
  // The focus moves when the activation reaches the window, which may be after it is active.
  const auto focusOnPlus = [&] {
    return QTest::qWaitFor([&] { return QApplication::focusWidget() == widget("Command9"); });
  };
  view.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  EXPECT_TRUE(focusOnPlus());
  focusOn("Text1");
  // Another window of the program comes and goes; the desktop then activates this one again.
  QDialog other(&view);
  QTimer::singleShot(20, &other, &QDialog::accept);
  other.exec();
  view.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  EXPECT_TRUE(focusOnPlus());
}

TEST_F(Form1Play, AMaximisedWindowReturnsToNormalAndAMinimisedOneStays) {
  view.showMaximized();
  EXPECT_FALSE(view.isMaximized());
  EXPECT_EQ(form.windowState(), WindowState::Normal);
  view.showMinimized();
  EXPECT_EQ(form.windowState(), WindowState::Minimized);
  view.showNormal();
  EXPECT_EQ(form.windowState(), WindowState::Normal);
}

TEST_F(Form1Play, TheStoredPlacePutsTheWindowAndMovesAreWrittenBackInTwips) {
  // No setting stored: the load put the window's outer corner at left 2490, top 390.
  EXPECT_EQ(view.pos(), QPoint(166, 26));
  view.move(100, 50);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.left() == 1500 && form.top() == 750; }));

  form.setLeft(3000);
  form.setTop(600);
  ASSERT_TRUE(QTest::qWaitFor([&] { return view.pos() == QPoint(200, 40); }));
}

TEST_F(Form1Play, ClosingStoresThePlaceAndEndsAndAfterTheEndNothingGetsThrough) {
  view.setEnded([this] { return platform.ended; });
  view.close();
  const auto stored = [this](const char* key) {
    return platform.settings[ScriptedPlatform::settingKey(StoredNames::Organisation,
                                                          StoredNames::Application, key)];
  };
  EXPECT_EQ(stored(StoredNames::TopKey), "390");
  EXPECT_EQ(stored(StoredNames::LeftKey), "2490");
  ASSERT_TRUE(platform.ended);
  takeLines();

  ticks = 0;
  QTest::qWait(50);
  EXPECT_EQ(ticks, 0);
  focusOn("Text1");
  QTest::keyClick(window(), 'g');
  QTest::keyPress(window(), Qt::Key_Plus, Qt::KeypadModifier);
  press("Fig1", Qt::LeftButton);
  EXPECT_EQ(day(), "1");
  EXPECT_EQ(form.Text1.text(), "0,50");
  EXPECT_EQ(form.State.HoldProduce, 0);
  EXPECT_EQ(form.State.HoldBuySugar, 0);
  // Let go of both, so no button or key stays down for the tests that follow.
  release("Fig1", Qt::LeftButton);
  QTest::keyRelease(window(), Qt::Key_Plus, Qt::KeypadModifier);
  view.close();
  EXPECT_TRUE(takeLines().empty()) << "a second close stores nothing";
}

}  // namespace
}  // namespace vendoria
