// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QApplication>
#include <QRadioButton>
#include <map>

#include "core/windows/form1_layout.h"
#include "core/windows/form3.h"
#include "qt/dialog_view_fixture.h"
#include "qt/form1_view_fixture.h"

namespace vendoria {
namespace {

// Every interface under `root`, by the object it stands for.
std::map<QObject*, QAccessibleInterface*> walk(QObject* root) {
  std::map<QObject*, QAccessibleInterface*> found;
  std::vector<QAccessibleInterface*> open{QAccessible::queryAccessibleInterface(root)};
  while (!open.empty()) {
    QAccessibleInterface* iface = open.back();
    open.pop_back();
    if (!iface || found.count(iface->object())) continue;
    found[iface->object()] = iface;
    for (int i = 0; i < iface->childCount(); ++i) open.push_back(iface->child(i));
  }
  return found;
}

// A screen reader walking the main window meets a name on every control, frame and picture,
// the figures with what they count, the price fields by their captions, and the report's lines.
TEST_F(Form1ViewTest, EveryControlReachesAScreenReaderWithAName) {
  form.load();
  view.show();
  const auto tree = walk(&view);
  const auto name = [&](std::string_view control) -> QString {
    QWidget* w = view.widgetFor(control);
    const auto found = tree.find(w);
    if (found == tree.end()) {
      ADD_FAILURE() << control << " is not in the accessible tree";
      return {};
    }
    return found->second->text(QAccessible::Name);
  };
  for (Control* control : form.controls()) {
    if (!view.widgetFor(control->name())) continue;  // never drawn
    EXPECT_FALSE(name(control->name()).isEmpty()) << control->name();
  }
  for (const auto& frame : form1_layout::kFrames)
    EXPECT_EQ(name(frame.name).toStdString(), frame.caption);

  EXPECT_EQ(name("Text1"), "Preço/Copo");
  EXPECT_EQ(name("Text2"), "Preço/Unid.");
  EXPECT_EQ(name("Label8"), "Em caixa: 200,00");
  EXPECT_EQ(name("Label1(3)"), "Estoque de água mineral: 0 litros");
  EXPECT_EQ(name("Fig1"), "Açúcar");
  EXPECT_EQ(tree.at(view.widgetFor("Fig1"))->role(), QAccessible::Button);
  EXPECT_EQ(tree.at(view.widgetFor("Frame3"))->role(), QAccessible::Grouping);
  // A figure's name follows its figure.
  form.Label8.setCaption("12,34");
  EXPECT_EQ(name("Label8"), "Em caixa: 12,34");

  const QString report = tree.at(view.widgetFor("PicOutPut"))->text(QAccessible::Description);
  EXPECT_TRUE(report.contains("Copos feitos: 0")) << report.toStdString();
  EXPECT_TRUE(report.contains("Custo Total:")) << report.toStdString();
  EXPECT_NE(tree.at(view.widgetFor("Image1(4)"))->text(QAccessible::Description), QString());
}

// The setup dialog's choices are two groups of radio buttons.
TEST(SetupAccessibility, ChoicesAreTwoGroupsOfRadioButtons) {
  GameSettings settings;
  ScriptedPlatform scripted;
  Form3 setup(settings, scripted, [] {});
  whileShown(setup, [](DialogView& view) {
    for (const auto& [group, name, count] :
         {std::tuple{"Periods", "Período do jogo", 3}, std::tuple{"Frame1", "Dificuldade", 2}}) {
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view.widgetFor(group));
      ASSERT_NE(iface, nullptr) << group;
      EXPECT_EQ(iface->role(), QAccessible::Grouping) << group;
      EXPECT_EQ(iface->text(QAccessible::Name), name);
      ASSERT_EQ(iface->childCount(), count) << group;
      for (int i = 0; i < count; ++i) {
        EXPECT_EQ(iface->child(i)->role(), QAccessible::RadioButton);
        EXPECT_FALSE(iface->child(i)->text(QAccessible::Name).isEmpty());
      }
    }
    EXPECT_TRUE(view.widgetFor("Label3")->toolTip().contains("sandbox"));
  });
}

}  // namespace
}  // namespace vendoria
