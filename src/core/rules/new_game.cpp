// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/new_game.h"

#include "core/model/game_settings.h"
#include "core/model/stand_facts.h"
#include "core/rules/day.h"
#include "core/windows/form1_displays.h"

namespace vendoria {
namespace {

// An opening supplier price: (draw + lowest) / 100 in single precision, which lands on whole
// cents once it is an amount.
Currency openingPrice(RandomSource& random, StandFacts::PriceDraw range) {
  const float price = static_cast<float>(random.draw(range.Spread) + range.LowestCents) / 100.0f;
  return Currency::fromDouble(price);
}

}  // namespace

void CaRReGa(Stand& stand) {
  StandState& s = stand.State;
  stand.random.reseed();
  stand.session.History.clear();

  showCupPrice(stand, StandFacts::OpeningCupPrice);
  showSnackPrice(stand, StandFacts::OpeningSnackPrice);
  s.Cash = stand.session.Settings.Difficulty == DifficultyLevel::Sandbox
               ? StandFacts::SandboxOpeningCash
               : StandFacts::OpeningCash;
  showCash(stand);

  s.SugarPrice = openingPrice(stand.random, StandFacts::OpeningSugarPrice);
  s.WaterPrice = openingPrice(stand.random, StandFacts::OpeningWaterPrice);
  s.LemonPrice = openingPrice(stand.random, StandFacts::OpeningLemonPrice);
  s.SnackPrice = openingPrice(stand.random, StandFacts::OpeningSnackSupplierPrice);

  s.SugarStock = s.LemonStock = s.WaterStock = 0.0f;
  s.SnackStock = 0;
  showEmptyStocks(stand);
  s.DailyWage = StandFacts::OpeningDailyWage;
  s.Employees = 0;
  s.SugarShortageDays = s.LemonShortageDays = s.WaterShortageDays = s.SnackShortageDays = 0;
  showStaff(stand);

  for (const Supply supply : {Supply::Sugar, Supply::Lemon, Supply::Water, Supply::Snacks})
    showSupplierPrice(stand, supply);

  s.TemperatureForecast = static_cast<std::int16_t>(stand.random.draw(30) + 5);

  // The first, empty day: play starts on day 1 with a forecast published.
  ProcessaTemPo(stand);
  showTitle(stand);
  showPeriodOpen(stand);
}

}  // namespace vendoria
