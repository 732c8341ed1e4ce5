// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/model/number_text.h"
#include "core/model/rounding.h"
#include "core/rules/day_parts.h"
#include "core/windows/form1.h"

namespace vendoria {
namespace {

void printReport(Form1& form, double cupsSold, double unitCost, Currency cupPrice,
                 Currency salesTotal, Currency totalCost, std::int16_t snacksSold) {
  const StandState& s = form.State;
  const LocaleFacts& locale = form.locale;
  const double profit = cupsSold * cupPrice.toDouble() - s.CupsMade * unitCost;
  ReportArea& report = form.PicOutPut;
  report.clear();
  report.printLine({" Copos feitos: ", reportNumber(s.CupsMade, locale)});
  report.printLine({" Vendidos:      ", reportNumber(cupsSold, locale)});
  report.printLine({" Custo:         ", formatCurrency(unitCost, locale)});
  report.printLine({" Lucro:         ", formatPattern(profit, Pattern::Money, locale)});
  report.printLine({" Sg Vend.:   ", reportNumber(snacksSold, locale)});
  report.printLine({"       " + std::string(41, '-')});
  report.printLine({" Vendas Tot.:   ", formatCurrency(salesTotal, locale)});
  report.printLine({" Custo Total:    ", formatCurrency(totalCost, locale)});
}

void publishForecast(Form1& form) {
  StandState& s = form.State;
  int temperature = s.TemperatureForecast + form.random.draw(40) - 15;
  if (temperature > 42) temperature = 35;
  if (temperature < -10) temperature = 0;
  s.TemperatureForecast = static_cast<std::int16_t>(temperature);
  s.RainChance = static_cast<std::uint8_t>(form.random.draw(98));
  form.Label10.setCaption(
      joinLines({"Próxima previsão...", "Temperatura máxima: " + plainWhole(s.TemperatureForecast),
                 "Possibilidade de chuva: " + plainWhole(s.RainChance) + " %"}));
}

void countDown(std::uint8_t& shortageDays) {
  if (shortageDays > 0) --shortageDays;
}

DayWeather shownWeather(const DayDemand& demand) {
  if (demand.Raining) return DayWeather::Rain;
  if (demand.Kind == WeatherKind::Cloudy) return DayWeather::Cloudy;
  if (demand.Kind == WeatherKind::Foggy) return DayWeather::Foggy;
  return DayWeather::Sunny;
}

}  // namespace

DayRecord settleDay(Form1& form, const DayDemand& demand) {
  StandState& s = form.State;
  const LocaleFacts& locale = form.locale;

  // The share is a single-precision fraction, so 100 cups at 35 percent sell 34.
  const float share = static_cast<float>(demand.SalePercent) / 100.0f;
  const auto cupPrice = readPrice(form, form.Text1);
  // A cup price that is not a number sells no lemonade (the price check keeps it a number).
  const double cupsSold = cupPrice ? Int(static_cast<double>(s.CupsMade) * share) : 0.0;
  const Currency price = cupPrice.value_or(Currency());
  // A snack price that is not a number sold no snacks, so it takes nothing either.
  const Currency snackSalePrice =
      demand.SnacksSold > 0 ? readPrice(form, form.Text2).value_or(Currency()) : Currency();

  const double unitCost = unitCupCost(s);
  const Currency totalCost =
      Currency::fromDouble(s.CupsMade * unitCost + s.Employees * s.DailyWage.toDouble() +
                           demand.SnacksSold * s.SnackPrice.toDouble());
  const Currency cupTakings = Currency::fromDouble(cupsSold * price.toDouble());
  const Currency snackTakings = snackSalePrice * demand.SnacksSold;
  printReport(form, cupsSold, unitCost, price, cupTakings + snackTakings, totalCost,
              demand.SnacksSold);
  const DayRecord record{.Day = static_cast<int>(leadingNumber(form.TiPo[16].caption())),
                         .Weather = shownWeather(demand),
                         .Temperature = s.TemperatureForecast,
                         .CupsMade = s.CupsMade,
                         .CupsSold = static_cast<std::int32_t>(cupsSold),
                         .SnacksSold = demand.SnacksSold,
                         .Takings = cupTakings + snackTakings,
                         .Costs = totalCost,
                         .Cash = s.Cash,
                         .Score = 0};

  s.Cash += cupTakings;
  s.SnackStock -= demand.SnacksSold;
  form.Label1[4].setCaption(plainWhole(s.SnackStock));
  s.Cash += snackTakings;

  publishForecast(form);

  countDown(s.SugarShortageDays);
  countDown(s.LemonShortageDays);
  countDown(s.WaterShortageDays);
  countDown(s.SnackShortageDays);

  const double day = leadingNumber(form.TiPo[16].caption()) + 1;
  form.TiPo[16].setCaption(plainDouble(day, locale));

  // Cups not sold are thrown away, and an event offer lasts one day.
  s.CupsMade = 0;
  form.Label3.setCaption("0");
  s.EventCupPrice = Currency();
  if (form.Check1.visible()) form.Check1.setVisible(false);

  s.Cash -= s.DailyWage * s.Employees;
  form.Label8.setCaption(formatPattern(s.Cash, Pattern::Money, locale));

  if (s.Cash < Currency()) {
    form.platform.showMessage("Você faliu!", MessageStyle::Exclamation);
    form.Command1.setEnabled(false);
    form.Command4.setCaption("Novo");
  }
  return record;
}

}  // namespace vendoria
