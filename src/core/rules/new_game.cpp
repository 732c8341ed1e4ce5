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

void CaRReGa(Form1& form) {
  StandState& s = form.State;
  form.random.reseed();
  form.session.History.clear();

  showCupPrice(form, StandFacts::OpeningCupPrice);
  showSnackPrice(form, StandFacts::OpeningSnackPrice);
  s.Cash = form.session.Settings.Difficulty == DifficultyLevel::Sandbox
               ? StandFacts::SandboxOpeningCash
               : StandFacts::OpeningCash;
  showCash(form);

  s.SugarPrice = openingPrice(form.random, StandFacts::OpeningSugarPrice);
  s.WaterPrice = openingPrice(form.random, StandFacts::OpeningWaterPrice);
  s.LemonPrice = openingPrice(form.random, StandFacts::OpeningLemonPrice);
  s.SnackPrice = openingPrice(form.random, StandFacts::OpeningSnackSupplierPrice);

  s.SugarStock = s.LemonStock = s.WaterStock = 0.0f;
  s.SnackStock = 0;
  showEmptyStocks(form);
  s.DailyWage = StandFacts::OpeningDailyWage;
  s.Employees = 0;
  s.SugarShortageDays = s.LemonShortageDays = s.WaterShortageDays = s.SnackShortageDays = 0;
  showStaff(form);

  for (const Supply supply : {Supply::Sugar, Supply::Lemon, Supply::Water, Supply::Snacks})
    showSupplierPrice(form, supply);

  s.TemperatureForecast = static_cast<std::int16_t>(form.random.draw(30) + 5);

  // The first, empty day: play starts on day 1 with a forecast published.
  ProcessaTemPo(form);
  showTitle(form);
  showPeriodOpen(form);
}

}  // namespace vendoria
