// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "qt/form1_view_fixture.h"
#include "qt/widgets/cursors.h"
#include "qt/widgets/frame_view.h"

namespace vendoria {
namespace {

// Each setter on the form side must show on the matching widget immediately, with no event loop
// run between the set and the check.
TEST_F(Form1ViewTest, MirrorsEveryKindOfChange) {
  view.show();
  form.setCaption("Vendoria by: Tavrenko");
  EXPECT_EQ(view.windowTitle(), "Vendoria by: Tavrenko");

  form.Label8.setCaption("1.234,50");
  EXPECT_EQ(widget<QLabel>("Label8")->text(), "1.234,50");

  form.Command4.setCaption("Novo");
  EXPECT_EQ(widget<QPushButton>("Command4")->text(), "Novo");
  form.Command1.setEnabled(false);
  EXPECT_FALSE(widget("Command1")->isEnabled());

  form.Check1.setVisible(true);
  EXPECT_TRUE(widget("Check1")->isVisible());
  form.Check1.setChecked(true);
  EXPECT_TRUE(widget<QCheckBox>("Check1")->isChecked());
  // Hiding after the box was marked must hide the widget again. The mark is set while the box is
  // visible.
  form.Check1.setVisible(false);
  EXPECT_FALSE(widget("Check1")->isVisible());

  form.Text2.setText("2,00");
  EXPECT_EQ(widget<QLineEdit>("Text2")->text(), "2,00");
}

TEST_F(Form1ViewTest, LabelsSizedToTheirTextFollowTheirCaption) {
  // TiPo(16) is a label sized to its text. A three-digit caption must make it wider than the
  // one-digit default.
  QWidget* day = widget("TiPo(16)");
  const int narrow = day->width();
  form.TiPo[16].setCaption("120");
  EXPECT_GT(day->width(), narrow);
  EXPECT_EQ(day->size(), day->fontMetrics().size(0, "120"));
  // The corner stays at its designed place: (1245, 3735) twips is (83, 249) px. Growing only moves
  // the right edge.
  EXPECT_EQ(day->pos(), QPoint(83, 249));
}

// The longest texts the rules write must fit their boxes in the stand-in face: figures and the
// forecast on their own lines, messages wrapped at the words where the box has room for it.
TEST_F(Form1ViewTest, LongestTextsFitTheirBoxes) {
  struct Case {
    const char* name;
    const char* text;
    // When true, the message may wrap at its words. When false, each of the text's own lines must
    // fit on one line.
    bool mayWrap;
  };
  const Case cases[] = {
      {"Label2", "Max. prod. 0", false},
      {"Label4", "Oba! Um dia de Sol.\nÓtimo para muita limonada!", false},
      {"Label4", "Está chovendo. Sem consumidores hoje.", true},
      {"Label10", "Próxima previsão...\nTemperatura máxima: -10\nPossibilidade de chuva: 97 %",
       false},
      {"Label9",
       "EXTRA! -- Falta de açúcar no mercado!\nO abastecimento será normalizado em 9 dias.", true},
      {"Label9", "O suprimento de salgadinhos estará normalizado em 9 dias.", true},
      {"Label8", "-99.999,99", false},
      {"Label1(1)", "9.999,25", false},
      {"Label6(1)", "99,99", false},
      {"Label5", "1.250,00", false},
      {"Label3", "12340", false},
  };
  for (const Case& c : cases) {
    // The text is set through the form's captioned control, so the label receives it as an
    // ordinary caption change.
    static_cast<Captioned*>(form.find(c.name))->setCaption(c.text);
    auto* label = widget<QLabel>(c.name);
    // heightForWidth at the label's own width is the height the text needs when wrapped. It must
    // not exceed the box's height.
    EXPECT_LE(label->heightForWidth(label->width()), label->height()) << c.name << ": " << c.text;
    if (c.mayWrap) continue;
    // Texts that may not wrap are split at their own line breaks. Each line's advance must fit
    // inside the contents rectangle, margins excluded.
    for (const QString& line : QString::fromUtf8(c.text).split('\n')) {
      EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->contentsRect().width())
          << c.name << ": " << c.text;
    }
  }
}

TEST_F(Form1ViewTest, ColoursFollowTheDesign) {
  struct Case {
    const char* name;
    bool opaque;
    QColor back;  // invalid: not checked
    QColor fore;
  };
  // The expected colours are taken from the application palette: the button face, the base of edit
  // fields, and the text on that base.
  const QColor face = QApplication::palette().color(QPalette::Button);
  const QColor window = QApplication::palette().color(QPalette::Base);
  const QColor windowText = QApplication::palette().color(QPalette::Text);
  const Case cases[] = {
      {"Label1(1)", true, QColor(224, 224, 224), QColor(0, 0, 255)},
      {"Label6(2)", true, QColor(255, 255, 192), QColor(0, 0, 0)},
      {"Label5", true, QColor(192, 255, 192), QColor(128, 0, 0)},
      {"Label3", true, QColor(192, 192, 255), windowText},
      {"Label8", true, window, QColor(0, 0, 128)},
      {"Label9", true, QColor(64, 0, 0), QColor(255, 255, 255)},
      {"Label4", true, face, {}},
      {"PicOutPut", true, QColor(0, 0, 0), QColor(255, 255, 0)},
      {"Label10", false, {}, {}},
      {"TiPo(13)", false, {}, {}},
  };
  for (const Case& c : cases) {
    QWidget* w = widget(c.name);
    // With autoFillBackground on, the widget paints its own background. With it off, the parent's
    // background shows through.
    EXPECT_EQ(w->autoFillBackground(), c.opaque) << c.name;
    if (c.back.isValid()) {
      EXPECT_EQ(w->palette().color(QPalette::Window), c.back) << c.name;
    }
    if (c.fore.isValid()) {
      EXPECT_EQ(w->palette().color(QPalette::WindowText), c.fore) << c.name;
    }
  }
  EXPECT_EQ(view.palette().color(QPalette::Window), face);
  auto* line = dynamic_cast<LineView*>(view.widgetFor("Line1(2)"));
  ASSERT_NE(line, nullptr);
  // Line1(2) uses the palette's light colour and is one pixel high and 202 px wide.
  EXPECT_EQ(line->color(), QApplication::palette().color(QPalette::Light));
  EXPECT_EQ(line->geometry(), QRect(1, 145, 202, 1));
}

TEST_F(Form1ViewTest, PointersFollowTheDesign) {
  struct Case {
    const char* name;
    QPoint hotSpot;  // (-1, -1): the ordinary pointer
  };
  const Case cases[] = {
      {"Fig1", {2, 2}},   {"Fig4", {2, 2}},       {"Label1(1)", {9, 2}}, {"Label1(3)", {9, 2}},
      {"Label3", {9, 2}}, {"Image1(4)", {12, 3}}, {"Label5", {9, 7}},    {"Label1(4)", {-1, -1}},
  };
  for (const Case& c : cases) {
    const QCursor cursor = widget(c.name)->cursor();
    if (c.hotSpot == QPoint(-1, -1)) {
      EXPECT_EQ(cursor.shape(), Qt::ArrowCursor) << c.name;
      continue;
    }
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << c.name;
    EXPECT_EQ(cursor.hotSpot(), c.hotSpot) << c.name;
    // The pointer pictures are 32 by 32 device-independent pixels, whatever the screen's scale.
    EXPECT_EQ(cursor.pixmap().deviceIndependentSize(), QSizeF(32, 32)) << c.name;
  }
  // pointerHotSpot reads the hot spot from a leading comment in the SVG text. An SVG without that
  // comment gives nullopt.
  EXPECT_EQ(pointerHotSpot("<!-- hotspot 12 5 -->\n<svg/>"), QPoint(12, 5));
  EXPECT_EQ(pointerHotSpot("<svg/>"), std::nullopt);
}

// Returns true as soon as any pixel matches the colour exactly, scanning row by row. An empty
// image gives false.
bool hasColour(const QImage& image, const QColor& colour) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == colour) return true;
  return false;
}

