// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/form1_fixture.h"
#include "core/rules/day_parts.h"

namespace vendoria {
namespace {

using Lines = std::vector<std::string>;

// A sentinel queued after the draws a day should make: it must still be waiting afterwards.
constexpr double kSentinel = 0.999;

// A forecast of 20 and a stock of 1000 snacks are defaults that later cases override.
class Weather : public Form1Test {
 protected:
  void SetUp() override {
    auto& s = form.State;
    // A cup costs 0.12 in ingredients, so the cup price 0,50 leaves a margin of 38 points.
    s.SugarPrice = Currency::cents(80);
    s.LemonPrice = Currency::cents(100);
    s.WaterPrice = Currency::cents(20);
    s.SnackPrice = Currency::cents(70);
    s.TemperatureForecast = 20;
    s.SnackStock = 1000;
  }
  // Runs the first half of a day after the temperature draw `temperature` (out of 30) and
  // the further draws given; checks that exactly those draws were made.
  DayDemand simulate(int temperature, const std::vector<double>& draws) {
    // The temperature draw goes first, then the case's draws, then the sentinel.
    random.queue(drawFor(temperature, 30));
    for (double d : draws) random.queue(d);
    random.queue(kSentinel);
    const DayDemand day = simulateWeather(stand);
    // If the day took fewer draws, more than the sentinel is left; if it took more, the sentinel
    // is gone and the count is 0. The loop below then drains any leftovers so the next simulate
    // starts from an empty queue.
    EXPECT_EQ(random.queuedCount(), 1u) << "the day made a different number of draws";
    while (random.queuedCount() > 0) random.next();
    return day;
  }
};

// The cases show the rain bands. Below 10, one draw out of 100 decides rain (93 rains, 92 does
// not), and a dry day goes straight to sunny. From 10 to 19, draws out of 70 and 50 are both made.
// Higher bands draw out of 30, 20, 9, 6, 4 or 2, and on easy 40 to 49 never rains. A dry day may
// then pick its weather out of 32, 30 or 40.
TEST_F(Weather, RainAndWeatherDrawsFollowTheForecastBands) {
  enum Outcome { Rain, Sunny, Cloudy, Foggy };
  struct Case {
    int rainChance;
    std::uint8_t difficulty;
    // After the weather is picked, sunny takes one draw out of 300, cloudy one out of 20 then 200,
    // and foggy one out of 30 then 120; rain takes none. On difficulty 5, a dry band draw is
    // followed by a draw out of 8 (3 rains, 2 stays dry), and then by a draw out of 30 that is
    // made even on rain.
    std::vector<double> draws;  // after the temperature draw
    Outcome outcome;
  } cases[] = {
      {0, 0, {drawFor(93, 100)}, Rain},
      {9, 0, {drawFor(92, 100), drawFor(0, 300)}, Sunny},  // no weather draw below 10
      {10, 0, {drawFor(39, 70), drawFor(0, 50)}, Rain},    // both draws are always made
      {19, 0, {drawFor(0, 70), drawFor(39, 50)}, Rain},
      {15, 0, {drawFor(38, 70), drawFor(38, 50), drawFor(19, 32), drawFor(0, 300)}, Sunny},
      {15,
       0,
       {drawFor(38, 70), drawFor(38, 50), drawFor(20, 32), drawFor(0, 20), drawFor(0, 200)},
       Cloudy},
      {15,
       0,
       {drawFor(38, 70), drawFor(38, 50), drawFor(30, 32), drawFor(0, 20), drawFor(0, 200)},
       Cloudy},
      {15,
       0,
       {drawFor(38, 70), drawFor(38, 50), drawFor(31, 32), drawFor(0, 30), drawFor(0, 120)},
       Foggy},
      {20, 0, {drawFor(16, 30)}, Rain},
      {29, 0, {drawFor(15, 30), drawFor(21, 32), drawFor(0, 20), drawFor(0, 200)}, Cloudy},
      {30, 0, {drawFor(16, 20)}, Rain},
      {39, 0, {drawFor(17, 20), drawFor(0, 32), drawFor(0, 300)}, Sunny},
      {40, 0, {drawFor(14, 30), drawFor(0, 300)}, Sunny},  // 40 to 49 never rains on easy
      {49, 0, {drawFor(15, 30), drawFor(0, 20), drawFor(0, 200)}, Cloudy},
      {45, 8, {drawFor(25, 30), drawFor(0, 20), drawFor(0, 200)}, Cloudy},
      {45, 0, {drawFor(26, 30), drawFor(0, 30), drawFor(0, 120)}, Foggy},
      {45, 5, {drawFor(3, 8), drawFor(0, 30)}, Rain},  // the only rain there is the hard one
      {45, 5, {drawFor(2, 8), drawFor(0, 30), drawFor(14, 30), drawFor(0, 300)}, Sunny},
      {50, 0, {drawFor(3, 9)}, Rain},
      {59, 0, {drawFor(4, 9), drawFor(26, 30), drawFor(0, 30), drawFor(0, 120)}, Foggy},
      {60, 0, {drawFor(2, 9), drawFor(14, 40), drawFor(0, 300)}, Sunny},
      {69, 0, {drawFor(2, 9), drawFor(33, 40), drawFor(0, 20), drawFor(0, 200)}, Cloudy},
      {70, 0, {drawFor(3, 6)}, Rain},
      {79, 0, {drawFor(0, 6), drawFor(34, 40), drawFor(0, 30), drawFor(0, 120)}, Foggy},
      {80, 0, {drawFor(3, 4)}, Rain},
      {89, 0, {drawFor(2, 4), drawFor(7, 30), drawFor(0, 300)}, Sunny},
      {90, 0, {drawFor(0, 2)}, Rain},
      {97, 0, {drawFor(1, 2), drawFor(8, 30), drawFor(0, 20), drawFor(0, 200)}, Cloudy},
      {97, 0, {drawFor(1, 2), drawFor(14, 30), drawFor(0, 20), drawFor(0, 200)}, Cloudy},
      {97, 5, {drawFor(0, 2), drawFor(0, 30)}, Rain},  // already raining: no hard rain draw
      {97,
       5,
       {drawFor(1, 2), drawFor(2, 8), drawFor(0, 30), drawFor(15, 30), drawFor(0, 30),
        drawFor(0, 120)},
       Foggy},
  };
  // Indexed by Outcome, so its rows follow the enum's order; each outcome has its own picture,
  // caption and clip.
  const struct {
    const char* picture;
    const char* caption;
    const char* sound;
  } shown[] = {
      {"Image6(4)", "Está chovendo. Sem consumidores hoje.", "sound s04"},
      {"Image6(1)", "Oba! Um dia de Sol.\nÓtimo para muita limonada!", "sound s01"},
      {"Image6(2)", "Dia nublado.\nNão é bom para ninguém.", "sound s02"},
      {"Image6(3)", "Dia com nevoeiro.\nAlguém te encontra?", "sound s03"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "RainChance " << c.rainChance << " difficulty "
                                      << int{c.difficulty} << " outcome " << c.outcome);
    form.State.RainChance = static_cast<std::uint8_t>(c.rainChance);
    session.Settings.Difficulty = c.difficulty;
    // The picture is set to "none" and the lines are drained, so each case sees only this day's
    // picture and clip.
    setWeatherPicture("none");
    takeLines();
    const DayDemand day = simulate(5, c.draws);
    EXPECT_EQ(day.Raining, c.outcome == Rain);
    EXPECT_EQ(weatherShown(), shown[c.outcome].picture);
    EXPECT_EQ(weatherCaptionShown(), shown[c.outcome].caption);
    EXPECT_EQ(takeLines(), Lines{shown[c.outcome].sound});
    // Rain means no customers: the sale percent and snacks sold are both 0.
    if (c.outcome == Rain) {
      EXPECT_EQ(day.SalePercent, 0);
      EXPECT_EQ(day.SnacksSold, 0);
    }
  }
}

// On a sunny day 25 is added to 17, giving 42. At cost (0,12) the margin is 0, so 55 + 25 = 80. A
// forecast of 42 gives 84 + 5 + 10 + 25 = 124, held at 100. A cup price of 1,00 leaves a margin of
// 88, taking 55 below zero; the result stays 0 with no sunny bonus. Sandbox turns 42 into 57, and
// the hard draw of 7 out of 30 turns it into 35.
TEST_F(Weather, SalePercentFollowsForecastMarginWeatherAndShortages) {
  struct Case {
    const char* what;
    int forecast, rainChance;
    std::uint8_t difficulty;
    const char* cupPrice;
    bool shortages;
    std::vector<double> draws;  // after the temperature draw of 5
    int salePercent;
  } cases[] = {
      // 20 × 2 + 5 + 10 = 55, less 38 points of margin: 17.
      {"sunny adds 25", 20, 0, 0, "0,50", false, {drawFor(0, 100), drawFor(0, 300)}, 42},
      {"sunny shortages", 20, 0, 0, "0,50", true, {drawFor(0, 100), drawFor(0, 300)}, 77},
      {"price at cost gives the term itself",
       20,
       0,
       0,
       "0,12",
       false,
       {drawFor(0, 100), drawFor(0, 300)},
       80},
      {"sunny at 0 with a wide margin",
       20,
       0,
       0,
       "1,00",
       false,
       {drawFor(0, 100), drawFor(0, 300)},
       0},
      {"sunny at 0 with a thin margin",
       -10,
       0,
       0,
       "0,50",
       false,
       {drawFor(0, 100), drawFor(0, 300)},
       25},
      {"clamped at 100", 42, 0, 0, "0,12", false, {drawFor(0, 100), drawFor(0, 300)}, 100},
      {"cloudy", 20, 45, 0, "0,50", false, {drawFor(20, 30), drawFor(10, 20), drawFor(0, 200)}, 7},
      {"cloudy shortages",
       20,
       45,
       0,
       "0,50",
       true,
       {drawFor(20, 30), drawFor(10, 20), drawFor(0, 200)},
       28},
      {"cloudy to exactly 0 gets no bonus",
       20,
       45,
       0,
       "0,50",
       true,
       {drawFor(20, 30), drawFor(3, 20), drawFor(0, 200)},
       0},
      {"foggy", 20, 45, 0, "0,50", false, {drawFor(28, 30), drawFor(29, 30), drawFor(0, 120)}, 31},
      {"foggy shortages",
       20,
       45,
       0,
       "0,50",
       true,
       {drawFor(28, 30), drawFor(29, 30), drawFor(0, 120)},
       45},
      {"foggy to exactly 0 gets no bonus",
       20,
       45,
       0,
       "0,50",
       true,
       {drawFor(28, 30), drawFor(23, 30), drawFor(0, 120)},
       0},
      {"sandbox adds 15", 20, 0, 8, "0,50", false, {drawFor(0, 100), drawFor(0, 300)}, 57},
      {"sandbox leaves 0 alone",
       20,
       45,
       8,
       "1,00",
       false,
       {drawFor(20, 30), drawFor(19, 20), drawFor(0, 200)},
       0},
      {"hard lowers, not below 0",
       20,
       45,
       5,
       "0,50",
       false,
       {drawFor(0, 8), drawFor(20, 30), drawFor(26, 30), drawFor(0, 30), drawFor(0, 120)},
       0},
      {"hard lowers",
       20,
       0,
       5,
       "0,50",
       false,
       {drawFor(0, 100), drawFor(0, 8), drawFor(7, 30), drawFor(0, 300)},
       35},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto& s = form.State;
    s.TemperatureForecast = static_cast<std::int16_t>(c.forecast);
    s.RainChance = static_cast<std::uint8_t>(c.rainChance);
    // Shortages on the three ingredient lines raise the percent: the sunny 42 becomes 77.
    s.SugarShortageDays = s.LemonShortageDays = s.WaterShortageDays = c.shortages ? 3 : 0;
    session.Settings.Difficulty = c.difficulty;
    // The price goes in as typed text; the assert makes sure the box kept it before the day reads
    // it.
    typeCupPrice(c.cupPrice);
    ASSERT_EQ(cupPriceText(), c.cupPrice);
    EXPECT_EQ(simulate(5, c.draws).SalePercent, c.salePercent);
  }
}

// The divisor is |8 × (snack price − 0,70 + cup price)|, so a snack price of 0,20 with the cup at
// 0,50 makes it 0 and sells nothing. Text that is not a number, empty, or too large for an amount
// also sells nothing.
TEST_F(Weather, SnackDemandFollowsTheKindThePriceAndTheStock) {
  struct Case {
    const char* what;
    int forecast, temperature, rainChance, cupsMade;
    const char* snackPrice;
    int stock;
    std::vector<double> draws;  // after the temperature draw
    int snacksSold;
  } cases[] = {
      // Sunny at 42 percent: base 0 + 100 + 42, divisor |8 × (1,20 − 0,70 + 0,50)| = 8,
      // count 17.75 → 18, sold Int(18 × 0.52) = 9.
      {"sunny", 20, 5, 0, 0, "1,20", 1000, {drawFor(0, 100), drawFor(100, 300)}, 9},
      {"sunny counts cups twice",
       20,
       5,
       0,
       4,
       "1,20",
       1000,
       {drawFor(0, 100), drawFor(92, 300)},
       9},
      {"no more than the stock", 20, 5, 0, 0, "1,20", 5, {drawFor(0, 100), drawFor(100, 300)}, 5},
      {"no stock", 20, 5, 0, 0, "1,20", 0, {drawFor(0, 100), drawFor(100, 300)}, 0},
      // At 90 percent (103 − 38, then sunny) the share is exactly 1: base 58 + 90 = 148,
      // count 18.5 → 18 (even).
      {"count ties to even", 40, 13, 0, 0, "1,20", 1000, {drawFor(0, 100), drawFor(58, 300)}, 18},
      // At 48 percent the share 0.58 is a hair below in double precision and rounds to 29
      // exactly in single: base 2 × 100 + 152 + 48 = 400, count 50, sold 29 (not 28).
      {"share in single precision",
       20,
       11,
       0,
       100,
       "1,20",
       1000,
       {drawFor(0, 100), drawFor(152, 300)},
       29},
      // Cloudy at 10 percent: base 2 × 50 + 60 = 160, count 20, Int(20 × 0.3) = 6.
      {"cloudy",
       20,
       5,
       45,
       50,
       "1,20",
       1000,
       {drawFor(20, 30), drawFor(13, 20), drawFor(60, 200)},
       6},
      // Foggy at 31 percent: base 50 + 20 + 10 = 80, count 10, Int(10 × 0.61) = 6.
      {"foggy",
       20,
       5,
       45,
       50,
       "1,20",
       1000,
       {drawFor(28, 30), drawFor(29, 30), drawFor(20, 120)},
       6},
      {"price not a number", 20, 5, 0, 0, "abc", 1000, {drawFor(0, 100), drawFor(100, 300)}, 0},
      {"empty price", 20, 5, 0, 0, "", 1000, {drawFor(0, 100), drawFor(100, 300)}, 0},
      {"price making the divisor 0",
       20,
       5,
       0,
       0,
       "0,20",
       1000,
       {drawFor(0, 100), drawFor(100, 300)},
       0},
      // Divisor 0.0008: the count 177500 is held at 32767; Int(32767 × 0.52) = 17038.
      {"count beyond int16",
       20,
       5,
       0,
       0,
       "0,2001",
       100000,
       {drawFor(0, 100), drawFor(100, 300)},
       17038},
      {"count beyond int16, small stock",
       20,
       5,
       0,
       0,
       "0,2001",
       100,
       {drawFor(0, 100), drawFor(100, 300)},
       100},
      {"price too large for an amount",
       20,
       5,
       0,
       0,
       "9999999999999999999",
       1000,
       {drawFor(0, 100), drawFor(100, 300)},
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto& s = form.State;
    s.TemperatureForecast = static_cast<std::int16_t>(c.forecast);
    s.RainChance = static_cast<std::uint8_t>(c.rainChance);
    // The cups made feed the base, counted twice on a sunny day. The stock caps what is sold: 5
    // when only 5 are held, 100 in the small-stock case.
    s.CupsMade = c.cupsMade;
    s.SnackStock = c.stock;
    typeSnackPrice(c.snackPrice);
    // The temperature draw varies by case because two of the worked examples use 13 and 11.
    EXPECT_EQ(simulate(c.temperature, c.draws).SnacksSold, c.snacksSold);
  }
}

// An accepted offer puts EventCupPrice into the cup price box and sets the sale to 100 percent
// even though it rains; no snacks are sold.
TEST_F(Weather, AnAcceptedPrivateEventBuysEveryCupEvenInTheRain) {
  auto& s = form.State;
  s.EventCupPrice = Currency::cents(45);
  setEventShown(true);
  setEventTicked(true);
  s.RainChance = 95;
  // At RainChance 95 the band takes one draw out of 2, and a draw of 0 means rain.
  const DayDemand day = simulate(5, {drawFor(0, 2)});
  EXPECT_TRUE(day.Raining);
  EXPECT_EQ(day.SalePercent, 100);
  EXPECT_EQ(day.SnacksSold, 0);
  EXPECT_EQ(cupPriceText(), "0,45");
  EXPECT_EQ(weatherShown(), "Image6(4)");

  // Shown but not accepted, the offer changes nothing.
  setEventTicked(false);
  // The event left 0,45 in the box, so the usual price is typed back before comparing with the
  // plain sunny case.
  typeCupPrice("0,50");
  s.RainChance = 0;
  // With the same draws as the plain sunny case and the same result of 42, an offer that is shown
  // but not ticked leaves sales alone.
  EXPECT_EQ(simulate(5, {drawFor(0, 100), drawFor(100, 300)}).SalePercent, 42);
  EXPECT_EQ(cupPriceText(), "0,50");
}

}  // namespace
}  // namespace vendoria
