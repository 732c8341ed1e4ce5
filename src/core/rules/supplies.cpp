// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/supplies.h"

#include <string>

#include "core/model/stand_facts.h"
#include "core/windows/form1_displays.h"

namespace vendoria {
namespace {

// Everything that differs between the four supply lines.
struct SupplyLine {
  // Snacks set only units; the other supplies set only stock. The unused pointer stays null.
  float* stock;         // sugar, lemons, water
  std::int32_t* units;  // snacks
  // This and hold are references into the stand's state, so writes through a copy of the line
  // still reach the state.
  std::uint8_t& shortageDays;
  std::int16_t& hold;
  // The price of one portion: priceOf for sugar, lemons and water, and SnackPack times SnackPrice
  // for snacks.
  Currency portionCost;
  // 1 unit for sugar, lemons and water; SnackPack for snacks.
  float portion;  // of a button click or a hold tick
  const char* buttonShortage;
  const char* pictureShortage;
};

// The returned line points and refers into stand.State, so it must not outlive that state.
SupplyLine lineOf(Stand& stand, Supply supply) {
  StandState& s = stand.State;
  SupplyLine line{
      nullptr, nullptr, shortageDaysOf(s, supply), holdOf(s, supply), priceOf(s, supply), 1,
      nullptr, nullptr};
  switch (supply) {
    case Supply::Sugar:
      line.buttonShortage = "O suprimento de açúcar estará normalizado em ";
      line.stock = &s.SugarStock;
      break;
    case Supply::Lemon:
      line.buttonShortage = "O suprimento de limão estará normalizado em ";
      line.stock = &s.LemonStock;
      break;
    case Supply::Water:
      line.buttonShortage = "O suprimento de água estará normalizado em ";
      line.stock = &s.WaterStock;
      break;
    case Supply::Snacks:
      // Snacks come only in hundreds, and the picture words a shortage its own way.
      line.units = &s.SnackStock;
      line.portionCost = s.SnackPrice * StandFacts::SnackPack;
      line.portion = StandFacts::SnackPack;
      line.buttonShortage = "O suprimento de salgadinhos estará normalizado em ";
      line.pictureShortage = "Teremos salgadinhos novamente em ";
      return line;
  }
  line.pictureShortage = line.buttonShortage;
  return line;
}

std::string shortageText(const char* prefix, std::uint8_t days) {
  return prefix + plainWhole(days) + " dias.";
}

// Adds `amount` to the line's stock and shows it; sugar and lemons with `pattern`.
void addToStock(Stand& stand, Supply supply, const SupplyLine& line, float amount,
                std::string_view pattern) {
  // Snack amounts are truncated to whole units before they are added.
  if (line.units)
    *line.units += static_cast<std::int32_t>(amount);
  else
    *line.stock += amount;
  showStock(stand, supply, pattern);
}

// Cash is not checked here; every caller compares it with the cost first.
void pay(Stand& stand, Currency cost) {
  stand.State.Cash -= cost;
  showCash(stand);
}

void buyOne(Stand& stand, Supply supply, const SupplyLine& line) {
  addToStock(stand, supply, line, line.portion, Pattern::StockShort);
  pay(stand, line.portionCost);
}

}  // namespace

// A shortage is reported first, with a notice and a beep; short cash gets only a beep. Cash equal
// to the cost is enough.
void buyPortion(Stand& stand, Supply supply) {
  const SupplyLine line = lineOf(stand, supply);
  if (line.shortageDays != 0) {
    showNotice(stand, shortageText(line.buttonShortage, line.shortageDays));
    stand.platform.beep();
    return;
  }
  if (stand.State.Cash < line.portionCost) {
    stand.platform.beep();
    return;
  }
  buyOne(stand, supply, line);
}

// Only indices 1 to 3 pass, so snacks never come in bulk. The lot costs portionCost times
// bulkLotSize of the supply.
void buyBulkLot(Stand& stand, int index) {
  if (index < 1 || index > 3) return;
  const auto supply = static_cast<Supply>(index);
  const SupplyLine line = lineOf(stand, supply);
  const int lot = StandFacts::bulkLotSize(supply);
  const Currency cost = line.portionCost * lot;
  // Bulk lots are refused without any sign.
  if (line.shortageDays != 0 || stand.State.Cash < cost) return;
  addToStock(stand, supply, line, static_cast<float>(lot), Pattern::StockBulk);
  pay(stand, cost);
}

// During a shortage the hold is left as it was, and the notice and a beep are given instead.
void pressSupplyPicture(Stand& stand, Supply supply) {
  const SupplyLine line = lineOf(stand, supply);
  if (line.shortageDays == 0) {
    line.hold = kHeld;
    return;
  }
  showNotice(stand, shortageText(line.pictureShortage, line.shortageDays));
  stand.platform.beep();
}

// The hold is cleared even during a shortage, so no hold outlives the button.
void releaseSupplyPicture(Stand& stand, Supply supply) {
  lineOf(stand, supply).hold = 0;
}

// The supplies are tried in the order sugar, lemon, water, snacks. If sugar and snacks are held
// and cash covers only sugar, sugar is bought, then snacks are refused and their hold is cleared.
// The tick ends with false, and the sugar already bought stays bought.
bool heldPurchases(Stand& stand) {
  for (const Supply supply : {Supply::Sugar, Supply::Lemon, Supply::Water, Supply::Snacks}) {
    const SupplyLine line = lineOf(stand, supply);
    if (line.hold != kHeld) continue;
    // A shortage that begins while a picture is held also ends that hold here.
    if (line.shortageDays != 0 || stand.State.Cash < line.portionCost) {
      stand.platform.beep();
      line.hold = 0;
      return false;
    }
    buyOne(stand, supply, line);
  }
  return true;
}

}  // namespace vendoria
