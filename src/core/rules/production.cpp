// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/production.h"

#include <algorithm>

#include "core/model/rounding.h"
#include "core/model/stand_facts.h"
#include "core/windows/form1_displays.h"

namespace vendoria {
namespace {

using namespace StandFacts;

double dailyCapacity(const StandState& s) {
  return s.Employees * CupsPerDayPerEmployee + CupsPerDayAlone;
}

struct RefusalTexts {
  const char* sugar;
  const char* water;
  const char* lemons;
  const char* capacity;
};

constexpr RefusalTexts kClickTexts{
    "Você não tem açúcar para produzir mais.", "Você não tem água para produzir mais.",
    "Você não tem limões para produzir mais.", "Você não tem capacidade para produzir mais."};
constexpr RefusalTexts kHeldTexts{
    "Não há açúcar para produzir mais.", "Não há água para produzir mais.",
    "Não há limão para produzir mais.", "Não temos capacidade para produzir mais."};

// The text of the first check that stops a batch, or null when a batch can be made. The stocks
// are compared in double precision; a lemon stock holding the float nearest 0.8 passes.
const char* refusal(const StandState& s, const RefusalTexts& texts) {
  if (static_cast<double>(s.SugarStock) < SugarPerBatch) return texts.sugar;
  if (static_cast<double>(s.WaterStock) < WaterPerBatch) return texts.water;
  if (static_cast<double>(s.LemonStock) < LemonsPerBatch) return texts.lemons;
  if ((static_cast<double>(s.CupsMade) + CupsPerBatch) / dailyCapacity(s) > 1)
    return texts.capacity;
  return nullptr;
}

// Takes `batches` batches of ingredients out of stock, each difference computed in double
// precision and stored back as a float, and shows the stocks and the cups.
void useIngredients(Stand& stand, double batches, std::string_view pattern) {
  StandState& s = stand.State;
  s.SugarStock = single(static_cast<double>(s.SugarStock) - batches * SugarPerBatch);
  showStock(stand, Supply::Sugar, pattern);
  s.LemonStock = single(static_cast<double>(s.LemonStock) - batches * LemonsPerBatch);
  showStock(stand, Supply::Lemon, pattern);
  s.WaterStock = single(static_cast<double>(s.WaterStock) - batches * WaterPerBatch);
  showStock(stand, Supply::Water);
  showCups(stand);
}

// The cups the stock in hand allows, capped by the day's capacity and rounded down to tens.
double maximumCups(const StandState& s) {
  const double sugarCups = Int(static_cast<double>(s.SugarStock) / SugarPerCup);
  const double lemonCups = Int(static_cast<double>(s.LemonStock) / LemonsPerCup);
  const double waterCups = Int(static_cast<double>(s.WaterStock) / WaterPerCup);
  double most = std::min({sugarCups, lemonCups, waterCups});
  if (dailyCapacity(s) < most) most = dailyCapacity(s);
  return Int(most / CupsPerBatch) * CupsPerBatch;
}

}  // namespace

void produceBatch(Stand& stand) {
  if (const char* text = refusal(stand.State, kClickTexts)) {
    stand.platform.showMessage(text, MessageStyle::Exclamation);
    return;
  }
  stand.State.CupsMade += CupsPerBatch;
  useIngredients(stand, 1, Pattern::StockShort);
}

bool heldProduction(Stand& stand) {
  StandState& s = stand.State;
  if (s.HoldProduce != kHeld) return true;
  if (const char* text = refusal(s, kHeldTexts)) {
    stand.platform.showMessage(text, MessageStyle::Exclamation);
    s.HoldProduce = 0;
    return false;
  }
  s.CupsMade += CupsPerBatch;
  useIngredients(stand, 1, Pattern::StockTwo);
  return true;
}

void refreshMaxProduction(Stand& stand) {
  showMaxProduction(stand, maximumCups(stand.State));
}

void produceUpToMaximum(Stand& stand) {
  StandState& s = stand.State;
  const double most = maxProductionShown(stand);
  const double shown = cupsShown(stand);
  if (!(most > shown)) return;
  // The figure is refreshed by every tick. One that has not yet caught up with the day just
  // played must not take more ingredients than the stock still holds.
  const std::int32_t added = toInt32(std::min(most - shown, maximumCups(s)));
  s.CupsMade += added;
  useIngredients(stand, Int(added / static_cast<double>(CupsPerBatch)), Pattern::StockShort);
}

}  // namespace vendoria
