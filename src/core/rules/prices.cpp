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

CupPriceReading readCupPrice(const Stand& stand) {
  const ParsedAmount parsed = cupPriceShown(stand);
  return {parsed.status, parsed.value};
}

}  // namespace

void EvenToPrivaDo(Stand& stand) {
  StandState& s = stand.State;
  if (stand.random.draw(32) != 1) return;
  const float margin =
      static_cast<float>(stand.random.draw(StandFacts::EventMarginSpread)) / 100.0f;
  s.EventCupPrice =
      Currency::fromDouble(unitCupCost(s) + StandFacts::EventCupBonus.toDouble() + margin);
  if (s.WaterShortageDays > 0) s.EventCupPrice += StandFacts::ShortWaterSurcharge;
  const std::string price = "Ele paga " + formatCurrency(s.EventCupPrice, stand.locale) +
                            " por copo e comprará toda a limonada que você puder produzir.";
  stand.platform.showMessage(
      joinLines({"Um grande evento privado irá ocorrer.",
                 "O organizador pergunta se você poderá prover limonada para o evento.", price,
                 "Se estiver interessado marque a opção \"Evento privado\" para o contrato."}),
      MessageStyle::Information);
  offerPrivateEvent(stand);
}

void privateEventClick(Stand& stand) {
  if (privateEventTicked(stand)) showCupPrice(stand, stand.State.EventCupPrice);
}

// Every write of the cup price below runs this check again, nested, for the new text.
void checkCupPrice(Stand& stand) {
  const Currency eventPrice = stand.State.EventCupPrice;  // no step below changes it
  if (!readCupPrice(stand).isNumber()) showCupPrice(stand, DefaultCupPrice);

  if (privateEventAccepted(stand) && !readCupPrice(stand).equals(eventPrice)) {
    showCupPrice(stand, eventPrice);
    return;
  }
  // A locked price outside the limits stands: replacing it would only bring the lock back and
  // the two rewrites would chase each other without end.
  if (privateEventAccepted(stand)) {
    const CupPriceReading locked = readCupPrice(stand);
    if (locked.above(HighestCupPrice) || locked.below(LowestCupPrice)) return;
  }

  if (readCupPrice(stand).above(HighestCupPrice)) {
    showCupPrice(stand, DefaultCupPrice);
    stand.platform.beep();
  }
  if (readCupPrice(stand).below(LowestCupPrice)) {
    showCupPrice(stand, DefaultCupPrice);
    stand.platform.beep();
  }
  if (readCupPrice(stand).above(CupPriceWarning)) {
    stand.platform.showMessage(joinLines({"O preço que você cobra é muito alto!",
                                          "Reduza os preços ou não venderá nada."}),
                               MessageStyle::Exclamation);
  }
}

}  // namespace vendoria
