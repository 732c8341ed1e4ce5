// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QApplication>
#include <QRadioButton>
#include <map>

#include "core/model/high_scores.h"
#include "core/windows/form1_layout.h"
#include "core/windows/form2.h"
#include "core/windows/form3.h"
#include "core/windows/frm_about.h"
#include "qt/dialog_view_fixture.h"
#include "qt/form1_view_fixture.h"

namespace vendoria {
namespace {

// Every interface under `root`, by the object it stands for.
std::map<QObject*, QAccessibleInterface*> walk(QObject* root) {
  // Keyed by the object each interface stands for, so an object is recorded once.
  std::map<QObject*, QAccessibleInterface*> found;
  // Depth-first, using a stack of interfaces still to visit.
  std::vector<QAccessibleInterface*> open{QAccessible::queryAccessibleInterface(root)};
  while (!open.empty()) {
    QAccessibleInterface* iface = open.back();
    open.pop_back();
    // Null children are skipped. An object already found is not expanded again, so a cycle or a
    // shared child cannot loop the walk.
    if (!iface || found.count(iface->object())) continue;
    found[iface->object()] = iface;
    for (int i = 0; i < iface->childCount(); ++i) open.push_back(iface->child(i));
  }
  return found;
}

// A screen reader walking the main window meets a name on every control, frame and picture,
// the figures with what they count, the price fields by their captions, and the report's lines.
TEST_F(Form1ViewTest, EveryControlReachesAScreenReaderWithAName) {
  // The window is loaded before it is shown, so captions hold their starting figures when the
  // names are read.
  form.load();
  view.show();
  const auto tree = walk(&view);
  // A control missing from the tree is reported and gives an empty name, so the remaining checks
  // still run.
  const auto name = [&](std::string_view control) -> QString {
    QWidget* w = view.widgetFor(control);
    const auto found = tree.find(w);
    if (found == tree.end()) {
      ADD_FAILURE() << control << " is not in the accessible tree";
      return {};
    }
    return found->second->text(QAccessible::Name);
  };
  // Controls with no widget are never drawn, so they have nothing to name.
  for (Control* control : form.controls()) {
    if (!view.widgetFor(control->name())) continue;  // never drawn
    EXPECT_FALSE(name(control->name()).isEmpty()) << control->name();
  }
  for (const auto& frame : form1_layout::kFrames)
    EXPECT_EQ(name(frame.name).toStdString(), frame.caption);

  EXPECT_EQ(name("Text1"), "Preço/Copo");
  EXPECT_EQ(name("Text2"), "Preço/Unid.");
  // A figure's name pairs what it counts with its caption, "Em caixa: " plus the amount.
  EXPECT_EQ(name("Label8"), "Em caixa: 200,00");
  EXPECT_EQ(name("Label1(3)"), "Estoque de água mineral: 0 litros");
  EXPECT_EQ(name("Fig1"), "Açúcar");
  EXPECT_EQ(tree.at(view.widgetFor("Fig1"))->role(), QAccessible::Button);
  EXPECT_EQ(tree.at(view.widgetFor("Frame3"))->role(), QAccessible::Grouping);
  // A figure's name follows its figure.
  form.Label8.setCaption("12,34");
  EXPECT_EQ(name("Label8"), "Em caixa: 12,34");

  // The report is read through its description: its lines of figures are present, and the drawn
  // rule line of dashes is absent.
  const QString report = tree.at(view.widgetFor("PicOutPut"))->text(QAccessible::Description);
  EXPECT_TRUE(report.contains("Copos feitos: 0")) << report.toStdString();
  EXPECT_TRUE(report.contains("Custo Total:")) << report.toStdString();
  EXPECT_FALSE(report.contains("--")) << "the rule line is drawn, not read";
  EXPECT_NE(tree.at(view.widgetFor("Image1(4)"))->text(QAccessible::Description), QString());
}

// The setup dialog's choices are two groups of radio buttons.
TEST(SetupAccessibility, ChoicesAreTwoGroupsOfRadioButtons) {
  GameSettings settings;
  ScriptedPlatform scripted;
  Form3 setup(settings, scripted, [] {});
  // The checks run only while the dialog is shown, inside the callback.
  whileShown(setup, [](DialogView& view) {
    for (const auto& [group, name, count] :
         {std::tuple{"Periods", "Período do jogo", 3}, std::tuple{"Frame1", "Dificuldade", 2}}) {
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view.widgetFor(group));
      ASSERT_NE(iface, nullptr) << group;
      EXPECT_EQ(iface->role(), QAccessible::Grouping) << group;
      EXPECT_EQ(iface->text(QAccessible::Name), name);
      // The count is asserted first, so child(i) is never asked for past the end.
      ASSERT_EQ(iface->childCount(), count) << group;
      for (int i = 0; i < count; ++i) {
        EXPECT_EQ(iface->child(i)->role(), QAccessible::RadioButton);
        EXPECT_FALSE(iface->child(i)->text(QAccessible::Name).isEmpty());
      }
    }
    EXPECT_TRUE(view.widgetFor("Label3")->toolTip().contains("sandbox"));
  });
}

// The light copies behind a text are drawn, never read; what the text says is read once.
TEST(DialogAccessibility, DecorativeCopiesAreLeftOutOfTheTree) {
  GameSettings settings;
  ScriptedPlatform scripted;
  Form3 setup(settings, scripted, [] {});
  frmAbout about(scripted, LocaleFacts::ptBR());
  Session session;
  Form2 table(session, LocaleFacts::ptBR());
  // Each case lists a dialog, the decorative copies that must be absent from the walk, and the
  // texts that must be present.
  const std::tuple<Dialog*, std::vector<const char*>, std::vector<const char*>> cases[] = {
      {&setup, {"Label1(1)"}, {"Label1(0)", "Option1", "Command1"}},
      {&about, {"Label1(3)"}, {"Label1(5)", "lblApp", "cmdOK"}},
      {&table, {"Label5(1)", "Label7(1)", "Label5(5)", "Label7(5)"}, {"Label4(1)", "Command1"}},
  };
  for (const auto& [dialog, copies, texts] : cases) {
    whileShown(*dialog, [&](DialogView& view) {
      const auto tree = walk(&view);
      for (const char* copy : copies) {
        // A copy is missing from the walk, yet queried directly it still has an interface, marked
        // invisible.
        EXPECT_FALSE(tree.count(view.widgetFor(copy))) << dialog->name() << " " << copy;
        QAccessibleInterface* direct = QAccessible::queryAccessibleInterface(view.widgetFor(copy));
        ASSERT_NE(direct, nullptr);
        EXPECT_TRUE(direct->state().invisible) << copy;
      }
      for (const char* text : texts)
        EXPECT_TRUE(tree.count(view.widgetFor(text))) << dialog->name() << " " << text;
    });
  }
}

// The table is a list of five entries, the first place first, each its place, name and score.
TEST(DialogAccessibility, TheHighScoresAreAListReadTopToBottom) {
  Session session;
  // Only places 1 and 4 are set. The rest keep the session's starting entries, and the empty name
  // at place 4 reads as place and score alone.
  session.HighScores[0] = {entryName("Ana"), 20000000};
  session.HighScores[3] = {entryName(""), 400000};
  Form2 table(session, LocaleFacts::ptBR());
  whileShown(table, [&](DialogView& view) {
    const auto tree = walk(&view);
    QAccessibleInterface* list = tree.at(view.widgetFor("Frame1"));
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), "Placar");
    std::vector<std::string> rows;
    for (int i = 0; i < list->childCount(); ++i) {
      QAccessibleInterface* row = list->child(i);
      EXPECT_EQ(row->role(), QAccessible::ListItem);
      // Each row's index must match its position, so a reader can say where it is in the list.
      EXPECT_EQ(list->indexOfChild(row), i);
      rows.push_back(row->text(QAccessible::Name).toStdString());
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"1º lugar: Ana, 20.000.000",
                                              "2º lugar: Karvelino, 5.000.000",
                                              "3º lugar: Karvelino, 1.000.000", "4º lugar: 400.000",
                                              "5º lugar: Karvelino, 100.000"}));
    // Nothing else in the window says a score.
    int saying = 0;
    // Only the fifth row's name contains "100.000", so the score is said once, not also by a
    // separate label.
    for (const auto& [object, iface] : tree)
      saying += iface->text(QAccessible::Name).contains("100.000");
    EXPECT_EQ(saying, 1);
  });
}

}  // namespace
}  // namespace vendoria
