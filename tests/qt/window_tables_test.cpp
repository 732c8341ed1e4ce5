// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QKeySequence>
#include <functional>
#include <string>

#include "core/platform/scripted_platform.h"
#include "core/windows/dialog_hints.h"
#include "core/windows/form1_actions.h"
#include "core/windows/form1_hints.h"
#include "core/windows/form1_layout.h"
#include "core/windows/form2.h"
#include "core/windows/form2_layout.h"
#include "core/windows/form3.h"
#include "core/windows/form3_layout.h"
#include "core/windows/frm_about.h"
#include "core/windows/frm_about_layout.h"
#include "core/windows/marcador.h"
#include "core/windows/marcador_layout.h"
#include "qt/dialog_view_fixture.h"
#include "qt/form1_view_fixture.h"

namespace vendoria {
namespace {

using Lookup = std::function<QWidget*(std::string_view)>;

// The next widget Tab reaches after `from`.
QWidget* nextTabStop(QWidget* from) {
  // Follows the focus chain, skipping widgets that Tab cannot reach; if the chain loops back, from
  // itself is returned.
  for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain())
    if (w->focusPolicy() & Qt::TabFocus) return w;
  return from;
}

// What the table says lies on top does (of two siblings, the later child is drawn over the
// earlier), and Tab goes the table's way.
void expectDrawnAsDesigned(const WindowLayout& layout, const Lookup& widgetFor) {
  // The stacking list runs from top to bottom; when it is empty, the control table's order stands
  // in for it.
  std::vector<std::string_view> topFirst(layout.stacking.begin(), layout.stacking.end());
  if (topFirst.empty())
    for (const ControlPlace& row : layout.controls) topFirst.push_back(row.name);
  for (std::size_t i = 0; i + 1 < topFirst.size(); ++i) {
    QWidget* upper = widgetFor(topFirst[i]);
    QWidget* lower = widgetFor(topFirst[i + 1]);
    ASSERT_TRUE(upper && lower) << topFirst[i] << " " << topFirst[i + 1];
    // Only siblings have a drawing order to compare, so pairs under different parents are skipped.
    if (upper->parentWidget() != lower->parentWidget()) continue;
    const QObjectList& siblings = upper->parentWidget()->children();
    // A later child is drawn over an earlier one, so the upper widget must have the larger index.
    EXPECT_GT(siblings.indexOf(upper), siblings.indexOf(lower))
        << layout.name << ": " << topFirst[i] << " over " << topFirst[i + 1];
  }
  // Each tabOrder entry must reach the next one in a single Tab.
  for (std::size_t i = 0; i + 1 < layout.tabOrder.size(); ++i) {
    EXPECT_EQ(nextTabStop(widgetFor(layout.tabOrder[i])), widgetFor(layout.tabOrder[i + 1]))
        << layout.name << ": Tab from " << layout.tabOrder[i];
  }
}

TEST_F(Form1ViewTest, TheMainWindowIsDrawnAsItsTableSays) {
  expectDrawnAsDesigned(form1_layout::kWindow,
                        [this](std::string_view name) { return view.widgetFor(name); });
}

// Every hint reaches a widget; a tip that names a shortcut names the one of the action that
// clicks the same control, as the desktop writes it; the tips read as before the tables.
TEST_F(Form1ViewTest, HintsReachTheirWidgetsAndNameTheirActionsShortcuts) {
  // Each hint's control must resolve to a widget of the view.
  for (const ControlHint& hint : form1Hints(form.locale))
    EXPECT_NE(view.widgetFor(hint.control), nullptr) << hint.control;
  for (const WindowAction& row : form1Actions()) {
    QAction* action = extras.action(QString::fromStdString(row.name));
    ASSERT_NE(action, nullptr) << row.name;
    // An action bound to no control has no tip to check.
    if (row.control.empty()) continue;
    // NativeText writes the key as the desktop shows it, e.g. "Ctrl+3", which must appear in
    // brackets in the control's tip.
    const QString key = action->shortcut().toString(QKeySequence::NativeText);
    EXPECT_TRUE(widget(row.control)->toolTip().contains(" (" + key + ")")) << row.control;
  }
  // No tip may still hold kShortcutMark; every mark must have been replaced.
  for (QWidget* w : view.findChildren<QWidget*>())
    EXPECT_FALSE(w->toolTip().contains(QString::fromUtf8(kShortcutMark.data())))
        << w->objectName().toStdString();

  // Exact texts: some end with the action's key in brackets, others name no key.
  const std::pair<const char*, const char*> tips[] = {
      {"Label1(3)",
       "Estoque de água mineral. Clique para comprar um lote de 250 litros de uma vez (Ctrl+3)."},
      {"Image1(4)",
       "Clique para contratar um empregado: custa $ 150 na hora e depois a diária. Cada "
       "empregado aumenta a produção em 5000 copos por dia. No máximo 5 empregados, e só até o "
       "dia 100 (Ctrl+E)."},
      {"Label3",
       "Copos prontos para vender hoje. Clique para produzir até a produção máxima (Ctrl+M). "
       "Copos não vendidos são jogados fora no fim do dia."},
      {"Command8",
       "Compra um pacote de 100 salgadinhos (100 vezes o preço da unidade) pelo preço do dia."},
      {"Text1",
       "Preço de venda de um copo. Abaixo de 0,05 ou acima de 5,00 ele volta a 0,50 com um "
       "bipe; acima de 1,50 o jogo avisa que está caro demais."},
      {"Command9",
       "Faz 10 copos de limonada com 0,25 kg de açúcar, 0,8 kg de limão e 1 litro de água. "
       "Segure com qualquer botão do mouse, ou segure a tecla + do teclado numérico, para "
       "produzir sem parar."},
  };
  for (const auto& [name, tip] : tips) EXPECT_EQ(widget(name)->toolTip().toStdString(), tip);
}

// Every figure of the main window, the weather's picture and the report explain themselves,
// quoting the rules' own numbers.
TEST_F(Form1ViewTest, EveryFigureHasATip) {
  int figures = 0;
  for (const ControlHint& hint : form1Hints(form.locale)) {
    // Only hints with the figure role are counted.
    if (hint.role != AccessRole::Figure) continue;
    ++figures;
    QWidget* shown = widget(hint.control);
    EXPECT_FALSE(shown->toolTip().isEmpty()) << hint.control;
    // The pointer resting on it reaches it, so the tip shows.
    EXPECT_EQ(view.childAt(shown->mapTo(&view, shown->rect().center())), shown) << hint.control;
  }
  // The main window's hints include exactly 16 figures.
  EXPECT_EQ(figures, 16);
  for (const char* name : {"Image5", "PicOutPut"})
    EXPECT_FALSE(widget(name)->toolTip().isEmpty()) << name;

  const std::pair<const char*, const char*> tips[] = {
      {"Label2",
       "Quantos copos o estoque permite fazer: o menor número que o açúcar (0,025 kg por copo), "
       "o limão (0,08 kg por copo) e a água (0,1 litro por copo) permitem, em dezenas, pois cada "
       "produção faz 10 copos. Nunca passa da capacidade do dia: 3000 copos sem empregados e "
       "mais 5000 por empregado. Mostra 0 quando falta ingrediente para 10 copos."},
      {"Label5",
       "A diária de todos os empregados, paga no fim de cada dia: começa em $ 50 por "
       "empregado, e as notícias do mercado podem aumentá-la em $ 5. Clique para demitir um "
       "empregado: custa $ 300 (Ctrl+D)."},
      {"Label6(2)",
       "Preço de hoje no fornecedor, por kg. As notícias do mercado podem subi-lo ou baixá-lo; "
       "abaixo de 0,15 ele não cai mais."},
  };
  for (const auto& [name, tip] : tips) EXPECT_EQ(widget(name)->toolTip().toStdString(), tip);
  // The report's tip holds a profit line that starts after a line feed.
  EXPECT_TRUE(widget("PicOutPut")->toolTip().contains("\nLucro: o lucro só da limonada"));
}

// Each dialog is drawn as its table says, and every hint of it reaches one of its widgets.
TEST(DialogTables, EachDialogIsDrawnAsItsTableSaysAndItsHintsReachIt) {
  ScriptedPlatform scripted;
  Session session;
  GameSettings settings;
  Form3 setup(settings, scripted, [] {});
  MarcaDor entry;
  Form2 table(session, LocaleFacts::ptBR());
  frmAbout about(scripted, LocaleFacts::ptBR());
  // Each dialog is paired with the layout table it is drawn from.
  const std::pair<Dialog*, const WindowLayout*> dialogs[] = {
      {&setup, &form3_layout::kWindow},
      {&entry, &marcador_layout::kWindow},
      {&table, &form2_layout::kWindow},
      {&about, &frm_about_layout::kWindow},
  };
  for (const auto& [dialog, layout] : dialogs) {
    // The checks run while the dialog's view is shown.
    whileShown(*dialog, [&](DialogView& view) {
      // The view's dialog name must match the table's name, so the table belongs to this dialog.
      EXPECT_EQ(view.dialog().name(), layout->name);
      expectDrawnAsDesigned(*layout,
                            [&view](std::string_view name) { return view.widgetFor(name); });
      for (const ControlHint& hint : dialogHints(dialog->name()))
        EXPECT_NE(view.widgetFor(hint.control), nullptr) << dialog->name() << " " << hint.control;
      // Only the about dialog has an image whose accessible name is checked.
      if (dialog == &about) {
        EXPECT_EQ(view.widgetFor("img1")->accessibleName(), "Ícone do Vendoria");
      }
    });
  }
}

}  // namespace
}  // namespace vendoria
