// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/windows/form1_actions.h"

#include "core/windows/supply_words.h"

namespace vendoria {

std::vector<WindowAction> form1Actions() {
  std::vector<WindowAction> actions{
      {kGuideAction, "Como jogar", "F1", ""},
      {kHistoryAction, "Histórico do período", "F2", ""},
      {kSoundAction, "Som", "F3", ""},
      {"hire", "Contratar empregado", "Ctrl+E", "Image1(4)", true},
      {"fire", "Demitir empregado", "Ctrl+D", "Label5"},
  };
  // There is one action for each supply that has a bulk lot; the supply's number i names the
  // action, its Ctrl+i shortcut and the Label1(i) control, the same index the stock figures use.
  for (const SupplyWords& s : kSupplyWords) {
    if (!hasBulkLot(s.supply)) continue;
    const std::string i = std::to_string(static_cast<int>(s.supply));
    actions.push_back({"lot" + i,
                       "Lote de " + std::string(s.shortWhat) + " (" +
                           std::to_string(StandFacts::bulkLotSize(s.supply)) + " " +
                           std::string(s.unit) + ")",
                       "Ctrl+" + i, "Label1(" + i + ")"});
  }
  // Comes last in the menu, after every lot action.
  actions.push_back({"maximum", "Produzir até o máximo", "Ctrl+M", "Label3"});
  return actions;
}

}  // namespace vendoria
