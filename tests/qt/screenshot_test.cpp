// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>
#include <cstdlib>
#include <iostream>

#include "qt/extras/form1_extras.h"
#include "qt/form1_view_fixture.h"

namespace vendoria {
namespace {

// Pictures of the main window for a person to look at. Taken only when VENDORIA_SCREENSHOTS
// names a folder (tests/qt/screenshot.sh does so under a virtual X server).
class Screenshot : public Form1ViewTest {
 protected:
  void SetUp() override {
    const char* folder = std::getenv("VENDORIA_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VENDORIA_SCREENSHOTS names no folder";
    folder_ = QDir(QString::fromLocal8Bit(folder));
    ASSERT_TRUE(folder_.mkpath("."));
  }
  void save(const QString& file, QWidget* window = nullptr) {
    if (!window) window = &view;
    window->repaint();
    QTest::qWait(50);
    const QString path = folder_.filePath(file);
    ASSERT_TRUE(window->grab().save(path)) << path.toStdString();
    std::cout << "screenshot: " << path.toStdString() << '\n';
  }
  QDir folder_;
};

TEST_F(Screenshot, MainWindowWithANewGame) {
  form.load();
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  save("main-window.png");
}

// The longest texts the rules write, to see that they fit.
TEST_F(Screenshot, MainWindowAfterADay) {
  form.load();
  form.setCaption("Vendoria. Placar: 123456");
  form.Label4.setCaption("Oba! Um dia de Sol.\nÓtimo para muita limonada!");
  form.Image5.setPicture("Image6(1)");
  form.Label10.setCaption(
      "Próxima previsão...\nTemperatura máxima: 38\nPossibilidade de chuva: 97 %");
  form.PicOutPut.clear();
  form.PicOutPut.printLine({" Copos feitos: ", " 1230 "});
  form.PicOutPut.printLine({" Vendidos:      ", " 1107 "});
  form.PicOutPut.printLine({" Custo:         ", "R$\u00a00,12"});
  form.PicOutPut.printLine({" Lucro:         ", "1.234,56"});
  form.PicOutPut.printLine({" Sg Vend.:   ", " 87 "});
  form.PicOutPut.printLine({"       -----------------------------------------"});
  form.PicOutPut.printLine({" Vendas Tot.:   ", "R$\u00a01.789,20"});
  form.PicOutPut.printLine({" Custo Total:    ", "R$\u00a0454,64"});
  form.Label9.setCaption(
      "EXTRA! -- Falta de limão no mercado!\nO abastecimento será normalizado em 12 dias.");
  form.Label1[1].setCaption("1.234,25");
  form.Label1[2].setCaption("812,5");
  form.Label1[3].setCaption("2500");
  form.Label1[4].setCaption("1200");
  form.Label5.setCaption("250,00");
  form.Image1[4].setPicture("Image2(5)");
  form.Label2.setCaption("1230");
  form.Label3.setCaption("1230");
  form.Label8.setCaption("12.345,67");
  form.TiPo[16].setCaption("120");
  form.State.EventCupPrice = Currency::cents(35);
  form.Check1.setVisible(true);
  form.Check1.setChecked(true);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  save("main-window-day.png");
}

QWidget* shownWindow(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name && w->isVisible()) return w;
  return nullptr;
}

// Twenty days of play with a changing number of cups, then the history window.
TEST_F(Screenshot, HistoryAfterTwentyDays) {
  form.load();
  view.show();
  form.State.Cash = Currency::whole(400);
  form.State.SugarStock = form.State.LemonStock = form.State.WaterStock = 500;
  for (int day = 0; day < 20; ++day) {
    for (int batch = 0; batch < 3 + (day * 7) % 9; ++batch) form.Command9.click();
    form.Command1.click();
  }
  view.extras().action("history")->trigger();
  QWidget* history = shownWindow("history");
  ASSERT_NE(history, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(history));
  save("history.png", history);
  history->close();
}

TEST_F(Screenshot, Guide) {
  view.show();
  view.extras().action("guide")->trigger();
  QWidget* guide = shownWindow("guide");
  ASSERT_NE(guide, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(guide));
  save("guide.png", guide);
  guide->close();
}

}  // namespace
}  // namespace vendoria
