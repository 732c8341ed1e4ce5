// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolTip>

#include "qt/extras/form1_extras.h"
#include "qt/form1_view_fixture.h"

namespace vendoria {
namespace {

class Form1Extras_ : public Form1ViewTest {
 protected:
  void SetUp() override {
    setUsualPrices();
    form.State.Cash = Currency::whole(200);
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  }
  QAction* action(const char* name) { return extras.action(QString::fromUtf8(name)); }
};

// Each shortcut clicks its control, whichever widget has the focus (a price field included,
// whose own editing keys would take Ctrl+E and Ctrl+D), so the rules answer as to the mouse.
TEST_F(Form1Extras_, EachShortcutRunsItsClicksHandlerInAnyFocus) {
  struct Case {
    QKeyCombination key;
    const char* control;
    std::function<void()> check;
  };
  const Case cases[] = {
      {Qt::CTRL | Qt::Key_E, "Image1(4)",
       [this] {
         EXPECT_EQ(form.State.Employees, 1);
         EXPECT_EQ(form.State.Cash, Currency::whole(50));
       }},
      {Qt::CTRL | Qt::Key_D, "Label5",
       [this] {
         EXPECT_EQ(form.State.Employees, 0);
         EXPECT_EQ(form.State.Cash, Currency::whole(-250));
       }},
      {Qt::CTRL | Qt::Key_1, "Label1(1)", [this] { EXPECT_EQ(form.State.SugarStock, 100); }},
      {Qt::CTRL | Qt::Key_2, "Label1(2)", [this] { EXPECT_EQ(form.State.LemonStock, 100); }},
      {Qt::CTRL | Qt::Key_3, "Label1(3)", [this] { EXPECT_EQ(form.State.WaterStock, 250); }},
      {Qt::CTRL | Qt::Key_M, "Label3", [this] { EXPECT_EQ(form.State.CupsMade, 20); }},
  };
  for (const char* focus : {"Text1", "Command9"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.control) + " from " + focus);
      form.State = StandState{};
      setUsualPrices();
      form.State.Cash = Currency::whole(c.control == std::string("Label5") ? 50 : 200);
      form.State.Employees = c.control == std::string("Label5") ? 1 : 0;
      form.State.SugarStock = form.State.LemonStock = form.State.WaterStock = 0;
      if (c.control == std::string("Label3")) {
        // Stock for exactly 20 cups, so a tick's refresh of the maximum keeps it at 20.
        form.State.SugarStock = 0.5f;
        form.State.LemonStock = 1.6f;
        form.State.WaterStock = 2;
        form.Label2.setCaption("20");
        form.Label3.setCaption("0");
      }
      int clicks = 0;
      Control& control = *form.find(c.control);
      const auto handler = control.onClick;
      control.onClick = [&clicks, handler] {
        ++clicks;
        handler();
      };
      platform.queueAnswer(Answer::Yes);
      widget(focus)->setFocus();
      const std::string text = form.Text1.text();
      QTest::keyClick(QApplication::focusWidget(), c.key.key(), c.key.keyboardModifiers());
      control.onClick = handler;
      EXPECT_EQ(clicks, 1);
      c.check();
      EXPECT_EQ(form.Text1.text(), text);
      takeLines();
    }
  }
}

// The hiring shortcut goes through the click's checks and boxes: a hidden or disabled control
// takes no click, and a sixth employee is refused with the rules' box.
TEST_F(Form1Extras_, AShortcutMeetsTheSameChecksAsTheClick) {
  form.State.Employees = 5;
  QTest::keyClick(&view, Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(takeLines(),
            (std::vector<std::string>{"message 64 \"Sua banca só pode ter até 5 empregados.\"",
                                      "answer 1"}));
  form.Label3.setEnabled(false);
  form.Label2.setCaption("20");
  QTest::keyClick(&view, Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(form.State.CupsMade, 0);
}

// The menu opens on the bare surface and on what only shows; a picture, "+" or a figure that
// acts keeps its right button for itself.
TEST_F(Form1Extras_, TheMenuOpensWhereNoControlReacts) {
  QMenu& menu = extras.menu();
  const auto rightClick = [&](QWidget* w) {
    menu.hide();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 3), w->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(w, &event);
    return menu.isVisible();
  };
  for (const char* name : {"Frame1", "Label8", "TiPo(13)", "PicOutPut"})
    EXPECT_TRUE(rightClick(widget(name))) << name;
  EXPECT_TRUE(rightClick(&view));
  for (const char* name : {"Fig1", "Command9", "Label1(1)", "Label5", "Image1(4)", "Command1"})
    EXPECT_FALSE(rightClick(widget(name))) << name;
  menu.hide();

  QStringList texts;
  for (QAction* a : menu.actions())
    if (!a->isSeparator()) texts << a->text() + " " + a->shortcut().toString();
  EXPECT_EQ(texts, (QStringList{"Como jogar F1", "Histórico do período F2", "Som F3",
                                "Contratar empregado Ctrl+E", "Demitir empregado Ctrl+D",
                                "Lote de açúcar (100 kg) Ctrl+1", "Lote de limão (100 kg) Ctrl+2",
                                "Lote de água (250 litros) Ctrl+3", "Produzir até o máximo Ctrl+M",
                                "Tamanho da janela "}));
}

// "Som" shows the session's switch and stores every change; g and keypad plus still work.
TEST_F(Form1Extras_, SoundSwitchIsStoredAndTheClassicKeysStay) {
  QAction* sound = action("sound");
  ASSERT_TRUE(sound->isCheckable());
  EXPECT_TRUE(sound->isChecked());
  QTest::keyClick(&view, Qt::Key_F3);
  EXPECT_FALSE(session.SoundOn);
  EXPECT_FALSE(sound->isChecked());
  EXPECT_EQ(QToolTip::text(), "Som desligado");
  EXPECT_EQ(takeLines(), std::vector<std::string>{"setting write Som \"0\""});
  QTest::keyClick(&view, Qt::Key_F3);
  EXPECT_TRUE(session.SoundOn);
  EXPECT_EQ(QToolTip::text(), "Som ligado");
  EXPECT_EQ(takeLines(), std::vector<std::string>{"setting write Som \"1\""});

  widget("Text1")->setFocus();
  QTest::keyPress(widget("Text1"), Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(form.State.HoldProduce, kHeld);
  QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(form.State.HoldProduce, 0);
  int days = 0;
  form.Command1.onClick = [&] { ++days; };
  form.onKeyPress = [&](int code) { days += code == Key::LowerG; };
  widget("Text1")->setFocus();
  QTest::keyClick(widget("Text1"), 'g');
  EXPECT_EQ(days, 1);
}

}  // namespace
}  // namespace vendoria
