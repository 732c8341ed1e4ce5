// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/new_game.h"
#include "core/form1_fixture.h"

namespace vendoria {
namespace {

class NewGame : public Form1Test {};

// The five setup draws price the supplies from a base plus the draw. Sugar is 70 cents plus a draw
// of 25, so 24 on Hard gives 0,94; lemons are 80 cents plus a draw of 80, so 79 gives 1,59.
// Sandbox starts with 5.000,00 in cash and the other two levels with 200,00.
TEST_F(NewGame, DrawsPricesAndForecastThenPlaysAnEmptyFirstDay) {
  struct Case {
    std::uint8_t difficulty;
    int sugar, water, lemon, snack, temperature;
    const char* prices[4];  // sugar, lemon, water, snack
    const char* cash;
    int forecast;  // published for day 1: start + 10 − 15
  } cases[] = {
      {DifficultyLevel::Easy, 0, 0, 0, 0, 0, {"0,70", "0,80", "0,12", "0,60"}, "200,00", 0},
      {DifficultyLevel::Hard, 24, 9, 79, 29, 29, {"0,94", "1,59", "0,21", "0,89"}, "200,00", 29},
      {DifficultyLevel::Sandbox,
       13,
       4,
       33,
       7,
       12,
       {"0,83", "1,13", "0,16", "0,67"},
       "5.000,00",
       12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int{c.difficulty});
    session.Settings.Difficulty = c.difficulty;
    setDay("0");
    // A rain chance of 0 makes the empty day's rain draw miss, which is why the weather shown is
    // the sunny picture, Image6(1).
    form.State.RainChance = 0;
    for (double d : {drawFor(c.sugar, 25), drawFor(c.water, 10), drawFor(c.lemon, 80),
                     drawFor(c.snack, 30), drawFor(c.temperature, 30)})
      random.queue(d);
    // The empty day: temperature, rain (RainChance 0, no hit, so sunny), and on hard the
    // extra rain draw and the lowering; the snack draw; the two forecast draws.
    random.queue(drawFor(0, 30));
    random.queue(drawFor(0, 100));
    // Only Hard takes these two extra draws. Queuing them for other levels would leave the queue
    // non-empty and fail the check below.
    if (c.difficulty == DifficultyLevel::Hard) {
      random.queue(drawFor(0, 8));
      random.queue(drawFor(0, 30));
    }
    random.queue(drawFor(0, 300));
    random.queue(drawFor(10, 40));
    // The last forecast draw becomes the new rain chance, 33, as checked below.
    random.queue(drawFor(33, 98));
    // This clears earlier output, so the sound check below sees only what the new game wrote.
    takeLines();
    CaRReGa(stand);
    // An empty queue proves the exact number of draws each difficulty takes.
    EXPECT_EQ(random.queuedCount(), 0u);

    const auto& s = form.State;
    EXPECT_EQ(supplierPriceShown(Supply::Sugar), c.prices[0]);
    EXPECT_EQ(supplierPriceShown(Supply::Lemon), c.prices[1]);
    EXPECT_EQ(supplierPriceShown(Supply::Water), c.prices[2]);
    EXPECT_EQ(supplierPriceShown(Supply::Snacks), c.prices[3]);
    EXPECT_EQ(s.SugarPrice, Currency::cents(70 + c.sugar));
    EXPECT_EQ(s.WaterPrice, Currency::cents(12 + c.water));
    EXPECT_EQ(s.LemonPrice, Currency::cents(80 + c.lemon));
    EXPECT_EQ(s.SnackPrice, Currency::cents(60 + c.snack));
    EXPECT_EQ(cashShown(), c.cash);
    EXPECT_EQ(s.TemperatureForecast, c.forecast);
    EXPECT_EQ(s.RainChance, 33);
    EXPECT_EQ(dayText(), "1");
    EXPECT_EQ(titleShown(), "Vendoria by: Tavrenko");
    EXPECT_TRUE(nextDayEnabled());
    EXPECT_EQ(weatherShown(), "Image6(1)");
    EXPECT_EQ(takeLines(), std::vector<std::string>{"sound s01"});
    EXPECT_EQ(reportLines().size(), 8u);
  }
}

// A new game clears stocks, staff and shortages, puts the wage back to 50 and resets the cup and
// snack prices. The cups made beforehand are still sold on the empty first day and then cleared.
TEST_F(NewGame, ResetsTheStandButKeepsCupsMadeForTheEmptyDay) {
  auto& s = form.State;
  s.SugarStock = 3.5f;
  s.LemonStock = 2;
  s.WaterStock = 7;
  s.SnackStock = 40;
  s.Employees = 3;
  s.DailyWage = Currency::whole(65);
  s.SugarShortageDays = s.LemonShortageDays = s.WaterShortageDays = s.SnackShortageDays = 4;
  s.CupsMade = 20;
  setStaffPicture("Image2(3)");
  setPayroll("195,00");
  typeSnackPrice("2,00");
  setStockTexts("2,0");
  CaRReGa(stand);
  EXPECT_EQ(s.SugarStock, 0.0f);
  EXPECT_EQ(s.LemonStock, 0.0f);
  EXPECT_EQ(s.WaterStock, 0.0f);
  EXPECT_EQ(s.SnackStock, 0);
  EXPECT_EQ(s.Employees, 0);
  EXPECT_EQ(s.DailyWage, Currency::whole(50));
  EXPECT_EQ(s.SugarShortageDays + s.LemonShortageDays + s.WaterShortageDays, 0);
  EXPECT_EQ(s.SnackShortageDays, 0);
  EXPECT_EQ(staffShown(), "Image2(0)");
  EXPECT_EQ(payrollShown(), "0,00");
  EXPECT_EQ(cupPriceText(), "0,50");
  EXPECT_EQ(snackPriceText(), "1,20");
  EXPECT_EQ(stockShown(Supply::Lemon), "0");
  // The cups made before were offered on the empty day, then thrown away.
  EXPECT_EQ(reportLines()[0], " Copos feitos:  20 ");
  EXPECT_EQ(s.CupsMade, 0);
}

}  // namespace
}  // namespace vendoria
