// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "qt/form1_view_fixture.h"

namespace vendoria {
namespace {

// Each of the four pictures and the plus button is pressed with each of the left, right and middle
// buttons, fifteen pairs in all. Each press must set that control's marker to 5 and each release
// must set it back to 0.
TEST_F(Form1ViewTest, AnyMouseButtonHeldOnAPictureOrPlusHoldsItsMarker) {
  form.State.Cash = Currency::whole(200);
  const std::pair<const char*, std::function<int()>> cases[] = {
      {"Fig1", [this] { return form.State.HoldBuySugar; }},
      {"Fig2", [this] { return form.State.HoldBuyLemon; }},
      {"Fig3", [this] { return form.State.HoldBuyWater; }},
      {"Fig4", [this] { return form.State.HoldBuySnacks; }},
      {"Command9", [this] { return form.State.HoldProduce; }},
  };
  for (const auto& [name, marker] : cases) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
      QWidget* w = widget(name);
      // The press goes straight to the widget, at (5, 5) in the widget's own coordinates, rather
      // than through the window. Only the widget's own press handling is exercised here.
      QTest::mousePress(w, button, Qt::NoModifier, QPoint(5, 5));
      EXPECT_EQ(marker(), 5) << name << " button " << button;
      QTest::mouseRelease(w, button, Qt::NoModifier, QPoint(5, 5));
      EXPECT_EQ(marker(), 0) << name << " button " << button;
    }
  }
}

// A release that goes to another program never comes back: losing the keys or the pointer
// ends every hold instead, as the release would.
TEST_F(Form1ViewTest, LosingTheKeysOrThePointerEndsEveryHold) {
  form.State.Cash = Currency::whole(200);
  // Each entry pairs a label, which is added to any failure message, with the action that takes
  // the keys or the pointer away.
  const std::pair<const char*, std::function<void()>> losses[] = {
      {"another program took the keys",
       [] {
         // The inactive state change is sent to the application object, as when another program
         // takes the keyboard. sendEvent delivers it at once, so the checks after lose() already
         // see its effect.
         QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
         QCoreApplication::sendEvent(qApp, &inactive);
       }},
      {"no window of the game active", [] { QApplication::setActiveWindow(nullptr); }},
      {"window minimised", [this] { view.showMinimized(); }},
      {"window hidden", [this] { view.hide(); }},
  };
  for (const auto& [loss, lose] : losses) {
    // Each round first restores a shown, active window, because the previous loss may have left it
    // minimised or hidden. Without this, the wait for activation below would fail.
    view.showNormal();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view)) << loss;
    // Keys go to the focused widget when there is one, or else to the view. The same target later
    // gets the key release.
    QWidget* keys = view.focusWidget() ? view.focusWidget() : &view;
    QTest::keyPress(keys, Qt::Key_Plus, Qt::KeypadModifier);
    QTest::mousePress(widget("Fig1"), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    // Both holds must be on before the loss. The zero checks after it then show that the loss
    // ended them, not that they never started.
    ASSERT_EQ(form.State.HoldProduce, 5) << loss;
    ASSERT_EQ(form.State.HoldBuySugar, 5) << loss;
    lose();
    EXPECT_EQ(form.State.HoldProduce, 0) << loss;
    EXPECT_EQ(form.State.HoldBuySugar, 0) << loss;
    // The release that comes after all finds nothing more to end.
    QTest::mouseRelease(widget("Fig1"), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    // The late releases come after the holds have already ended. They must not start anything
    // again, which the sugar marker shows.
    QTest::keyRelease(keys, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(form.State.HoldBuySugar, 0) << loss;
  }
}

TEST_F(Form1ViewTest, ClicksReachTheControlsOnTheLeftButtonOnly) {
  std::vector<std::string> clicked;
  // The label, picture and button controls each get a handler that records the control's name.
  // Every control is then clicked twice, first with the right button and then with the left.
  for (const char* name : {"Label1(1)", "Label3", "Label5", "Image1(4)", "Command5", "Command1"})
    form.find(name)->onClick = [&clicked, name] { clicked.push_back(name); };
  for (const char* name : {"Label1(1)", "Label3", "Label5", "Image1(4)", "Command5", "Command1"}) {
    QTest::mouseClick(widget(name), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseClick(widget(name), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  }
  // Only the left clicks may record, so each name appears once and in click order. A right click
  // that reached onClick would add repeated names.
  EXPECT_EQ(clicked, (std::vector<std::string>{"Label1(1)", "Label3", "Label5", "Image1(4)",
                                               "Command5", "Command1"}));
}

TEST_F(Form1ViewTest, MouseDownUpAndClickArriveInTheDesktopsOrder) {
  std::vector<std::string> events;
  form.Command9.onMouseDown = [&](MouseButton) { events.push_back("down"); };
  form.Command9.onMouseUp = [&](MouseButton) { events.push_back("up"); };
  form.Command9.onClick = [&] { events.push_back("click"); };
  // mouseClick sends a press and then a release. The form must report down, then up, and then the
  // click that the release completes.
  QTest::mouseClick(widget("Command9"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(Form1ViewTest, EachEditIsOneChangeAndAProgramWriteIsNoEdit) {
  view.show();
  std::vector<std::string> changes;
  form.Text2.onChange = [&] { changes.push_back(form.Text2.text()); };
  // widget<QLineEdit> uses dynamic_cast, so it returns null if the control is not a line edit.
  auto* text2 = widget<QLineEdit>("Text2");
  // With everything selected, the first typed character replaces "1,20", so the first change reads
  // "2".
  text2->selectAll();
  // Typing three characters gives three changes, one per keystroke.
  QTest::keyClicks(text2, "2,5");
  EXPECT_EQ(changes, (std::vector<std::string>{"2", "2,", "2,5"}));

  // A handler that rewrites the text during the change: the field shows the rewrite, and the
  // rewrite is one more change, not an edit coming back.
  changes.clear();
  form.Text2.onChange = [&] {
    changes.push_back(form.Text2.text());
    // The rewrite happens only while the text differs from "0,50". The change it causes therefore
    // sees "0,50" and stops, instead of rewriting again and again.
    if (form.Text2.text() != "0,50") form.Text2.setText("0,50");
  };
  // Backspace turns "2,5" into "2,". The handler records "2,", then writes "0,50", and that write
  // is recorded as the second change.
  QTest::keyClick(text2, Qt::Key_Backspace);
  EXPECT_EQ(text2->text(), "0,50");
  EXPECT_EQ(changes, (std::vector<std::string>{"2,", "0,50"}));
}

TEST_F(Form1ViewTest, TheControlOwnsTheCheckMark) {
  view.show();
  form.Check1.setVisible(true);
  auto* box = widget<QCheckBox>("Check1");
  int clicks = 0;
  form.Check1.onClick = [&] { ++clicks; };
  // The click lands on the box's left side at half its height, so it falls within the box.
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2));
  EXPECT_TRUE(form.Check1.checked());
  EXPECT_TRUE(box->isChecked());
  EXPECT_EQ(clicks, 1);

  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2));
  EXPECT_FALSE(form.Check1.checked());
  EXPECT_FALSE(box->isChecked());
  EXPECT_EQ(clicks, 2);

  // A handler that takes the mark back leaves the box unmarked.
  form.Check1.onClick = [&] {
    ++clicks;
    // The handler unchecks the box whenever it finds it checked.
    if (form.Check1.checked()) form.Check1.setChecked(false);
  };
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2));
  EXPECT_FALSE(form.Check1.checked());
  EXPECT_FALSE(box->isChecked());
  // The count goes from 2 to 4. One call comes from the mouse click that checked the box, and the
  // other from the handler's own setChecked(false), which the form also reports as a click.
  EXPECT_EQ(clicks, 4);
}

