// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/prices.h"

#include <string>

#include "core/model/stand_facts.h"
#include "core/windows/form1_displays.h"

namespace vendoria {
namespace {

using StandFacts::CupPriceWarning;
using StandFacts::DefaultCupPrice;
using StandFacts::HighestCupPrice;
using StandFacts::LowestCupPrice;

// The cup price as the check sees it. A text too large for an amount is still a number, one
// above every limit, so it is treated like a price above the highest.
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
  const ParsedAmount parsed = cupPriceShown(form);
  return {parsed.status, parsed.value};
}

}  // namespace

void EvenToPrivaDo(Form1& form) {
  StandState& s = form.State;
  if (form.random.draw(32) != 1) return;
  const float margin = static_cast<float>(form.random.draw(StandFacts::EventMarginSpread)) / 100.0f;
  s.EventCupPrice =
      Currency::fromDouble(unitCupCost(s) + StandFacts::EventCupBonus.toDouble() + margin);
  if (s.WaterShortageDays > 0) s.EventCupPrice += StandFacts::ShortWaterSurcharge;
  const std::string price = "Ele paga " + formatCurrency(s.EventCupPrice, form.locale) +
                            " por copo e comprará toda a limonada que você puder produzir.";
  form.platform.showMessage(
      joinLines({"Um grande evento privado irá ocorrer.",
                 "O organizador pergunta se você poderá prover limonada para o evento.", price,
                 "Se estiver interessado marque a opção \"Evento privado\" para o contrato."}),
      MessageStyle::Information);
  offerPrivateEvent(form);
}

void privateEventClick(Form1& form) {
  if (privateEventTicked(form)) showCupPrice(form, form.State.EventCupPrice);
}

// Every write of the cup price below runs this check again, nested, for the new text.
void checkCupPrice(Form1& form) {
  const Currency eventPrice = form.State.EventCupPrice;  // no step below changes it
  if (!readCupPrice(form).isNumber()) showCupPrice(form, DefaultCupPrice);

  if (privateEventAccepted(form) && !readCupPrice(form).equals(eventPrice)) {
    showCupPrice(form, eventPrice);
    return;
  }
  // A locked price outside the limits stands: replacing it would only bring the lock back and
  // the two rewrites would chase each other without end.
  if (privateEventAccepted(form)) {
    const CupPriceReading locked = readCupPrice(form);
    if (locked.above(HighestCupPrice) || locked.below(LowestCupPrice)) return;
  }

  if (readCupPrice(form).above(HighestCupPrice)) {
    showCupPrice(form, DefaultCupPrice);
    form.platform.beep();
  }
  if (readCupPrice(form).below(LowestCupPrice)) {
    showCupPrice(form, DefaultCupPrice);
    form.platform.beep();
  }
  if (readCupPrice(form).above(CupPriceWarning)) {
    form.platform.showMessage(joinLines({"O preço que você cobra é muito alto!",
                                         "Reduza os preços ou não venderá nada."}),
                              MessageStyle::Exclamation);
  }
}

}  // namespace vendoria
