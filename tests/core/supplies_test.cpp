// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/supplies.h"
#include "core/form1_fixture.h"

namespace vendoria {
namespace {

using Lines = std::vector<std::string>;

// Each case starts from the usual prices and 200 in cash. Loops call SetUp again, because the
// framework runs it only once per test.
class Supplies : public Form1Test {
 protected:
  void SetUp() override {
    setUsualPrices();
    form.State.Cash = Currency::whole(200);
  }
  // Return references into the state, so a case can set a line's shortage or read its hold by
  // Supply value.
  std::uint8_t& shortage(Supply supply) { return shortageDaysOf(form.State, supply); }
  std::int16_t& hold(Supply supply) { return holdOf(form.State, supply); }
};

// The cash shows the price of each portion: sugar 0,80, lemon 1,20 and water 0,15. A snack click
// buys a hundred at 0,70, for 70,00. Each line shows its figure in its own form: sugar with one
// decimal, lemon as in 1,25, water and snacks as whole numbers.
TEST_F(Supplies, AButtonBuysOnePortionAndShowsItInTheLinesOwnForm) {
  struct Case {
    Supply supply;
    float stockBefore;
    const char* display;
    const char* cash;
  } cases[] = {
      {Supply::Sugar, 11.5f, "12,5", "199,20"}, {Supply::Sugar, 2, "3,0", "199,20"},
      {Supply::Lemon, 0.25f, "1,25", "198,80"}, {Supply::Water, 4, "5", "199,85"},
      {Supply::Snacks, 30, "130", "130,00"},  // a hundred snacks at 0,70
  };
  for (const auto& c : cases) {
    SetUp();
    auto& s = form.State;
    // All stocks start equal so one case table can drive any supply; the snack count is the same
    // value truncated.
    s.SugarStock = s.LemonStock = s.WaterStock = c.stockBefore;
    s.SnackStock = static_cast<std::int32_t>(c.stockBefore);
    clickBuy(c.supply);
    EXPECT_EQ(stockShown(c.supply), c.display);
    EXPECT_EQ(cashShown(), c.cash);
    // A successful buy makes no sound and writes nothing else.
    EXPECT_TRUE(takeLines().empty());
  }
}

TEST_F(Supplies, CashEqualToTheCostIsEnoughAndCashBelowItOnlyBeeps) {
  // Cash exactly equal to the 0,80 sugar price is enough and leaves 0,00.
  form.State.Cash = form.State.SugarPrice;
  clickBuy(Supply::Sugar);
  EXPECT_EQ(form.State.SugarStock, 1.0f);
  EXPECT_EQ(form.State.Cash, Currency());
  EXPECT_EQ(cashShown(), "0,00");

  // Enough for one snack, not for the hundred a click buys.
  setNotice("notícia");
  // 69,99 would cover one snack at 0,70 but not the 70,00 for a hundred, so the click is refused
  // whole rather than buying what it can.
  form.State.Cash = Currency::cents(6999);
  clickBuy(Supply::Snacks);
  EXPECT_EQ(takeLines(), Lines{"beep"});
  EXPECT_EQ(form.State.SnackStock, 0);
  EXPECT_EQ(form.State.Cash, Currency::cents(6999));
  EXPECT_EQ(stockShown(Supply::Snacks), "0");
  EXPECT_EQ(noticeShown(), "notícia");  // a cash refusal leaves the strip alone

  // After a bankrupt day nothing can be bought, however cheap.
  form.State.Cash = Currency::cents(-1);
  // Negative cash refuses even the cheapest line, water at 0,15, with one beep for each click.
  for (Supply supply : {Supply::Sugar, Supply::Lemon, Supply::Water}) clickBuy(supply);
  EXPECT_EQ(takeLines(), (Lines{"beep", "beep", "beep"}));
  EXPECT_EQ(form.State.Cash, Currency::cents(-1));
}

// A shortage refuses both the buy button and the picture with a beep and a notice; only the snack
// picture words the notice differently.
TEST_F(Supplies, AShortageIsNamedByTheButtonAndThePictureInTheirOwnWords) {
  struct Case {
    Supply supply;
    std::uint8_t days;
    const char* byButton;
    const char* byPicture;
  } cases[] = {
      {Supply::Sugar, 9, "O suprimento de açúcar estará normalizado em 9 dias.",
       "O suprimento de açúcar estará normalizado em 9 dias."},
      {Supply::Lemon, 15, "O suprimento de limão estará normalizado em 15 dias.",
       "O suprimento de limão estará normalizado em 15 dias."},
      {Supply::Water, 1, "O suprimento de água estará normalizado em 1 dias.",
       "O suprimento de água estará normalizado em 1 dias."},
      {Supply::Snacks, 4, "O suprimento de salgadinhos estará normalizado em 4 dias.",
       "Teremos salgadinhos novamente em 4 dias."},
  };
  for (const auto& c : cases) {
    SetUp();
    shortage(c.supply) = c.days;
    clickBuy(c.supply);
    EXPECT_EQ(noticeShown(), c.byButton);
    EXPECT_EQ(takeLines(), Lines{"beep"});
    pressPicture(c.supply);
    EXPECT_EQ(noticeShown(), c.byPicture);
    EXPECT_EQ(takeLines(), Lines{"beep"});
    // The refused press starts no hold, so the following tick makes no sound and spends nothing.
    EXPECT_EQ(hold(c.supply), 0);  // no hold, so no tick beeps later
    form.tick();
    EXPECT_TRUE(takeLines().empty());
    EXPECT_EQ(form.State.Cash, Currency::whole(200));
    // SetUp leaves shortage days alone, so each case clears its own before the next.
    shortage(c.supply) = 0;
  }
}

// Lot 1 is sugar, 100 for 80 (80 → 0); lot 2 is lemon, 100 for 120 (200 → 80); lot 3 is water, 250
// for 37,50. A lot needs its whole price, so 79,99 and 37,49 are refused. A lemon shortage refuses
// lot 2, lot 4 buys no snacks even with 200, and indices 0 and 5 do nothing.
TEST_F(Supplies, BulkLotsAreBoughtOrRefusedWithoutASign) {
  struct Case {
    int index;
    Currency cash;
    std::uint8_t shortageDays;
    const char* display;  // "0" when nothing was bought
    Currency cashAfter;
  } cases[] = {
      {1, Currency::whole(80), 0, "100,", Currency()},
      {2, Currency::whole(200), 0, "100,", Currency::whole(80)},
      {3, Currency::cents(3750), 0, "250", Currency()},
      {1, Currency::cents(7999), 0, "0", Currency::cents(7999)},
      {3, Currency::cents(3749), 0, "0", Currency::cents(3749)},
      {2, Currency::whole(200), 3, "0", Currency::whole(200)},
      {4, Currency::whole(200), 0, "0", Currency::whole(200)},
      {0, Currency::whole(200), 0, "0", Currency::whole(200)},
      {5, Currency::whole(200), 0, "0", Currency::whole(200)},
  };
  for (const auto& c : cases) {
    SetUp();
    // The stock texts start as "0", so a line that bought nothing is seen unchanged.
    setStockTexts("0");
    form.State.Cash = c.cash;
    form.State.LemonShortageDays = c.shortageDays;
    setNotice("");
    buyBulkLot(stand, c.index);
    // Only 1 to 4 are cast to Supply, which relies on the lot numbers matching the enum's values.
    if (c.index >= 1 && c.index <= 4) {
      EXPECT_EQ(stockShown(static_cast<Supply>(c.index)), c.display) << c.index;
    }
    EXPECT_EQ(form.State.Cash, c.cashAfter) << c.index;
    EXPECT_EQ(form.State.SnackStock, 0);
    // Neither buying nor refusing a lot beeps or writes to the notice strip.
    EXPECT_EQ(noticeShown(), "");
    EXPECT_TRUE(takeLines().empty()) << c.index;
  }
}

// The lot path writes the figure as "100,", while the button path writes "101,0"; each starts from
// the new stock. Cash: 200 − 80 − 0,80 − 80 = 39,20.
TEST_F(Supplies, TheSugarFigureFollowsThePathThatLastChangedIt) {
  clickStock(1);
  EXPECT_EQ(stockShown(Supply::Sugar), "100,");
  clickBuy(Supply::Sugar);
  EXPECT_EQ(stockShown(Supply::Sugar), "101,0");
  clickStock(1);
  EXPECT_EQ(stockShown(Supply::Sugar), "201,");
  EXPECT_EQ(cashShown(), "39,20");
}

// 45 cents buys three litres at 0,15 each. A right-button press only marks the hold; each tick
// then buys one litre and refreshes the maximum production text.
TEST_F(Supplies, AHeldPictureBuysOncePerTickUntilTheMoneyRunsOut) {
  form.State.Cash = Currency::cents(45);  // three litres of water
  pressPicture(Supply::Water, MouseButton::Right);
  EXPECT_EQ(form.State.HoldBuyWater, kHeld);
  EXPECT_EQ(stockShown(Supply::Water), "0");  // nothing at the press itself
  for (const char* litres : {"1", "2", "3"}) {
    form.tick();
    EXPECT_EQ(stockShown(Supply::Water), litres);
    EXPECT_EQ(maxProductionText(), "0");  // stock for 10 cups of water, none of sugar
  }
  EXPECT_EQ(cashShown(), "0,00");
  setMaxProduction("stale");
  form.tick();
  // The fourth tick finds 0,00, beeps, ends the hold and returns before refreshing the production
  // text.
  EXPECT_EQ(takeLines(), Lines{"beep"});
  EXPECT_EQ(form.State.HoldBuyWater, 0);
  EXPECT_EQ(maxProductionText(), "stale");  // the refusal ended the tick
  form.tick();                              // the button may still be down: the hold stays ended
  EXPECT_TRUE(takeLines().empty());
  // A tick with no holds still refreshes the production text.
  EXPECT_EQ(maxProductionText(), "0");
  releasePicture(Supply::Water, MouseButton::Right);
  // Releasing after the hold has already ended changes nothing.
  EXPECT_EQ(form.State.WaterStock, 3.0f);
}

// The pictures are pressed in reverse, yet the lines are taken sugar, lemon, water, then snacks.
// Cash of 72,14 covers 0,80 + 1,20 + 0,15 = 2,15 and leaves 69,99, one cent short of the 70,00
// snack lot. That lot beeps and ends only its own hold.
TEST_F(Supplies, HeldLinesAreTakenInOrderAndARefusalStopsTheRest) {
  auto& s = form.State;
  s.Cash = Currency::cents(80 + 120 + 15 + 7000 - 1);  // one short of the snacks
  for (Supply supply : {Supply::Snacks, Supply::Water, Supply::Lemon, Supply::Sugar})
    pressPicture(supply);
  form.tick();
  EXPECT_EQ(takeLines(), Lines{"beep"});
  EXPECT_EQ(s.SugarStock, 1.0f);
  EXPECT_EQ(s.LemonStock, 1.0f);
  EXPECT_EQ(s.WaterStock, 1.0f);
  EXPECT_EQ(s.SnackStock, 0);
  EXPECT_EQ(s.Cash, Currency::cents(6999));
  EXPECT_EQ(stockShown(Supply::Sugar), "1,0");
  EXPECT_EQ(s.HoldBuySnacks, 0);
  EXPECT_EQ(s.HoldBuySugar, kHeld);

  // A shortage that starts during a hold ends it at the next tick, before later lines.
  s.LemonShortageDays = 2;
  // On this tick sugar is bought (2,0) and lemon is refused with a beep, which ends its hold.
  // Water is never reached: it stays at 1 with its hold still set, and no notice is shown.
  form.tick();
  EXPECT_EQ(takeLines(), Lines{"beep"});
  EXPECT_EQ(s.SugarStock, 2.0f);
  EXPECT_EQ(s.LemonStock, 1.0f);
  EXPECT_EQ(s.WaterStock, 1.0f);
  EXPECT_EQ(s.HoldBuyLemon, 0);
  EXPECT_EQ(s.HoldBuyWater, kHeld);
  EXPECT_EQ(noticeShown(), "");
}

// A middle-button hold ends on a left-button release, so the tick after it buys nothing.
TEST_F(Supplies, AReleaseEndsAHoldWhateverTheButton) {
  pressPicture(Supply::Sugar, MouseButton::Middle);
  releasePicture(Supply::Sugar, MouseButton::Left);
  form.tick();
  EXPECT_EQ(form.State.SugarStock, 0.0f);
  EXPECT_EQ(form.State.HoldBuySugar, 0);
}

}  // namespace
}  // namespace vendoria