TEST_F(Form1ViewTest, ReportKeepsItsLinesWhenCoveredAndUncovered) {
  view.show();
  QWidget* report = widget("PicOutPut");
  // Yellow is the report's text colour, so no yellow pixel means nothing is drawn yet.
  EXPECT_FALSE(hasColour(report->grab().toImage(), QColor(255, 255, 0)));
  form.PicOutPut.printLine({" Copos feitos: ", " 120 "});
  form.PicOutPut.printLine({" Vendidos:      ", " 84 "});
  // Hiding and showing again forces a full repaint. The two lines must be drawn again from what
  // the report keeps.
  view.hide();
  view.show();
  const QImage shown = report->grab().toImage();
  EXPECT_TRUE(hasColour(shown, QColor(255, 255, 0)));
  // A point four pixels above the bottom, below the printed lines, must still show the black
  // background.
  EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() - 4), QColor(0, 0, 0));
  form.PicOutPut.clear();
  // After clear, no yellow pixel may remain, even though the lines were drawn before.
  EXPECT_FALSE(hasColour(report->grab().toImage(), QColor(255, 255, 0)));
}

TEST_F(Form1ViewTest, TimerTicksWhileTimer1IsEnabled) {
  EXPECT_TRUE(view.timer().isActive());
  // The view's timer runs at a 10 ms interval with precise timing.
  EXPECT_EQ(view.timer().interval(), 10);
  EXPECT_EQ(view.timer().timerType(), Qt::PreciseTimer);
  int ticks = 0;
  form.Timer1.onTick = [&] { ++ticks; };
  // qWaitFor runs the event loop until the first tick arrives or its default timeout passes.
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }));
  // Disabling Timer1 on the form must stop the view's timer, and enabling it must start it again.
  form.Timer1.setEnabled(false);
  EXPECT_FALSE(view.timer().isActive());
  form.Timer1.setEnabled(true);
  EXPECT_TRUE(view.timer().isActive());
}

}  // namespace
}  // namespace vendoria
