// SPDX-License-Identifier: GPL-3.0-or-later

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/platform/scripted_platform.h"
#include "qt/dialog_view_fixture.h"
#include "qt/views/frm_about_view.h"
#include "qt/widgets/image_view.h"
#include "qt/widgets/widget_look.h"

namespace vendoria {
namespace {

// Fixture for the about box: the core frmAbout uses the scripted platform and the Brazilian
// Portuguese locale facts, and the view is declared after it so it is built over a complete form.
class FrmAboutViewTest : public ::testing::Test {
 protected:
  ScriptedPlatform platform;
  frmAbout form{platform, LocaleFacts::ptBR()};
  FrmAboutView view{form};

  // qobject_cast returns null if the named widget is not a QLabel.
  QLabel* label(const char* name) { return qobject_cast<QLabel*>(view.widgetFor(name)); }
  // The mouse moves to the middle of a control, or to a point of the dialog's own.
  void moveOnto(const char* name) {
    QWidget* target = view.widgetFor(name);
    // The move is sent to the dialog, so the target's centre is first mapped from its own
    // coordinates into the dialog's; the event then reaches whatever lies under that point.
    QTest::mouseMove(&view, target->mapTo(&view, target->rect().center()));
  }
};

TEST_F(FrmAboutViewTest, EveryControlStandsAtItsPlace) {
  // Before load the window still has its icon; the test's end shows load takes it away.
  EXPECT_FALSE(view.windowIcon().isNull());
  // load runs before the checks and fills the captions and the picture asserted below.
  form.load();
  expectPlaces(view, {
                         {"cmdOK", 3600, 4710, 1320, 360},
                         {"Label1(7)", 930, 4275, 4230, 255},
                         {"Label1(6)", 930, 1575, 0, 0, true},
                         {"Label1(5)", 1740, 750, 0, 0, true},
                         {"lblWeb(2)", 1605, 3690, 0, 0, true},
                         {"Label1(1)", 930, 1875, 4020, 1725},
                         {"Label1(0)", 930, 1335, 0, 0, true},
                         {"Label1(4)", 2175, 1020, 0, 0, true},
                         {"Label1(3)", 1755, 765, 0, 0, true},
                         {"Label1(2)", 930, 465, 0, 0, true},
                         {"lblWeb(1)", 1650, 1335, 0, 0, true},
                         {"lblWeb(0)", 1605, 3975, 0, 0, true},
                         {"img1", 135, 180, 480, 480},
                         {"lblApp", 930, 120, 0, 0, true},
                         {"shpAbout(0)", 15, 4575, 5550, 645},
                         {"shpAbout(1)", -60, -45, 825, 4665},
                     });
  // Two one-pixel horizontal lines, the shadow on row 306 and the highlight right under it on 307,
  // each from x -1 to 369 inclusive, so 369 + 2 = 371 pixels wide.
  EXPECT_EQ(view.widgetFor("lneShad(0)")->geometry(), QRect(-1, 306, 369 + 1 + 1, 1));
  EXPECT_EQ(view.widgetFor("lneHigh(0)")->geometry(), QRect(-1, 307, 369 + 1 + 1, 1));
  // The vertical shadow at x 50 runs from y -17 to 306 inclusive, 306 + 17 + 1 = 324 pixels, down
  // to the row of the horizontal shadow.
  EXPECT_EQ(view.widgetFor("lneShad(1)")->geometry(), QRect(50, -17, 1, 306 + 17 + 1));
  EXPECT_EQ(label("lblApp")->text(), "Vendoria 1.0");
  EXPECT_EQ(label("Label1(5)")->font().family(), "DejaVu Sans");
  EXPECT_EQ(label("Label1(5)")->font().pixelSize(), 15);
  // Label1(3) draws white text, unlike the system text colour.
  EXPECT_EQ(label("Label1(3)")->palette().color(QPalette::WindowText), QColor(Qt::white));
  // The dialog's background follows the system window colour rather than a fixed value.
  EXPECT_EQ(view.palette().color(QPalette::Window), systemColor(SystemColor::Window));
  // The load moves the window's icon into the picture.
  EXPECT_EQ(static_cast<ImageView*>(view.widgetFor("img1"))->shownPicture(), "frmAbout.Icon");
  EXPECT_TRUE(view.windowIcon().isNull());
}

// The licence texts stay inside their designed boxes: the notice on the dialog, the terms
// paragraph (wrapped) above the second address, which it must not run into.
TEST_F(FrmAboutViewTest, TheLicenceTextsFitTheirBoxes) {
  form.load();
  // Label1 holds an array of captions, indexed like the widget names, so Label1[6] is the widget
  // Label1(6).
  EXPECT_NE(form.Label1[6].caption().find("GPL"), std::string::npos);
  const std::string terms = form.Label1[1].caption();
  EXPECT_NE(terms.find("software livre"), std::string::npos);
  EXPECT_NE(terms.find("sem nenhuma garantia"), std::string::npos);
  // ends_with needs C++20; the terms must close on this sentence.
  EXPECT_TRUE(terms.ends_with("visite o meu site!"));
  QLabel* notice = label("Label1(6)");
  // QRect::right() is left + width - 1, so the notice's last column may be at most the dialog's
  // last column, width - 1.
  EXPECT_LE(notice->geometry().right(), view.width() - 1);
  QLabel* paragraph = label("Label1(1)");
  // A box 10000 pixels tall leaves the height unbounded, so boundingRect reports the height the
  // word-wrapped text needs at the label's current width.
  const QRect needed = paragraph->fontMetrics().boundingRect(QRect(0, 0, paragraph->width(), 10000),
                                                             Qt::TextWordWrap, paragraph->text());
  EXPECT_LE(needed.height(), paragraph->height());
  // The wrapped paragraph's bottom must not pass the top of the second address below it.
  EXPECT_LE(paragraph->geometry().top() + needed.height(), view.widgetFor("lblWeb(2)")->y());
}

TEST_F(FrmAboutViewTest, IsAToolWindowWithOnlyAClose) {
  // A tool window with a close button only, at a fixed 335 by 343.
  EXPECT_EQ(view.windowType(), Qt::Tool);
  EXPECT_TRUE(view.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(view.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  // The title keeps its three leading spaces exactly.
  EXPECT_EQ(view.windowTitle(), "   Tavrenko software");
  EXPECT_EQ(view.size(), QSize(335, 343));
}

TEST_F(FrmAboutViewTest, LinksUnderlineWhileTheMouseRestsOnThem) {
  view.show();
  // Mouse moves are sent only once the window is exposed, so hover events reach mapped widgets.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  for (const char* link : {"lblWeb(0)", "lblWeb(1)", "lblWeb(2)"}) {
    // Each link is drawn in pure blue and starts without an underline.
    EXPECT_EQ(label(link)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_FALSE(label(link)->font().underline()) << link;
    moveOnto(link);
    EXPECT_TRUE(label(link)->font().underline()) << link;
    // Moving onto the picture is not enough to clear the underline; it stays on.
    moveOnto("img1");  // changes nothing
    EXPECT_TRUE(label(link)->font().underline()) << link;
    // Moving onto a plain label clears it.
    moveOnto("Label1(0)");
    EXPECT_FALSE(label(link)->font().underline()) << link;
  }
  // The bare surface, the bands and lines included, clears the underline too.
  moveOnto("lblWeb(2)");
  // A point on the dialog left of the text column, where no label lies.
  QTest::mouseMove(&view, QPoint(20, 150));  // the left band
  // The core's own underline state is checked as well as the label's font.
  EXPECT_FALSE(form.lblWeb[2].underlined());
  moveOnto("lblWeb(2)");
  // The x is lneShad(0)'s left, -1, plus 200, and row 306 is the one the shadow line occupies, so
  // the pointer rests on that line.
  QTest::mouseMove(&view, QPoint(view.widgetFor("lneShad(0)")->x() + 200, 306));
  EXPECT_FALSE(form.lblWeb[2].underlined());
  moveOnto("lblWeb(2)");
  QTest::mouseMove(&view, QPoint(200, 260));  // the window between the labels
  EXPECT_FALSE(label("lblWeb(2)")->font().underline());
}

TEST_F(FrmAboutViewTest, LinksShowTheHandWithItsFingertipHotSpot) {
  for (const char* link : {"lblWeb(0)", "lblWeb(1)", "lblWeb(2)"}) {
    const QCursor cursor = view.widgetFor(link)->cursor();
    // A bitmap shape means the links carry a cursor built from a picture, not one of Qt's stock
    // shapes.
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << link;
    // The hot spot, where clicks register, sits at (12, 5) in the picture.
    EXPECT_EQ(cursor.hotSpot(), QPoint(12, 5)) << link;
  }
  // Plain labels keep the arrow.
  EXPECT_EQ(view.widgetFor("Label1(0)")->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(FrmAboutViewTest, ActivationDropsAnyOverrideCursor) {
  // Qt stacks override cursors, each set pushing one more, so two are pushed here and a single
  // restore would still leave one.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  QGuiApplication::setOverrideCursor(Qt::BusyCursor);
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&view, &activate);
  // A null override cursor means the whole stack was popped on activation.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(FrmAboutViewTest, ClickingALinkOpensItsTarget) {
  // The click falls at (3, 3), inside the link label's own area.
  QTest::mouseClick(view.widgetFor("lblWeb(1)"), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
  // The scripted platform records the request to open the link's target, quoted.
  EXPECT_EQ(platform.lines, (std::vector<std::string>{"open \"mailto:contato@tavrenko.example\""}));
}

TEST(FrmAboutViewKeys, EnterAndEscapeBothPressOk) {
  // A fresh platform and form for each key, since the first key leaves its form closed.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    ScriptedPlatform platform;
    frmAbout form(platform, LocaleFacts::ptBR());
    whileShown(form, [&](DialogView& view) {
      QTest::keyClick(&view, key);
      EXPECT_TRUE(form.closed()) << key;
    });
  }
}

}  // namespace
}  // namespace vendoria
