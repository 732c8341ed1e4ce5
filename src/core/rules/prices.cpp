// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/prices.h"

#include <string>

#include "core/model/number_text.h"
#include "core/windows/form1.h"

namespace vendoria {
namespace {

const Currency kDefaultCupPrice = CupPrice::Default;
const Currency kHighestCupPrice = CupPrice::Highest;
const Currency kLowestCupPrice = CupPrice::Lowest;
const Currency kWarnAbove = CupPrice::WarnAbove;
const Currency kShortWaterSurcharge = Currency::cents(8);

std::string moneyText(const Form1& form, Currency amount) {
  return formatPattern(amount, Pattern::Money, form.locale);
}

// The cup price as the check sees it. A text too large for an amount is still a number, one
// above every limit, so it is treated like a price above 5.
struct CupPriceReading {
  ParseStatus status;
  Currency value;

  bool isNumber() const { return status != ParseStatus::NotANumber; }
  bool equals(Currency amount) const { return status == ParseStatus::Ok && value == amount; }
  bool above(Currency limit) const {
    return status == ParseStatus::OutOfRange || (status == ParseStatus::Ok && value > limit);
  }
  bool below(Currency limit) const { return status == ParseStatus::Ok && value < limit; }
};

CupPriceReading readCupPrice(const Form1& form) {
  const ParsedAmount parsed = parseAmount(form.Text1.text(), form.locale);
  return {parsed.status, parsed.value};
}

bool contractAccepted(const Form1& form) {
  return form.Check1.visible() && form.Check1.checked();
}

}  // namespace

void EvenToPrivaDo(Form1& form) {
  StandState& s = form.State;
  if (form.random.draw(32) != 1) return;
  const float margin = static_cast<float>(form.random.draw(15)) / 100.0f;
  s.EventCupPrice =
      Currency::fromDouble(s.SugarPrice.toDouble() * 0.025 + s.LemonPrice.toDouble() * 0.08 +
                           s.WaterPrice.toDouble() * 0.1 + 0.02 + margin);
  if (s.WaterShortageDays > 0) s.EventCupPrice += kShortWaterSurcharge;
  const std::string price = "Ele paga " + formatCurrency(s.EventCupPrice, form.locale) +
                            " por copo e comprará toda a limonada que você puder produzir.";
  form.platform.showMessage(
      joinLines({"Um grande evento privado irá ocorrer.",
                 "O organizador pergunta se você poderá prover limonada para o evento.", price,
                 "Se estiver interessado marque a opção \"Evento privado\" para o contrato."}),
      MessageStyle::Information);
  form.Check1.setVisible(true);
  form.Check1.setChecked(false);
}

void privateEventClick(Form1& form) {
  if (form.Check1.checked()) form.Text1.setText(moneyText(form, form.State.EventCupPrice));
}

// Every write into Text1 below runs this check again, nested, for the new text.
void checkCupPrice(Form1& form) {
  const Currency eventPrice = form.State.EventCupPrice;  // no step below changes it
  if (!readCupPrice(form).isNumber()) form.Text1.setText(moneyText(form, kDefaultCupPrice));

  if (contractAccepted(form) && !readCupPrice(form).equals(eventPrice)) {
    form.Text1.setText(moneyText(form, eventPrice));
    return;
  }
  // A locked price outside the limits stands: replacing it would only bring the lock back and
  // the two rewrites would chase each other without end.
  if (contractAccepted(form)) {
    const CupPriceReading locked = readCupPrice(form);
    if (locked.above(kHighestCupPrice) || locked.below(kLowestCupPrice)) return;
  }

  if (readCupPrice(form).above(kHighestCupPrice)) {
    form.Text1.setText(moneyText(form, kDefaultCupPrice));
    form.platform.beep();
  }
  if (readCupPrice(form).below(kLowestCupPrice)) {
    form.Text1.setText(moneyText(form, kDefaultCupPrice));
    form.platform.beep();
  }
  if (readCupPrice(form).above(kWarnAbove)) {
    form.platform.showMessage(joinLines({"O preço que você cobra é muito alto!",
                                         "Reduza os preços ou não venderá nada."}),
                              MessageStyle::Exclamation);
  }
}

}  // namespace vendoria
