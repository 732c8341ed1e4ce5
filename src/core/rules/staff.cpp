// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/staff.h"

#include <algorithm>
#include <string>

#include "core/model/number_text.h"
#include "core/windows/form1.h"

namespace vendoria {
namespace {

constexpr int kMostEmployees = Staff::MostEmployees;
constexpr int kLastHiringDay = Staff::LastHiringDay;
const Currency kHiringCost = Staff::HiringCost;
const Currency kFiringCost = Staff::FiringCost;
const Currency kResignBelowPerEmployee = Currency::whole(100);
const Currency kCashThatKeepsOne = Currency::whole(500);

// The staff picture and the payroll follow the number of employees.
void showStaff(Form1& form) {
  const StandState& s = form.State;
  form.Image1[4].copyPictureFrom(form.Image2[s.Employees]);
  form.Label5.setCaption(formatPattern(s.DailyWage * s.Employees, Pattern::Money, form.locale));
}

void showCash(Form1& form) {
  form.Label8.setCaption(formatPattern(form.State.Cash, Pattern::Money, form.locale));
}

bool answeredYes(int answer) {
  return std::to_string(answer) == "6";
}

}  // namespace

void hireEmployee(Form1& form) {
  StandState& s = form.State;
  if (leadingNumber(form.TiPo[16].caption()) > kLastHiringDay) {
    form.platform.showMessage("Você não tem dinheiro para contratar novos empregados.",
                              MessageStyle::Information);
    return;
  }
  if (s.Cash < kHiringCost) {
    form.platform.showMessage(joinLines({"Sem dinheiro para isso.", "Desculpe."}),
                              MessageStyle::Information);
    return;
  }
  if (s.Employees >= kMostEmployees) {
    form.platform.showMessage("Sua banca só pode ter até 5 empregados.", MessageStyle::Information);
    return;
  }
  const int answer = form.platform.showMessage(
      joinLines({"Contratar um novo empregado custa", "$ 150. Quer contratar mesmo assim?"}),
      MessageStyle::YesNoExclamation);
  if (!answeredYes(answer)) return;
  s.Cash -= kHiringCost;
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
  const int answer = form.platform.showMessage(
      joinLines({"Você deseja mandar embora um empregado?", "Isso custará $ 300."}),
      MessageStyle::YesNoQuestion);
  if (!answeredYes(answer)) return;
  // Cash may go below 0 here; the next settlement decides on bankruptcy.
  --s.Employees;
  s.Cash -= kFiringCost;
  showStaff(form);
  showCash(form);
}

void DemiSSaoVolunTaria(Form1& form) {
  StandState& s = form.State;
  if (s.Employees == 0 || !(s.Cash < kResignBelowPerEmployee * s.Employees)) return;
  // Each whole 500 in hand keeps one employee; below 100 each, that is nobody.
  const std::int64_t wholes = s.Cash.ticks() < 0 ? 0 : s.Cash.ticks() / kCashThatKeepsOne.ticks();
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
