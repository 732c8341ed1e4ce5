// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/model/rounding.h"
#include "core/rules/day_parts.h"
#include "core/windows/form1_displays.h"

namespace vendoria {
namespace {

// The new forecast is a random step away from the current one. A result above 42 is pulled back to
// 35, not to 42, and one below -10 goes to 0. So 45 becomes 35 and -12 becomes 0.
void publishForecast(Stand& stand) {
  StandState& s = stand.State;
  int temperature = s.TemperatureForecast + stand.random.draw(40) - 15;
  if (temperature > 42) temperature = 35;
  if (temperature < -10) temperature = 0;
  s.TemperatureForecast = static_cast<std::int16_t>(temperature);
  s.RainChance = static_cast<std::uint8_t>(stand.random.draw(98));
  showForecast(stand);
}

// Stops at 0, so a supply with no shortage stays at 0 instead of wrapping the unsigned counter.
void countDown(std::uint8_t& shortageDays) {
  if (shortageDays > 0) --shortageDays;
}

// Rain wins over any dry kind. Every other kind, None included, is shown as sunny.
DayWeather shownWeather(const DayDemand& demand) {
  if (demand.Raining) return DayWeather::Rain;
  if (demand.Kind == WeatherKind::Cloudy) return DayWeather::Cloudy;
  if (demand.Kind == WeatherKind::Foggy) return DayWeather::Foggy;
  return DayWeather::Sunny;
}

}  // namespace

DayRecord settleDay(Stand& stand, const DayDemand& demand) {
  StandState& s = stand.State;

  // The share is a single-precision fraction, so 100 cups at 35 percent sell 34.
  const float share = static_cast<float>(demand.SalePercent) / 100.0f;
  // An empty result means the shown text is not a number; it zeroes both the cups sold and their
  // price.
  const auto cupPrice = readPrice(cupPriceShown(stand));
  // A cup price that is not a number sells no lemonade (the price check keeps it a number).
  const double cupsSold = cupPrice ? Int(static_cast<double>(s.CupsMade) * share) : 0.0;
  const Currency price = cupPrice.value_or(Currency());
  // A snack price that is not a number sold no snacks, so it takes nothing either.
  const Currency snackSalePrice =
      demand.SnacksSold > 0 ? readPrice(snackPriceShown(stand)).value_or(Currency()) : Currency();

  const double unitCost = unitCupCost(s);
  // Costs count every cup made, sold or not, plus the day's wages and the snacks sold at their
  // purchase price.
  const Currency totalCost =
      Currency::fromDouble(s.CupsMade * unitCost + s.Employees * s.DailyWage.toDouble() +
                           demand.SnacksSold * s.SnackPrice.toDouble());
  const Currency cupTakings = Currency::fromDouble(cupsSold * price.toDouble());
  const Currency snackTakings = snackSalePrice * demand.SnacksSold;
  // The report's profit counts cups only: cup takings less the ingredients of all cups made,
  // without wages or snacks.
  showReport(stand, {.cupsMade = s.CupsMade,
                     .cupsSold = cupsSold,
                     .unitCost = unitCost,
                     .profit = cupsSold * price.toDouble() - s.CupsMade * unitCost,
                     .snacksSold = demand.SnacksSold,
                     .salesTotal = cupTakings + snackTakings,
                     .totalCost = totalCost});
  // The record takes the day and cash before today's takings and wages reach Cash, and before the
  // day counter moves on.
  const DayRecord record{.Day = static_cast<int>(dayShown(stand)),
                         .Weather = shownWeather(demand),
                         .Temperature = s.TemperatureForecast,
                         .CupsMade = s.CupsMade,
                         .CupsSold = static_cast<std::int32_t>(cupsSold),
                         .SnacksSold = demand.SnacksSold,
                         .Takings = cupTakings + snackTakings,
                         .Costs = totalCost,
                         .Cash = s.Cash,
                         .Score = 0,
                         .Notice = {}};

  // Takings enter Cash only after the record is built, so the record keeps the day's opening cash.
  s.Cash += cupTakings;
  s.SnackStock -= demand.SnacksSold;
  showStock(stand, Supply::Snacks);
  s.Cash += snackTakings;

  // Today's sales have already used the old forecast; only the next day sees the new one.
  publishForecast(stand);

  countDown(s.SugarShortageDays);
  countDown(s.LemonShortageDays);
  countDown(s.WaterShortageDays);
  countDown(s.SnackShortageDays);

  showDay(stand, dayShown(stand) + 1);

  // Cups not sold are thrown away, and an event offer lasts one day.
  s.CupsMade = 0;
  showCups(stand);
  s.EventCupPrice = Currency();
  withdrawPrivateEvent(stand);

  // Wages come off after the takings, so a day with sales can still end in debt.
  s.Cash -= s.DailyWage * s.Employees;
  showCash(stand);

  // Only cash strictly below zero ends the period; exactly 0 goes on.
  if (s.Cash < Currency()) {
    stand.platform.showMessage("Você faliu!", MessageStyle::Exclamation);
    showPeriodOver(stand);
  }
  return record;
}

}  // namespace vendoria
