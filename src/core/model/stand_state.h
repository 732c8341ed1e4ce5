// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "core/model/currency.h"
#include "core/model/stand_facts.h"

namespace vendoria {

// The state of the stand, owned by the main window for the whole run; a new game resets it
// in place. The day number and the two selling prices are not here: they live only as the
// texts of the main window's controls.
struct StandState {
  Currency SugarPrice;
  Currency LemonPrice;
  Currency WaterPrice;
  Currency SnackPrice;
  Currency DailyWage;
  float SugarStock = 0;
  float LemonStock = 0;
  float WaterStock = 0;
  std::int32_t SnackStock = 0;
  Currency Cash;
  std::int16_t TemperatureForecast = 0;
  std::uint8_t RainChance = 0;
  std::uint8_t Employees = 0;
  std::int32_t CupsMade = 0;
  std::int16_t HoldBuySugar = 0;
  std::int16_t HoldBuyLemon = 0;
  std::int16_t HoldBuyWater = 0;
  std::int16_t HoldBuySnacks = 0;
  std::uint8_t HoldProduce = 0;
  std::uint8_t SugarShortageDays = 0;
  std::uint8_t LemonShortageDays = 0;
  std::uint8_t WaterShortageDays = 0;
  std::uint8_t SnackShortageDays = 0;
  Currency EventCupPrice;
};

// A hold marker reads 5 while its button is held down.
inline constexpr int kHeld = 5;

// The ingredient cost of one cup at the current prices.
inline double unitCupCost(const StandState& s) {
  return s.SugarPrice.toDouble() * StandFacts::SugarPerCup +
         s.LemonPrice.toDouble() * StandFacts::LemonsPerCup +
         s.WaterPrice.toDouble() * StandFacts::WaterPerCup;
}

// A supply's supplier price.
inline Currency& priceOf(StandState& s, Supply supply) {
  switch (supply) {
    case Supply::Sugar:
      return s.SugarPrice;
    case Supply::Lemon:
      return s.LemonPrice;
    case Supply::Water:
      return s.WaterPrice;
    case Supply::Snacks:
      break;
  }
  return s.SnackPrice;
}
inline Currency priceOf(const StandState& s, Supply supply) {
  return priceOf(const_cast<StandState&>(s), supply);
}

// The days left of a supply's shortage.
inline std::uint8_t& shortageDaysOf(StandState& s, Supply supply) {
  switch (supply) {
    case Supply::Sugar:
      return s.SugarShortageDays;
    case Supply::Lemon:
      return s.LemonShortageDays;
    case Supply::Water:
      return s.WaterShortageDays;
    case Supply::Snacks:
      break;
  }
  return s.SnackShortageDays;
}

// Whether the player holds down a supply's picture (kHeld) or not (0).
inline std::int16_t& holdOf(StandState& s, Supply supply) {
  switch (supply) {
    case Supply::Sugar:
      return s.HoldBuySugar;
    case Supply::Lemon:
      return s.HoldBuyLemon;
    case Supply::Water:
      return s.HoldBuyWater;
    case Supply::Snacks:
      break;
  }
  return s.HoldBuySnacks;
}

}  // namespace vendoria
