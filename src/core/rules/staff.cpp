// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/staff.h"

#include <algorithm>
#include <string>

#include "core/model/message_amounts.h"
#include "core/windows/form1_displays.h"

namespace vendoria {
namespace {

using namespace StandFacts;

bool answeredYes(int answer) {
  return std::to_string(answer) == "6";
}

}  // namespace

void hireEmployee(Form1& form) {
  StandState& s = form.State;
  if (dayShown(form) > LastHiringDay) {
    form.platform.showMessage("Você não tem dinheiro para contratar novos empregados.",
                              MessageStyle::Information);
    return;
  }
  if (s.Cash < HiringCost) {
    form.platform.showMessage(joinLines({"Sem dinheiro para isso.", "Desculpe."}),
                              MessageStyle::Information);
    return;
  }
  if (s.Employees >= MostEmployees) {
    form.platform.showMessage(
        "Sua banca só pode ter até " + plainWhole(MostEmployees) + " empregados.",
        MessageStyle::Information);
    return;
  }
  const int answer = form.platform.showMessage(
      joinLines({"Contratar um novo empregado custa",
                 wholeDollars(HiringCost) + ". Quer contratar mesmo assim?"}),
      MessageStyle::YesNoExclamation);
  if (!answeredYes(answer)) return;
  s.Cash -= HiringCost;
  ++s.Employees;
  showStaff(form);
  showCash(form);
}

void fireEmployee(Form1& form) {
  StandState& s = form.State;
  if (s.Employees == 0) {
    form.platform.showMessage("Você não tem empregados para demitir!", MessageStyle::Exclamation);
    return;
  }
  const int answer =
      form.platform.showMessage(joinLines({"Você deseja mandar embora um empregado?",
                                           "Isso custará " + wholeDollars(FiringCost) + "."}),
                                MessageStyle::YesNoQuestion);
  if (!answeredYes(answer)) return;
  // Cash may go below 0 here; the next settlement decides on bankruptcy.
  --s.Employees;
  s.Cash -= FiringCost;
  showStaff(form);
  showCash(form);
}

void DemiSSaoVolunTaria(Form1& form) {
  StandState& s = form.State;
  if (s.Employees == 0 || !(s.Cash < ResignBelowPerEmployee * s.Employees)) return;
  // Each whole CashThatKeepsOne in hand keeps one employee.
  const std::int64_t wholes = s.Cash.ticks() < 0 ? 0 : s.Cash.ticks() / CashThatKeepsOne.ticks();
  const int stay = static_cast<int>(std::min<std::int64_t>(wholes, s.Employees));
  const int resign = s.Employees - stay;
  form.platform.showMessage(
      joinLines({"Desculpe, mas " + plainWhole(resign) + " dos funcionários se demitiram.",
                 "Talvez isto lhe seja bom, por reduzir despesas."}),
      MessageStyle::Exclamation);
  s.Employees = static_cast<std::uint8_t>(stay);
  showStaff(form);
}

}  // namespace vendoria
