// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/staff.h"

#include <algorithm>
#include <string>

#include "core/model/message_amounts.h"
#include "core/windows/form1_displays.h"

namespace vendoria {
using namespace StandFacts;

// The checks run in this order: day past LastHiringDay, cash short, staff full. The first that
// fails shows its message, and nothing changes. The player is asked only once all three pass.
void hireEmployee(Stand& stand) {
  StandState& s = stand.State;
  if (dayShown(stand) > LastHiringDay) {
    stand.platform.showMessage("Você não tem dinheiro para contratar novos empregados.",
                               MessageStyle::Information);
    return;
  }
  // Cash exactly equal to HiringCost is enough and leaves 0.
  if (s.Cash < HiringCost) {
    stand.platform.showMessage(joinLines({"Sem dinheiro para isso.", "Desculpe."}),
                               MessageStyle::Information);
    return;
  }
  if (s.Employees >= MostEmployees) {
    stand.platform.showMessage(
        "Sua banca só pode ter até " + plainWhole(MostEmployees) + " empregados.",
        MessageStyle::Information);
    return;
  }
  const int answer = stand.platform.showMessage(
      joinLines({"Contratar um novo empregado custa",
                 wholeDollars(HiringCost) + ". Quer contratar mesmo assim?"}),
      MessageStyle::YesNoExclamation);
  if (answer != Answer::Yes) return;
  // Cash and staff change only on a Yes answer.
  s.Cash -= HiringCost;
  ++s.Employees;
  showStaff(stand);
  showCash(stand);
}

// No cash check is made, so firing is possible with any balance.
void fireEmployee(Stand& stand) {
  StandState& s = stand.State;
  if (s.Employees == 0) {
    stand.platform.showMessage("Você não tem empregados para demitir!", MessageStyle::Exclamation);
    return;
  }
  const int answer =
      stand.platform.showMessage(joinLines({"Você deseja mandar embora um empregado?",
                                            "Isso custará " + wholeDollars(FiringCost) + "."}),
                                 MessageStyle::YesNoQuestion);
  if (answer != Answer::Yes) return;
  // Cash may go below 0 here; the next settlement decides on bankruptcy.
  --s.Employees;
  s.Cash -= FiringCost;
  showStaff(stand);
  showCash(stand);
}

// This runs only with staff and with cash below ResignBelowPerEmployee times their number. With 4
// employees and cash of 2.5 times CashThatKeepsOne, integer division gives 2 wholes, so 2 stay and
// 2 resign. Any negative cash counts as 0 wholes, and everyone resigns.
void DemiSSaoVolunTaria(Stand& stand) {
  StandState& s = stand.State;
  if (s.Employees == 0 || !(s.Cash < ResignBelowPerEmployee * s.Employees)) return;
  // Each whole CashThatKeepsOne in hand keeps one employee.
  const std::int64_t wholes = s.Cash.ticks() < 0 ? 0 : s.Cash.ticks() / CashThatKeepsOne.ticks();
  // Capping at the current staff keeps the resignation count from going negative when cash covers
  // more than everyone.
  const int stay = static_cast<int>(std::min<std::int64_t>(wholes, s.Employees));
  const int resign = s.Employees - stay;
  stand.platform.showMessage(
      joinLines({"Desculpe, mas " + plainWhole(resign) + " dos funcionários se demitiram.",
                 "Talvez isto lhe seja bom, por reduzir despesas."}),
      MessageStyle::Exclamation);
  s.Employees = static_cast<std::uint8_t>(stay);
  showStaff(stand);
}

}  // namespace vendoria
