// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "core/game/form1_events.h"
#include "core/model/random_source.h"
#include "qt/platform/qt_platform.h"
#include "qt/views/form1_view.h"

namespace vendoria {
namespace {

// The desktop's own message boxes, counted as they open and close.
class CountingPlatform : public QtPlatform {
 public:
  int showMessage(const std::string& text, int style, const std::string& title = {}) override {
    ++shown;
    mostOpen = std::max(mostOpen, ++open);
    const int answer = QtPlatform::showMessage(text, style, title);
    --open;
    return answer;
  }
  int shown = 0;
  int open = 0;
  int mostOpen = 0;
};

// Runs `act` on the message box once it has been open for a while (`polls` looks 5 ms apart,
// long enough for several of the main window's 10 ms ticks).
void whileABoxIsOpen(int polls, std::function<void(QMessageBox&)> act) {
  auto* poll = new QTimer;
  auto seen = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, [poll, seen, polls, act] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || ++*seen < polls) return;
    poll->stop();
    poll->deleteLater();
    act(*box);
  });
  poll->start(5);
}

void pressOk(QMessageBox& box) {
  box.buttons().first()->click();
}

// The main window on the real desktop services, with every tick of its timer counted.
class Form1Modal : public ::testing::Test {
 protected:
  void SetUp() override {
    connectForm1(form);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const auto tick = form.Timer1.onTick;
    form.Timer1.onTick = [this, tick] {
      ++ticks;
      if (platform.open > 0) ++ticksDuringBox;
      tick();
    };
  }
  QPoint at(std::string_view name) { return view.widgetFor(name)->mapTo(&view, QPoint(5, 5)); }

  CountingPlatform platform;
  Session session;
  RandomSource random = RandomSource::fromSeed(1);
  Form1 form{session, platform, random, LocaleFacts::ptBR()};
  Form1View view{form};
  int ticks = 0;
  int ticksDuringBox = 0;
};

TEST_F(Form1Modal, ATickThatOpenedABoxIsNotEnteredAgainWhileTheBoxIsOpen) {
  // Keypad plus held with nothing in stock: the first tick's batch is refused with a box, and
  // the hold stays on until the box closes.
  form.keyDown(Key::KeypadPlus);
  whileABoxIsOpen(20, pressOk);
  ASSERT_TRUE(QTest::qWaitFor([&] { return platform.shown == 1 && platform.open == 0; }));
  EXPECT_EQ(ticksDuringBox, 0);
  EXPECT_EQ(platform.mostOpen, 1);
  EXPECT_EQ(form.State.HoldProduce, 0) << "closing the box ended the hold";
  const int after = ticks;
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= after + 5; }));
  EXPECT_EQ(platform.shown, 1);
}

TEST_F(Form1Modal, AReleaseThatABoxTookStillEndsTheHold) {
  form.State.SugarPrice = Currency::cents(70);
  form.State.Cash = Currency::whole(200);
  // Where the release lands while a box (one the game opened during the press) is open: in the
  // box, or on the main window, which the box blocks and whose release the desktop drops.
  for (const bool inTheBox : {true, false}) {
    SCOPED_TRACE(inTheBox ? "released in the box" : "released on the blocked window");
    QTest::mousePress(view.windowHandle(), Qt::RightButton, Qt::NoModifier, at("Fig1"));
    ASSERT_EQ(form.State.HoldBuySugar, 5);
    whileABoxIsOpen(4, [&](QMessageBox& box) {
      QWindow* target = inTheBox ? box.windowHandle() : view.windowHandle();
      QTest::mouseRelease(target, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
      const int released = ticks;
      ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= released + 2; }));
      EXPECT_EQ(form.State.HoldBuySugar, 0) << "the hold ended while the box was still open";
      pressOk(box);
    });
    platform.showMessage("Uma caixa", MessageStyle::Exclamation);
    const float stock = form.State.SugarStock;
    const int after = ticks;
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= after + 3; }));
    EXPECT_EQ(form.State.SugarStock, stock) << "nothing is bought after the release";
  }
}

TEST_F(Form1Modal, AButtonStillDownWhenTheBoxClosesKeepsHolding) {
  form.State.SugarPrice = Currency::cents(70);
  form.State.Cash = Currency::whole(200);
  QTest::mousePress(view.windowHandle(), Qt::RightButton, Qt::NoModifier, at("Fig1"));
  whileABoxIsOpen(4, pressOk);
  platform.showMessage("Uma caixa", MessageStyle::Exclamation);
  const float stock = form.State.SugarStock;
  const int after = ticks;
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= after + 3; }));
  EXPECT_EQ(form.State.HoldBuySugar, 5);
  EXPECT_GT(form.State.SugarStock, stock);
  // The release lands elsewhere on the window now that the box is gone.
  QTest::mouseRelease(view.windowHandle(), Qt::RightButton, Qt::NoModifier, at("Label8"));
  EXPECT_EQ(form.State.HoldBuySugar, 0);
}

}  // namespace
}  // namespace vendoria
