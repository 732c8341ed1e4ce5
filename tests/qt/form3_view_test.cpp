// SPDX-License-Identifier: GPL-3.0-or-later

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include "core/platform/scripted_platform.h"
#include "qt/dialog_view_fixture.h"
#include "qt/views/form3_view.h"
#include "qt/widgets/frame_view.h"
#include "qt/widgets/shape_view.h"

namespace vendoria {
namespace {

// Fixture for the setup dialog: the core Form3 is built over the settings and the scripted
// platform, and its callback only counts how often it is called.
class Form3ViewTest : public ::testing::Test {
 protected:
  // Declared before form because members are built in declaration order, and form takes references
  // to platform and settings.
  ScriptedPlatform platform;
  GameSettings settings;
  // Counts calls of the callback handed to form; confirming the dialog once must raise it to
  // exactly one.
  int mainWindowShown = 0;
  Form3 form{settings, platform, [this] { ++mainWindowShown; }};
};

// Each entry gives a control's name and its designed left, top, width and height, and expectPlaces
// compares them with the built widgets.
TEST_F(Form3ViewTest, EveryControlStandsAtItsPlace) {
  Form3View view(form);
  // Option4 starts at Frame1's own left, 15 below its top, and Option5 starts at 1110 + 885 =
  // 1995, where Option4's width ends, so the two sit side by side on one row.
  expectPlaces(view, {
                         {"Label1(1)", 660, 45, 0, 0, true},
                         {"Label1(0)", 690, 75, 0, 0, true},
                         {"Image1", 105, 105, 480, 480},
                         {"Label2(0)", 705, 420, 0, 0, true},
                         {"Shape1", 60, 675, 600, 900},
                         {"Option1", 795, 720, 1110, 255},
                         {"Option2", 795, 975, 1110, 255},
                         {"Option3", 795, 1230, 1110, 255},
                         {"Label2(1)", 60, 1635, 0, 0, true},
                         {"Frame1", 1110, 1605, 1710, 240},
                         {"Option4", 1110, 1605 + 15, 885, 255},
                         {"Option5", 1110 + 885, 1605 + 15, 825, 255},
                         {"Label2(2)", 315, 2010, 0, 0, true},
                         {"Shape2", 15, 2265, 3150, 240},
                         {"Label3", 600, 2280, 0, 0, true},
                         {"Command1", 1035, 2565, 1035, 315},
                     });
  // The two green lines are three pixels wide, centred on their course.
  EXPECT_EQ(view.widgetFor("Line2")->geometry(), QRect(45 - 1, 103 - 1, 208 - 45 + 3, 3));
  // Line1 runs from x 5 to 208 on row 127; one extra pixel at each end plus the last pixel itself
  // gives a width of 208 - 5 + 3 = 206, starting at (4, 126).
  EXPECT_EQ(view.widgetFor("Line1")->geometry(), QRect(5 - 1, 127 - 1, 208 - 5 + 3, 3));
  // static_cast does not check the type, so this only holds while widgetFor returns a ShapeView
  // for Shape1.
  const auto& shape = static_cast<ShapeView*>(view.widgetFor("Shape1"))->style();
  EXPECT_EQ(shape.fill, QColor(192, 255, 192));
  EXPECT_EQ(shape.hatch, Qt::DiagCrossPattern);
  EXPECT_EQ(shape.hatchColor, QColor(0, 255, 0));
  EXPECT_EQ(qobject_cast<QLabel*>(view.widgetFor("Label1(0)"))->font().pixelSize(), 24);
  EXPECT_EQ(qobject_cast<QLabel*>(view.widgetFor("Label1(0)"))->font().family(),
            "Liberation Serif");
  // Qt's auto-exclusive radio buttons group by parent, so under Frame1 Option4 and Option5 keep a
  // choice of their own, apart from Option1 to Option3, which the next test relies on.
  EXPECT_EQ(view.widgetFor("Option4")->parentWidget(), view.widgetFor("Frame1"));
}

TEST_F(Form3ViewTest, HasNoTitleBarAndOpensCentred) {
  Form3View view(form);
  EXPECT_TRUE(view.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(view.windowType(), Qt::Dialog);
  // The window is the client area plus kBorder on every side, so each dimension grows by twice the
  // border.
  EXPECT_EQ(view.clientArea()->size(), QSize(212, 196));
  EXPECT_EQ(view.size(), QSize(212, 196) + 2 * QSize(Form3View::kBorder, Form3View::kBorder));
  view.show();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Centred means half the leftover space on each axis: on a 1920-wide screen at the origin a
  // 220-wide window stands at x (1920 - 220) / 2 = 850.
  EXPECT_EQ(view.frameGeometry().topLeft(),
            screen.topLeft() +
                QPoint((screen.width() - view.width()) / 2, (screen.height() - view.height()) / 2));
}

TEST_F(Form3ViewTest, OptionsMirrorTheCoreWhichOwnsTheSelection) {
  Form3View view(form);
  // qobject_cast yields null if the named widget is not a QRadioButton, so a wrong name makes the
  // checks below crash rather than fail.
  auto option = [&](const char* name) { return qobject_cast<QRadioButton*>(view.widgetFor(name)); };
  // Before any click the view shows the core's initial choice in each group: Option1, and Option4
  // in the frame.
  EXPECT_TRUE(option("Option1")->isChecked());
  EXPECT_TRUE(option("Option4")->isChecked());
  view.show();
  // Option3 and Option5 lie in different groups, so each click unchecks only the choice of its own
  // group.
  QTest::mouseClick(option("Option3"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 8));
  QTest::mouseClick(option("Option5"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 8));
  // The core holds the selection; the view's buttons are checked against it afterwards.
  EXPECT_TRUE(form.Option3.selected());
  EXPECT_FALSE(form.Option1.selected());
  EXPECT_FALSE(option("Option1")->isChecked());
  EXPECT_TRUE(option("Option5")->isChecked());
  EXPECT_FALSE(option("Option4")->isChecked());
  // Clicking the selected button again leaves it selected, as the core decides.
  QTest::mouseClick(option("Option3"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 8));
  EXPECT_TRUE(option("Option3")->isChecked());

  // The address switches the difficulty off; the selection stays.
  QTest::mouseClick(view.widgetFor("Label3"), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
  EXPECT_FALSE(option("Option4")->isEnabled());
  EXPECT_FALSE(option("Option5")->isEnabled());
  EXPECT_TRUE(option("Option5")->isChecked());
  // The scripted platform records each call as a text line; the click must produce exactly one
  // beep and nothing else.
  EXPECT_EQ(platform.lines, (std::vector<std::string>{"beep"}));
}

TEST_F(Form3ViewTest, EnterConfirmsAndEscapeDoesNotClose) {
  // Both settings start at values other than those expected after confirming, so the final asserts
  // show the dialog writes its own choices over them.
  settings.PeriodDays = 120;
  settings.Difficulty = DifficultyLevel::Hard;
  whileShown(form, [&](DialogView& view) {
    // Command1 is the default button, so Return pressed in the dialog triggers it.
    EXPECT_TRUE(qobject_cast<QPushButton*>(view.widgetFor("Command1"))->isDefault());
    // Neither Escape nor a close request may end this dialog: the core stays open and the window
    // stays shown.
    QTest::keyClick(&view, Qt::Key_Escape);
    view.close();
    EXPECT_FALSE(form.closed());
    EXPECT_TRUE(view.isVisible());
    // Space toggles the radio button, selecting Option2 in the first group.
    QTest::keyClick(view.widgetFor("Option2"), Qt::Key_Space);
    // Return goes to the focused widget if there is one, otherwise to the view itself, and reaches
    // the default Command1.
    QTest::keyClick(view.focusWidget() ? view.focusWidget() : &view, Qt::Key_Return);
    EXPECT_TRUE(form.closed());
  });
  // Option2 yields 90 days, and the difficulty group, left at its initial choice, yields Easy in
  // place of the preset Hard.
  EXPECT_EQ(settings.PeriodDays, 90);
  EXPECT_EQ(settings.Difficulty, DifficultyLevel::Easy);
  // Confirming shows the main window exactly once.
  EXPECT_EQ(mainWindowShown, 1);
}

}  // namespace
}  // namespace vendoria