TEST_F(Form1ViewTest, TabFollowsTheDesignedOrderAndFocusRequestsArrive) {
  view.show();
  view.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  // The walk starts on Text1 and records fourteen focus owners, pressing Tab after each. A cycle
  // of twelve or thirteen stops therefore shows how it wraps around in the last entries.
  const auto walk = [this] {
    std::vector<std::string> order;
    widget("Text1")->setFocus();
    for (int i = 0; i < 14; ++i) {
      order.push_back(QApplication::focusWidget()->objectName().toStdString());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return order;
  };
  // These twelve stops are always visited. PicOutPut takes the stop after the buttons.
  const std::vector<std::string> designed{"Text1",    "Text2",    "Command1", "Command2",
                                          "Command3", "Command4", "Command5", "Command6",
                                          "Command7", "Command8", "Command9", "PicOutPut"};
  std::vector<std::string> withoutCheck = designed;
  // While Check1 is hidden it is skipped: after the twelve stops the cycle wraps back to Text1 and
  // Text2.
  withoutCheck.insert(withoutCheck.end(), {"Text1", "Text2"});
  EXPECT_EQ(walk(), withoutCheck);

  form.Check1.setVisible(true);
  std::vector<std::string> withCheck = designed;
  // Once Check1 is visible it becomes the thirteenth stop, and the fourteenth entry is Text1
  // again.
  withCheck.insert(withCheck.end(), {"Check1", "Text1"});
  EXPECT_EQ(walk(), withCheck);

  // A focus request made through the form must move the real keyboard focus to the matching widget
  // before the next line runs.
  form.setFocus(form.Command9);
  EXPECT_EQ(QApplication::focusWidget(), widget("Command9"));
}

}  // namespace
}  // namespace vendoria
