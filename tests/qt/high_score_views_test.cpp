// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <string>
#include <utility>

#include "core/model/high_scores.h"
#include "core/platform/scripted_platform.h"
#include "qt/dialog_view_fixture.h"
#include "qt/views/form2_view.h"
#include "qt/views/marcador_view.h"
#include "qt/widgets/frame_view.h"
#include "qt/widgets/widget_look.h"

namespace vendoria {
namespace {

// Fixture shared by the high-score tests; Form2 reads the session's table.
class HighScoreViews : public ::testing::Test {
 protected:
  ScriptedPlatform platform;
  Session session;
};

// Builds an indexed control name: row("Label4", 3) gives "Label4(3)".
std::string row(const char* base, int i) {
  return std::string(base) + "(" + std::to_string(i) + ")";
}

TEST_F(HighScoreViews, NameEntryLayoutAndATitleBarWithoutButtons) {
  MarcaDor form;
  MarcaDorView view(form);
  expectPlaces(view, {
                         {"Label1(0)", 120, 75, 0, 0, true},
                         {"Text1", 45, 420, 2265, 420},
                         {"Command1", 675, 960, 960, 360},
                     });
  // The name entry dialog is 158 by 94 pixels.
  EXPECT_EQ(view.size(), QSize(158, 94));
  EXPECT_EQ(view.windowTitle(), "High Score");
  // A title bar with no close button, system menu, minimise or maximise, so the window offers no
  // way out but Command1.
  const Qt::WindowFlags flags = view.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  const QFont entry = view.widgetFor("Text1")->font();
  EXPECT_EQ(entry.family(), "Liberation Serif");
  EXPECT_EQ(entry.pixelSize(), 16);
  EXPECT_TRUE(entry.bold());
  EXPECT_EQ(view.widgetFor("Label1(0)")->font().pixelSize(), 13);
}

TEST_F(HighScoreViews, NameEntryTakesEditsButNeitherEnterNorEscapeEndsIt) {
  MarcaDor form;
  whileShown(form, [&](DialogView& view) {
    auto* text = qobject_cast<QLineEdit*>(view.widgetFor("Text1"));
    // The entry has focus as soon as the dialog shows.
    EXPECT_EQ(view.focusWidget(), text);
    // Command1 is not the default, so Return does not press it.
    EXPECT_FALSE(qobject_cast<QPushButton*>(view.widgetFor("Command1"))->isDefault());
    // Selecting all first makes the typed text replace any initial content.
    text->selectAll();
    QTest::keyClicks(text, "Ana Maria da Silva Souza");
    // 24 characters are typed and only the first 18, "Ana Maria da Silva", are kept.
    EXPECT_EQ(form.Text1.text(), "Ana Maria da Silva") << "at most 18 characters";
    QTest::keyClick(text, Qt::Key_Return);
    // The keypad Enter carries KeypadModifier, so it is tried apart from the main Return key.
    QTest::keyClick(text, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(text, Qt::Key_Escape);
    // Neither key nor a close request ends the dialog: the core stays open and the window shown.
    view.close();
    EXPECT_FALSE(form.closed());
    EXPECT_TRUE(view.isVisible());
  });
}

TEST_F(HighScoreViews, TableLayoutWithItsLightEdges) {
  // Form2 is built over the session's table with the Brazilian Portuguese locale facts.
  Form2 form(session, LocaleFacts::ptBR());
  Form2View view(form);
  expectPlaces(view, {
                         {"Frame1", 0, 0, 3135, 1470},
                         {"Command1", 885, 1530, 1245, 315},
                     });
  for (int i = 1; i <= 5; ++i) {
    // Rows lie 225 apart: row 1 at 270, row 5 at 270 + 225 * 4 = 1170.
    const int top = 270 + 225 * (i - 1);
    const std::string names[] = {row("Label4", i), row("Label5", i), row("Label6", i),
                                 row("Label7", i)};
    // Each light copy sits 15 left of and 15 above its text: Label5 at 90 against Label4's 105,
    // Label7 at 1845 against Label6's 1860.
    expectPlaces(view, {
                           {names[0], 105, top, 1695, 240},
                           {names[1], 90, top - 15, 1695, 240},
                           {names[2], 1860, top, 1260, 240},
                           {names[3], 1845, top - 15, 1260, 240},
                       });
    // The names are right-aligned in their boxes.
    EXPECT_TRUE(qobject_cast<QLabel*>(view.widgetFor(names[0]))->alignment() & Qt::AlignRight);
    // Indexes 0 and 2 are the name and score texts; the entry after each is its light copy.
    for (int pair : {0, 2}) {
      QWidget* text = view.widgetFor(names[pair]);
      QWidget* edge = view.widgetFor(names[pair + 1]);
      EXPECT_EQ(text->palette().color(QPalette::WindowText), systemColor(SystemColor::WindowText));
      EXPECT_EQ(edge->palette().color(QPalette::WindowText),
                systemColor(SystemColor::ButtonHighlight));
      EXPECT_TRUE(text->font().bold());
      // The light copy is drawn first, beneath its text.
      const QObjectList& stack = text->parentWidget()->children();
      // Qt paints siblings in their order among the parent's children, later ones above, unless
      // raised, so the copy must come first.
      EXPECT_LT(stack.indexOf(edge), stack.indexOf(text)) << names[pair];
    }
  }
  // The frame carries the table's caption.
  EXPECT_EQ(static_cast<FrameView*>(view.widgetFor("Frame1"))->caption(), "HIGH SCORES");
  EXPECT_EQ(view.size(), QSize(210, 125));
  EXPECT_EQ(view.windowTitle(), "Vendoria");
  const Qt::WindowFlags flags = view.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  // Only Command1 takes focus, so every key press in the table reaches it.
  for (QWidget* child : view.findChildren<QWidget*>())
    EXPECT_EQ(child->focusPolicy() != Qt::NoFocus, child == view.widgetFor("Command1"))
        << child->objectName().toStdString();
}

TEST_F(HighScoreViews, TableShowsTheDefaultsAtItsDesignedPlaceOnTheScreen) {
  Form2 form(session, LocaleFacts::ptBR());
  whileShown(form, [&](DialogView& view) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // For a top-level widget geometry() leaves out the window frame, so this is the client area's
    // corner, 306 right and 210 down from the screen's.
    EXPECT_EQ(view.geometry().topLeft(), screen.topLeft() + QPoint(306, 210));
    // A fresh session holds these defaults, written with dots between thousands as the locale
    // gives.
    const char* scores[] = {"10.000.000", "5.000.000", "1.000.000", "500.000", "100.000"};
    for (int i = 1; i <= 5; ++i) {
      for (const char* base : {"Label4", "Label5"})
        EXPECT_EQ(qobject_cast<QLabel*>(view.widgetFor(row(base, i)))->text(), "Karvelino");
      for (const char* base : {"Label6", "Label7"})
        EXPECT_EQ(qobject_cast<QLabel*>(view.widgetFor(row(base, i)))->text(), scores[i - 1]);
    }
    // Return on the focused Command1 closes the core.
    QTest::keyClick(view.widgetFor("Command1"), Qt::Key_Return);
    EXPECT_TRUE(form.closed());
  });
}

TEST_F(HighScoreViews, ANameAsLongAsTheBoxTakesShowsWholeOnItsOneLine) {
  Form2 form(session, LocaleFacts::ptBR());
  Form2View view(form);
  auto* label = qobject_cast<QLabel*>(view.widgetFor("Label4(1)"));
  // The designed font is read once before any caption change, to compare each later font with.
  const QFont designed = label->font();
  // (name, whether it keeps the designed type)
  const std::pair<const char*, bool> names[] = {
      {"Karvelino", true}, {"MARIA APARECIDA SS", false}, {"Ana", true}};
  for (const auto& [name, designedType] : names) {
    // Both captions are set, so the light copy follows its text.
    form.Label4[1].setCaption(name);
    form.Label5[1].setCaption(name);
    const QFont shown = label->font();
    // Only the long name changes the type; "Ana" coming after it shows the designed type returns
    // once a name fits again.
    EXPECT_EQ(shown == designed, designedType) << name;
    // Whatever the type, the whole name's advance must fit inside the label's contents width on
    // its one line.
    EXPECT_LE(QFontMetricsF(shown).horizontalAdvance(name), label->contentsRect().width()) << name;
    // Its light copy in the same type, so the two stay one pixel apart.
    EXPECT_EQ(view.widgetFor("Label5(1)")->font(), shown) << name;
  }
}

}  // namespace
}  // namespace vendoria
