// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "qt/form1_view_fixture.h"
#include "qt/widgets/fonts.h"
#include "qt/widgets/frame_view.h"
#include "qt/widgets/image_view.h"

namespace vendoria {
namespace {

// Holds one frame's name, its caption and its designed place in twips, relative to the window.
struct FramePlace {
  const char* name;
  const char* caption;
  int left, top, width, height;
};

// The designed frames, in twips.
constexpr FramePlace kFrames[] = {
    {"Frame2", "Situação da Produção", 15, 0, 3060, 3435},
    {"Frame1", "Meteurologia", 3120, 0, 2670, 1395},
    {"Frame3", "Boletim de Vendas", 3120, 1410, 2670, 1965},
    {"Frame4", "Venda", 3120, 3375, 2670, 1785},
};

// Holds one control's designed place. When sizedToText is set, only the corner is compared, and
// the size must equal that of the shown text.
struct Row {
  const char* name;
  const char* frame;  // empty: on the window
  // These coordinates are relative to the frame's corner; frameOrigin supplies that corner.
  int left, top, width, height;
  bool sizedToText;
  const char* text;  // caption or initial text; null for pictures and the report area
};

// Every control of the main window as designed, in twips relative to its frame, with its
// caption or initial text.
constexpr Row kRows[] = {
    {"Label2", "Frame2", 60, 210, 915, 225, false, "Max. prod. 0"},
    {"TiPo(17)", "Frame2", 1050, 210, 585, 195, true, "Estoque"},
    {"TiPo(5)", "Frame2", 1785, 210, 510, 195, true, "Preço"},
    {"Fig1", "Frame2", 75, 480, 480, 480, false, nullptr},
    {"Label1(1)", "Frame2", 615, 480, 855, 270, false, "0"},
    {"TiPo(0)", "Frame2", 1500, 540, 195, 195, true, "Kg"},
    {"Label6(1)", "Frame2", 1770, 480, 630, 240, false, "0"},
    {"Command5", "Frame2", 2460, 480, 510, 330, false, "Adq."},
    {"TiPo(6)", "Frame2", 600, 765, 615, 195, true, "Açúcar"},
    {"Fig2", "Frame2", 75, 1080, 480, 480, false, nullptr},
    {"Label1(2)", "Frame2", 615, 1080, 855, 270, false, "0"},
    {"TiPo(1)", "Frame2", 1515, 1140, 195, 195, true, "Kg"},
    {"Label6(2)", "Frame2", 1770, 1080, 630, 240, false, "0"},
    {"Command6", "Frame2", 2460, 1080, 510, 330, false, "Adq."},
    {"TiPo(7)", "Frame2", 615, 1365, 510, 195, true, "Limão"},
    {"Fig3", "Frame2", 75, 1665, 480, 480, false, nullptr},
    {"Label1(3)", "Frame2", 615, 1665, 855, 270, false, "0"},
    {"TiPo(2)", "Frame2", 1515, 1725, 30, 195, true, "l"},
    {"Label6(3)", "Frame2", 1770, 1665, 630, 240, false, "0"},
    {"Command7", "Frame2", 2460, 1665, 510, 330, false, "Adq."},
    {"TiPo(8)", "Frame2", 615, 1950, 1125, 195, true, "Água Mineral"},
    {"Fig4", "Frame2", 75, 2250, 480, 480, false, nullptr},
    {"Label1(4)", "Frame2", 615, 2250, 855, 270, false, "0"},
    {"TiPo(3)", "Frame2", 1515, 2310, 210, 195, true, "Un"},
    {"Label6(4)", "Frame2", 1770, 2250, 630, 240, false, "0"},
    {"Command8", "Frame2", 2460, 2250, 510, 330, false, "Adq."},
    {"TiPo(9)", "Frame2", 615, 2535, 1455, 195, true, "Salgadinhos (Sg)"},
    {"Image1(4)", "Frame2", 90, 2865, 480, 480, false, nullptr},
    {"TiPo(10)", "Frame2", 615, 2835, 1050, 195, true, "Empregados"},
    {"TiPo(4)", "Frame2", 615, 3105, 900, 195, true, "Pagtos./Dia:"},
    {"Label5", "Frame2", 1725, 3075, 1050, 285, false, "0"},
    {"Label4", "Frame1", 90, 210, 1995, 420, false, ""},
    {"Image5", "Frame1", 2085, 165, 480, 480, false, nullptr},
    {"Label10", "Frame1", 90, 705, 2430, 615, false, ""},
    {"PicOutPut", "Frame3", 60, 225, 2550, 1680, false, nullptr},
    {"Image3", "Frame4", 90, 255, 480, 480, false, nullptr},
    {"Label3", "Frame4", 630, 255, 1005, 240, false, "0"},
    {"TiPo(11)", "Frame4", 1680, 270, 375, 195, true, "Qtd."},
    {"Command9", "Frame4", 2070, 225, 465, 285, false, "+"},
    {"Text1", "Frame4", 630, 525, 795, 330, false, "0,50"},
    {"TiPo(12)", "Frame4", 1485, 630, 1035, 195, true, "Preço/Copo"},
    {"Image4", "Frame4", 90, 900, 480, 480, false, nullptr},
    {"Text2", "Frame4", 630, 960, 795, 330, false, "1,20"},
    {"TiPo(14)", "Frame4", 1485, 1065, 1050, 195, true, "Preço/Unid."},
    {"Command1", "Frame4", 630, 1350, 1890, 360, false, "Vá em frente..."},
    {"TiPo(13)", "", 375, 3480, 840, 195, true, "Em caixa:"},
    {"Label8", "", 1245, 3480, 1575, 240, false, "0"},
    {"TiPo(15)", "", 375, 3750, 840, 195, true, "Dia atual:"},
    {"TiPo(16)", "", 1245, 3735, 135, 240, true, "0"},
    {"Check1", "", 1650, 3750, 1425, 195, false, "Evento privado"},
    {"Label9", "", 15, 3975, 3060, 750, false, ""},
    {"Command2", "", 15, 4770, 810, 375, false, "Sair"},
    {"Command3", "", 840, 4770, 810, 375, false, "Sobre"},
    {"Command4", "", 1665, 4770, 810, 375, false, "Placar"},
};

// Returns the named frame's designed corner in twips. An empty name, or one not listed in kFrames,
// gives (0, 0), so a control on the window keeps its own coordinates.
QPoint frameOrigin(const char* frame) {
  for (const auto& f : kFrames)
    if (std::string_view(f.name) == frame) return {f.left, f.top};
  return {0, 0};
}

// Within one pixel, as rounding twips to pixels allows.
void expectNear(const QRect& actual, const QRect& expectedTwips, const char* name,
                bool positionOnly = false) {
  // Twips are divided by 15 to get pixels. For example, Frame1's left of 3120 twips is 208 px, and
  // 2490 twips is exactly 166 px. The one-pixel tolerance absorbs rounding when a value is not a
  // multiple of 15.
  const QRectF expected(expectedTwips.x() / 15.0, expectedTwips.y() / 15.0,
                        expectedTwips.width() / 15.0, expectedTwips.height() / 15.0);
  EXPECT_NEAR(actual.x(), expected.x(), 1.0) << name;
  EXPECT_NEAR(actual.y(), expected.y(), 1.0) << name;
  // Position-only comparison is used for text-sized labels, whose size is checked separately
  // against the font metrics.
  if (positionOnly) return;
  EXPECT_NEAR(actual.width(), expected.width(), 1.0) << name;
  EXPECT_NEAR(actual.height(), expected.height(), 1.0) << name;
}

// Returns the text a label, a button (check boxes included) or a line edit shows. Any other
// widget, such as a picture, gives an empty string.
QString shownText(QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
  return {};
}

TEST_F(Form1ViewTest, WindowIsFixedSizeWithMinimiseButAnyMaximise) {
  // The minimum size equals the maximum size, which fixes the window at exactly this size.
  EXPECT_EQ(view.size(), QSize(387, 348));
  EXPECT_EQ(view.minimumSize(), view.maximumSize());
  const Qt::WindowFlags flags = view.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(view.windowIcon().isNull());
  EXPECT_EQ(view.windowTitle(), "Vendoria");
}

TEST_F(Form1ViewTest, FramesStandAtTheirPlacesWithBoldCaptions) {
  for (const auto& f : kFrames) {
    // dynamic_cast returns null both for a missing frame and for a widget that is not a FrameView.
    // Either case stops the test, naming the frame.
    auto* frame = dynamic_cast<FrameView*>(view.widgetFor(f.name));
    ASSERT_NE(frame, nullptr) << f.name;
    // Frames sit directly on the window, so their geometry is already in window coordinates.
    EXPECT_EQ(frame->parentWidget(), &view);
    expectNear(frame->geometry(), QRect(f.left, f.top, f.width, f.height), f.name);
    EXPECT_EQ(frame->caption(), QString::fromUtf8(f.caption));
    EXPECT_TRUE(frame->captionFont().bold()) << f.name;
  }
}

TEST_F(Form1ViewTest, EveryControlStandsAtItsPlaceWithItsDesignedText) {
  view.show();
  for (const Row& row : kRows) {
    QWidget* w = widget(row.name);
    ASSERT_NE(w, nullptr);
    // For example, Fig1 in Frame2 gets the origin (15, 0). Its place is then (90, 480) twips,
    // which is (6, 32) px.
    const QPoint origin = frameOrigin(row.frame);
    const QRect place(origin.x() + row.left, origin.y() + row.top, row.width, row.height);
    // mapTo gives the corner in window coordinates, so controls inside frames can be compared with
    // frame origin plus their own place.
    const QRect actual(w->mapTo(&view, QPoint(0, 0)), w->size());
    if (row.sizedToText) {
      // Sized to its text: the corner is designed, the size is that of the text in the face
      // that stands in for the designed one.
      expectNear(actual, place, row.name, true);
      // fontMetrics().size with flags 0 measures the shown text. The label must be exactly that
      // size, not merely close to it.
      EXPECT_EQ(w->size(), w->fontMetrics().size(0, shownText(w))) << row.name;
    } else {
      expectNear(actual, place, row.name);
    }
    if (row.text) {
      EXPECT_EQ(shownText(w), QString::fromUtf8(row.text)) << row.name;
    }
    // After show(), every row must be visible except Check1, which is the only one that starts
    // hidden.
    EXPECT_EQ(w->isVisible(), std::string_view(row.name) != "Check1") << row.name;
  }
}

// The stand-in faces are not the designed ones, so a label sized to its text must still keep
// clear of its neighbours.
TEST_F(Form1ViewTest, LabelsSizedToTheirTextOverlapNoOtherControl) {
  for (const Row& row : kRows) {
    // Each text-sized label is compared with every other control that has the same parent widget.
    if (!row.sizedToText) continue;
    QWidget* label = widget(row.name);
    for (const Row& other : kRows) {
      QWidget* neighbour = widget(other.name);
      // The label itself is skipped. Controls under other parents are skipped too, because their
      // geometries are in other coordinate systems.
      if (neighbour == label || neighbour->parentWidget() != label->parentWidget()) continue;
      EXPECT_FALSE(label->geometry().intersects(neighbour->geometry()))
          << row.name << " overlaps " << other.name;
    }
  }
}

TEST_F(Form1ViewTest, HiddenPictureSourcesAreNeverDrawn) {
  view.show();
  // The visible pictures are pointed at source pictures by name. No widget may exist for those
  // sources.
  form.Image1[4].setPicture("Image2(3)");
  form.Image5.setPicture("Image6(4)");
  view.repaint();
  // Neither the view's own lookup nor a search of its children by object name may find any source.
  for (const char* name : {"Image2(0)", "Image2(1)", "Image2(2)", "Image2(3)", "Image2(4)",
                           "Image2(5)", "Image6(1)", "Image6(2)", "Image6(3)", "Image6(4)"}) {
    EXPECT_EQ(view.widgetFor(name), nullptr) << name;
    EXPECT_EQ(view.findChild<QWidget*>(name), nullptr) << name;
  }
  // The visible pictures show the copies.
  EXPECT_EQ(widget<ImageView>("Image1(4)")->shownPicture(), "Image2(3)");
  EXPECT_EQ(widget<ImageView>("Image5")->shownPicture(), "Image6(4)");
}

TEST_F(Form1ViewTest, FontsFollowTheDesign) {
  struct Case {
    const char* name;
    int pixelSize;
    bool bold;
  };
  // The expected sizes are 11 px for the 8.25-point face and 13 px for the 9.75-point face,
  // matching the fontPixelSize checks below.
  const Case cases[] = {
      {"Label2", 11, false},    {"TiPo(5)", 11, true},   {"Label1(1)", 11, false},
      {"Label5", 11, true},     {"Command5", 11, false}, {"Command1", 11, true},
      {"Command9", 13, true},   {"Text1", 11, true},     {"TiPo(16)", 13, true},
      {"PicOutPut", 11, false}, {"Label9", 11, false},   {"Check1", 11, false},
  };
  for (const Case& c : cases) {
    const QFont font = widget(c.name)->font();
    EXPECT_EQ(font.family(), "Liberation Sans") << c.name;
    EXPECT_EQ(font.pixelSize(), c.pixelSize) << c.name;
    EXPECT_EQ(font.bold(), c.bold) << c.name;
  }
}

TEST(Fonts, ClassicFacesHaveStandIns) {
  EXPECT_EQ(substituteFamily("MS Sans Serif"), "Liberation Sans");
  EXPECT_EQ(substituteFamily("Arial"), "Liberation Sans");
  EXPECT_EQ(substituteFamily("Tahoma"), "Liberation Sans");
  EXPECT_EQ(substituteFamily("Times New Roman"), "Liberation Serif");
  EXPECT_EQ(substituteFamily("Verdana"), "DejaVu Sans");
  EXPECT_EQ(substituteFamily("Courier New"), "Courier New");
  // The expected sizes follow points × 96 / 72: 8.25 gives 11, 9.75 gives 13, and 18 gives 24.
  EXPECT_EQ(fontPixelSize(8.25), 11);
  EXPECT_EQ(fontPixelSize(9.75), 13);
  EXPECT_EQ(fontPixelSize(18), 24);
}

}  // namespace
}  // namespace vendoria
