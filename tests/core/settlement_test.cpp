// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/form1_fixture.h"
#include "core/rules/day.h"
#include "core/rules/day_parts.h"

namespace vendoria {
namespace {

using Lines = std::vector<std::string>;

// Fixes every price, the wage, cash of 200, a forecast of 20 and day 1, so each test starts from
// the same known numbers.
class Settlement : public Form1Test {
 protected:
  void SetUp() override {
    auto& s = form.State;
    s.SugarPrice = Currency::cents(80);
    s.LemonPrice = Currency::cents(100);
    s.WaterPrice = Currency::cents(20);  // 0.12 a cup
    s.SnackPrice = Currency::cents(70);
    s.DailyWage = Currency::whole(50);
    s.Cash = Currency::whole(200);
    s.TemperatureForecast = 20;
    setDay("1");
  }
  // Settles a day with the two forecast draws given.
  void settle(const DayDemand& day, int temperature = 15, int rain = 0) {
    // Queues one draw for the next temperature and one for the rain chance; settleDay must consume
    // both, so a change in how many draws it takes fails here.
    random.queue(drawFor(temperature, 40));
    random.queue(drawFor(rain, 98));
    settleDay(stand, day);
    EXPECT_EQ(random.queuedCount(), 0u);
  }
};

TEST_F(Settlement, ReportTakingsStockAndWages) {
  auto& s = form.State;
  s.CupsMade = 100;
  s.SnackStock = 20;
  s.Employees = 2;
  setCups("100");
  // 35 percent as a single-precision fraction is a hair below 0.35: 100 cups sell 34.
  settle({35, 9, false, WeatherKind::Sunny});
  EXPECT_EQ(reportLines(),
            (Lines{" Copos feitos:  100 ", " Vendidos:       34 ", " Custo:         R$\u00a00,12",
                   " Lucro:         5,00",  // 34 × 0,50 − 100 × 0,12
                   " Sg Vend.:    9 ", "       -----------------------------------------",
                   " Vendas Tot.:   R$\u00a027,80",       // 17,00 + 9 × 1,20
                   " Custo Total:    R$\u00a0118,30"}));  // 12 + 2 × 50 + 9 × 0,70
  // Cash falls only by the wages: 200 + 27,80 − 2 × 50 = 127,80. The 12,00 of cups and 6,30 of
  // snacks in the report's total cost are not taken from cash again.
  EXPECT_EQ(s.Cash, Currency::cents(12780));              // 200 + 27,80 − 100
  EXPECT_EQ(cashShown(), "127,80");
  // 20 snacks minus the 9 sold leaves 11.
  EXPECT_EQ(s.SnackStock, 11);
  EXPECT_EQ(stockShown(Supply::Snacks), "11");
  EXPECT_EQ(s.CupsMade, 0);
  EXPECT_EQ(cupsText(), "0");
  EXPECT_EQ(dayText(), "2");
  EXPECT_TRUE(takeLines().empty());
}

// No employees and no sales, so profit is 0 − 10 × 0,12 = −1,20 and cash stays at 200.
TEST_F(Settlement, NegativeProfitAndAnEmptyDay) {
  auto& s = form.State;
  s.CupsMade = 10;
  settle({0, 0, true, WeatherKind::None});
  EXPECT_EQ(reportLines()[3], " Lucro:         -1,20");
  EXPECT_EQ(reportLines()[6], " Vendas Tot.:   R$\u00a00,00");
  EXPECT_EQ(s.Cash, Currency::whole(200));
}

// Each row gives the standing forecast, the temperature draw and the forecast expected after
// settling. The rain draw of 97 must reach RainChance unchanged and appear in the published text.
TEST_F(Settlement, NextForecastIsClampedAndPublished) {
  struct Case {
    int forecast, draw, published;
  } cases[] = {
      {30, 39, 35}, {27, 30, 42}, {-5, 0, 0}, {5, 0, -10}, {20, 15, 20},
  };
  for (const auto& c : cases) {
    form.State.TemperatureForecast = static_cast<std::int16_t>(c.forecast);
    settle({}, c.draw, 97);
    EXPECT_EQ(form.State.TemperatureForecast, c.published) << c.forecast << " + " << c.draw;
    EXPECT_EQ(form.State.RainChance, 97);
    EXPECT_EQ(forecastShown(), "Próxima previsão...\nTemperatura máxima: " +
                                   std::to_string(c.published) + "\nPossibilidade de chuva: 97 %");
  }
}

// Each counter drops by one per settled day and stops at zero: 1→0, 0 stays 0, 11→10 and 2→1.
TEST_F(Settlement, ShortagesCountDownAndTheDayAdvances) {
  auto& s = form.State;
  s.SugarShortageDays = 1;
  s.LemonShortageDays = 0;
  s.WaterShortageDays = 11;
  s.SnackShortageDays = 2;
  setDay("12");
  settle({});
  EXPECT_EQ(s.SugarShortageDays, 0);
  EXPECT_EQ(s.LemonShortageDays, 0);
  EXPECT_EQ(s.WaterShortageDays, 10);
  EXPECT_EQ(s.SnackShortageDays, 1);
  EXPECT_EQ(dayText(), "13");
}

// After one settled day the event price is back to an empty Currency and the offer is hidden.
TEST_F(Settlement, AnEventOfferLastsOneDay) {
  auto& s = form.State;
  s.EventCupPrice = Currency::cents(45);
  setEventShown(true);
  settle({});
  EXPECT_EQ(s.EventCupPrice, Currency());
  EXPECT_FALSE(eventOffered());
}

// Each case pays 50 per employee and goes bankrupt only below zero. 100 − 150 = −50 is bankrupt,
// while 150 − 150 = 0 is not. −1,00 with no staff is bankrupt, and 49,99 − 50 = −0,01 is bankrupt,
// which is why the last case shows −0,01.
TEST_F(Settlement, WagesBelowZeroEndTheGame) {
  struct Case {
    std::int64_t cashCents;
    int employees;
    bool bankrupt;
  } cases[] = {{10000, 3, true}, {15000, 3, false}, {-100, 0, true}, {4999, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cashCents);
    form.State.Cash = Currency::cents(c.cashCents);
    form.State.Employees = static_cast<std::uint8_t>(c.employees);
    showPeriodOpen(stand);
    // Discards lines queued before the settlement, so the comparison below sees only this case's
    // message.
    takeLines();
    settle({});
    EXPECT_EQ(nextDayEnabled(), !c.bankrupt);
    EXPECT_EQ(scoreButtonText(), c.bankrupt ? "Novo" : "Placar");
    const Lines message{"message 48 \"Você faliu!\"", "answer 1"};
    EXPECT_EQ(takeLines(), c.bankrupt ? message : Lines{});
  }
  EXPECT_EQ(cashShown(), "-0,01");
}

TEST_F(Settlement, APrivateEventDaySellsEveryCupAtTheEventPrice) {
  auto& s = form.State;
  s.CupsMade = 100;
  s.SnackStock = 50;
  s.RainChance = 95;
  s.EventCupPrice = Currency::cents(45);
  setEventShown(true);
  setEventTicked(true);
  // Four draws for this whole ProcessaTemPo run, all of which must be consumed.
  for (double d : {drawFor(5, 30), drawFor(0, 2), drawFor(15, 40), drawFor(50, 98)})
    random.queue(d);
  ProcessaTemPo(stand);
  EXPECT_EQ(random.queuedCount(), 0u);
  EXPECT_EQ(reportLines()[1], " Vendidos:       100 ");
  EXPECT_EQ(reportLines()[4], " Sg Vend.:    0 ");
  // Every one of the 100 cups sells at 0,45, so cash rises by exactly 45,00 and no snack is sold.
  EXPECT_EQ(s.Cash, Currency::whole(245));
  EXPECT_EQ(s.SnackStock, 50);
  EXPECT_FALSE(eventOffered());
  EXPECT_EQ(cupPriceText(), "0,45");
}

TEST_F(Settlement, ASnackPriceThatIsNotANumberSellsNoSnacksAndTakesNothing) {
  auto& s = form.State;
  s.CupsMade = 100;
  s.SnackStock = 50;
  typeSnackPrice("muito");
  // Sunny at 42 percent: 41 cups sold at 0,50 (0.42 in single precision is a hair short).
  for (double d :
       {drawFor(5, 30), drawFor(0, 100), drawFor(100, 300), drawFor(15, 40), drawFor(50, 98)})
    random.queue(d);
  ProcessaTemPo(stand);
  EXPECT_EQ(random.queuedCount(), 0u);
  EXPECT_EQ(reportLines()[4], " Sg Vend.:    0 ");
  EXPECT_EQ(reportLines()[1], " Vendidos:       41 ");
  EXPECT_EQ(reportLines()[6], " Vendas Tot.:   R$\u00a020,50");
  EXPECT_EQ(s.Cash, Currency::cents(22050));
  EXPECT_EQ(s.SnackStock, 50);
}

}  // namespace
}  // namespace vendoria
