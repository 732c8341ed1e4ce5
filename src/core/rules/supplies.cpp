// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/supplies.h"

#include <string>

#include "core/model/stand_facts.h"
#include "core/windows/form1_displays.h"

namespace vendoria {
namespace {

// Everything that differs between the four supply lines.
struct SupplyLine {
  float* stock;         // sugar, lemons, water
  std::int32_t* units;  // snacks
  std::uint8_t& shortageDays;
  std::int16_t& hold;
  Currency portionCost;
  float portion;  // of a button click or a hold tick
  const char* buttonShortage;
  const char* pictureShortage;
};

SupplyLine ingredient(float& stock, std::uint8_t& shortageDays, std::int16_t& hold, Currency price,
                      const char* shortage) {
  return {&stock, nullptr, shortageDays, hold, price, 1, shortage, shortage};
}

SupplyLine lineOf(Form1& form, Supply supply) {
  StandState& s = form.State;
  switch (supply) {
    case Supply::Sugar:
      return ingredient(s.SugarStock, s.SugarShortageDays, s.HoldBuySugar, s.SugarPrice,
                        "O suprimento de açúcar estará normalizado em ");
    case Supply::Lemon:
      return ingredient(s.LemonStock, s.LemonShortageDays, s.HoldBuyLemon, s.LemonPrice,
                        "O suprimento de limão estará normalizado em ");
    case Supply::Water:
      return ingredient(s.WaterStock, s.WaterShortageDays, s.HoldBuyWater, s.WaterPrice,
                        "O suprimento de água estará normalizado em ");
    case Supply::Snacks:
      break;
  }
  // Snacks come only in hundreds, and the picture words a shortage its own way.
  return {nullptr,
          &s.SnackStock,
          s.SnackShortageDays,
          s.HoldBuySnacks,
          s.SnackPrice * StandFacts::SnackPack,
          StandFacts::SnackPack,
          "O suprimento de salgadinhos estará normalizado em ",
          "Teremos salgadinhos novamente em "};
}

std::string shortageText(const char* prefix, std::uint8_t days) {
  return prefix + plainWhole(days) + " dias.";
}

// Adds `amount` to the line's stock and shows it; sugar and lemons with `pattern`.
void addToStock(Form1& form, Supply supply, const SupplyLine& line, float amount,
                std::string_view pattern) {
  if (line.units)
    *line.units += static_cast<std::int32_t>(amount);
  else
    *line.stock += amount;
  showStock(form, supply, pattern);
}

void pay(Form1& form, Currency cost) {
  form.State.Cash -= cost;
  showCash(form);
}

void buyOne(Form1& form, Supply supply, const SupplyLine& line) {
  addToStock(form, supply, line, line.portion, Pattern::StockShort);
  pay(form, line.portionCost);
}

}  // namespace

void buyPortion(Form1& form, Supply supply) {
  const SupplyLine line = lineOf(form, supply);
  if (line.shortageDays != 0) {
    showNotice(form, shortageText(line.buttonShortage, line.shortageDays));
    form.platform.beep();
    return;
  }
  if (form.State.Cash < line.portionCost) {
    form.platform.beep();
    return;
  }
  buyOne(form, supply, line);
}

void buyBulkLot(Form1& form, int index) {
  if (index < 1 || index > 3) return;
  const auto supply = static_cast<Supply>(index);
  const SupplyLine line = lineOf(form, supply);
  const int lot = StandFacts::bulkLotSize(supply);
  const Currency cost = line.portionCost * lot;
  // Bulk lots are refused without any sign.
  if (line.shortageDays != 0 || form.State.Cash < cost) return;
  addToStock(form, supply, line, static_cast<float>(lot), Pattern::StockBulk);
  pay(form, cost);
}

void pressSupplyPicture(Form1& form, Supply supply) {
  const SupplyLine line = lineOf(form, supply);
  if (line.shortageDays == 0) {
    line.hold = kHeld;
    return;
  }
  showNotice(form, shortageText(line.pictureShortage, line.shortageDays));
  form.platform.beep();
}

void releaseSupplyPicture(Form1& form, Supply supply) {
  lineOf(form, supply).hold = 0;
}

bool heldPurchases(Form1& form) {
  for (const Supply supply : {Supply::Sugar, Supply::Lemon, Supply::Water, Supply::Snacks}) {
    const SupplyLine line = lineOf(form, supply);
    if (line.hold != kHeld) continue;
    if (line.shortageDays != 0 || form.State.Cash < line.portionCost) {
      form.platform.beep();
      line.hold = 0;
      return false;
    }
    buyOne(form, supply, line);
  }
  return true;
}

}  // namespace vendoria
