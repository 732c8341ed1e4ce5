// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>

#include "core/form1_fixture.h"
#include "core/rules/production.h"

namespace vendoria {
namespace {

using Lines = std::vector<std::string>;

// Builds the transcript line of a style-48 message box holding the given text.
std::string box(const std::string& text) {
  return "message 48 \"" + text + "\"";
}

class Production : public Form1Test {
 protected:
  // Sets the three stocks directly, without a purchase or a display update.
  void stock(float sugar, float lemons, float water) {
    form.State.SugarStock = sugar;
    form.State.LemonStock = lemons;
    form.State.WaterStock = water;
  }
};

TEST_F(Production, TheSmallestStockMakesOneBatchAndTheNextClickIsRefused) {
  // The smallest stock for one batch: one batch of 10 cups uses 0.25 kg of sugar, 0.8 kg of lemons
  // and 1 litre of water, leaving nothing.
  stock(0.25f, 0.8f, 1);
  clickProduce();
  EXPECT_TRUE(takeLines().empty());
  EXPECT_EQ(form.State.CupsMade, 10);
  EXPECT_EQ(stockShown(Supply::Sugar), "0,0");
  EXPECT_EQ(stockShown(Supply::Lemon), "0,0");
  EXPECT_EQ(stockShown(Supply::Water), "0");
  EXPECT_EQ(cupsText(), "10");
  clickProduce();
  // The second click finds no sugar, which is checked first, so it names sugar and makes no cups.
  EXPECT_EQ(takeLines(), (Lines{box("Você não tem açúcar para produzir mais."), "answer 1"}));
  EXPECT_EQ(form.State.CupsMade, 10);
}

// The checks run in the order sugar, water, lemons, capacity, and the first failure is the one
// reported. Capacity is 3000 cups plus 5000 per employee, and a batch is allowed while the cups
// made plus 10 stay within it: 2990 passes at 0 employees, and 3000 fails.
TEST_F(Production, ChecksRunSugarWaterLemonsCapacityAndTheFirstFailureSpeaks) {
  struct Case {
    float sugar, lemons, water;
    std::int32_t cups;
    std::uint8_t employees;
    const char* byClick;  // null: a batch is made
    const char* held;
  } cases[] = {
      {0, 0, 0, 0, 0, "Você não tem açúcar para produzir mais.",
       "Não há açúcar para produzir mais."},
      {0.24f, 5, 5, 0, 0, "Você não tem açúcar para produzir mais.",
       "Não há açúcar para produzir mais."},
      {1, 0, 0.5f, 0, 0, "Você não tem água para produzir mais.",
       "Não há água para produzir mais."},
      {1, 0.79f, 1, 0, 0, "Você não tem limões para produzir mais.",
       "Não há limão para produzir mais."},
      // The float just below 0.8 fails; the float nearest 0.8 passes.
      {1, std::nextafter(0.8f, 0.0f), 1, 0, 0, "Você não tem limões para produzir mais.",
       "Não há limão para produzir mais."},
      {1, 0.8f, 1, 0, 0, nullptr, nullptr},
      {1, 1, 1, 2990, 0, nullptr, nullptr},
      {1, 1, 1, 3000, 0, "Você não tem capacidade para produzir mais.",
       "Não temos capacidade para produzir mais."},
      {1, 1, 1, 3000, 1, nullptr, nullptr},
      {1, 1, 1, 8000, 1, "Você não tem capacidade para produzir mais.",
       "Não temos capacidade para produzir mais."},
      {1, 1, 1, 27990, 5, nullptr, nullptr},
      {1, 1, 1, 28000, 5, "Você não tem capacidade para produzir mais.",
       "Não temos capacidade para produzir mais."},
  };
  for (const auto& c : cases) {
    // Each case runs once as a click and once as held production; the two paths word their
    // messages differently.
    for (const bool held : {false, true}) {
      stock(c.sugar, c.lemons, c.water);
      form.State.CupsMade = c.cups;
      form.State.Employees = c.employees;
      setMaxProduction("before");
      bool tickWentOn = true;
      if (held) {
        form.State.HoldProduce = kHeld;
        // heldProduction returns whether the tick went on after the production step.
        tickWentOn = heldProduction(stand);
      } else {
        produceBatch(stand);
      }
      const char* text = held ? c.held : c.byClick;
      SCOPED_TRACE(::testing::Message()
                   << c.cups << " cups, lemons " << c.lemons << ", held " << held);
      if (text) {
        EXPECT_EQ(takeLines(), (Lines{box(text), "answer 1"}));
        EXPECT_EQ(form.State.CupsMade, c.cups);
        EXPECT_EQ(form.State.SugarStock, c.sugar);
        // A held production that fails must stop the tick and clear HoldProduce.
        EXPECT_FALSE(held && tickWentOn);
        EXPECT_EQ(form.State.HoldProduce, 0);
      } else {
        EXPECT_TRUE(takeLines().empty());
        EXPECT_EQ(form.State.CupsMade, c.cups + 10);
        EXPECT_TRUE(tickWentOn);
        EXPECT_EQ(form.State.HoldProduce, held ? kHeld : 0);
      }
      // HoldProduce is cleared so the next run starts without a hold.
      form.State.HoldProduce = 0;
    }
  }
}

TEST_F(Production, DifferencesAreTakenInDoubleAndStoredAsFloats) {
  // In single precision alone 1 - 0.8 would leave 0.19999999 kg.
  stock(1, 1, 1);
  clickProduce();
  EXPECT_EQ(form.State.LemonStock, 0.2f);
  // 8 kg of lemons give nine batches, not ten: the ninth leaves just under 0.8 kg.
  stock(100, 8, 100);
  int batches = 0;
  // The loop clicks until a message appears, with a cap of 20 clicks. The last click is the
  // refused one, so the successful batches are one fewer.
  while (takeLines().empty() && batches < 20) {
    clickProduce();
    ++batches;
  }
  EXPECT_EQ(batches - 1, 9);
  // Nine batches use 7.2 kg of lemons and leave a float just under 0.8, which shows as "0,8" but
  // fails the 0.8 kg test.
  EXPECT_EQ(stockShown(Supply::Lemon), "0,8");
}

TEST_F(Production, HeldProductionShowsTwoDecimalsAndAClickShowsItsOwnForm) {
  stock(2, 2, 3);
  form.State.HoldProduce = kHeld;
  form.tick();
  // Each held tick makes one batch and shows the stocks to two decimals: sugar falls 2 to 1.75,
  // lemons 2 to 1.20, water 3 to 2.
  EXPECT_EQ(stockShown(Supply::Sugar), "1,75");
  EXPECT_EQ(stockShown(Supply::Lemon), "1,20");
  EXPECT_EQ(stockShown(Supply::Water), "2");
  EXPECT_EQ(cupsText(), "10");
  // After the batch, 1.75 kg of sugar would allow 70 cups but 1.2 kg of lemons only one batch, so
  // the figure is 10.
  EXPECT_EQ(maxProductionText(), "10");  // the figure follows the batch in the same tick
  form.tick();
  EXPECT_EQ(stockShown(Supply::Sugar), "1,50");
  EXPECT_EQ(stockShown(Supply::Lemon), "0,40");
  // The third tick finds 0.40 kg of lemons and fails. It clears the hold and makes no cups, and it
  // does not refresh the figure, which keeps this marker.
  setMaxProduction("stale");
  form.tick();
  EXPECT_EQ(takeLines(), (Lines{box("Não há limão para produzir mais."), "answer 1"}));
  EXPECT_EQ(form.State.HoldProduce, 0);
  EXPECT_EQ(maxProductionText(), "stale");
  EXPECT_EQ(form.State.CupsMade, 20);

  stock(2, 2, 3);
  clickProduce();
  EXPECT_EQ(stockShown(Supply::Sugar), "1,75");
  // A click shows the same stocks without the two fixed decimals, so the lemons read "1,2" rather
  // than "1,20".
  EXPECT_EQ(stockShown(Supply::Lemon), "1,2");
}

TEST_F(Production, TheMaximumFigureIsTheScarcestStockCappedAndInTens) {
  struct Case {
    float sugar, lemons, water;
    std::uint8_t employees;
    const char* figure;
  } cases[] = {
      {30.975f, 99.12f, 123.9f, 0, "1230"},  // 1239 cups of each
      {0.225f, 0.72f, 0.9f, 0, "0"},         // 9 cups of each
      {700, 2240, 2800, 0, "3000"},          // 28000 cups, no employee
      {700, 2240, 2800, 5, "28000"},
      {700, 2240, 2800, 2, "13000"},
      {10, 1.6f, 100, 0, "20"},  // lemons are scarcest
      {10, 100, 0.9f, 0, "0"},
      {0.25f, 0.8f, 1, 0, "10"},
  };
  for (const auto& c : cases) {
    stock(c.sugar, c.lemons, c.water);
    form.State.Employees = c.employees;
    // The cups already made leave the figure unchanged, as the capped rows show.
    form.State.CupsMade = 2990;  // cups already made do not count
    form.tick();
    EXPECT_EQ(maxProductionText(), c.figure) << c.sugar << " " << c.lemons << " " << c.water;
  }
}

TEST_F(Production, AClickOnTheCupsMakesUpToTheFigureWithoutFurtherTests) {
  form.State.CupsMade = 100;
  setCups("100");
  // 12.5 kg of sugar is 500 cups, the scarcest of the three stocks.
  stock(12.5f, 40, 50);  // 500 cups more
  form.tick();
  EXPECT_EQ(maxProductionText(), "500");
  // The click raises the cups made to the figure, from 100 to 500: that is 400 cups, or 40
  // batches, using 10 kg of sugar, 32 kg of lemons and 40 litres of water.
  clickCups();
  EXPECT_EQ(form.State.CupsMade, 500);
  EXPECT_EQ(cupsText(), "500");
  EXPECT_EQ(stockShown(Supply::Sugar), "2,5");  // 40 batches used
  EXPECT_EQ(stockShown(Supply::Lemon), "8,0");
  EXPECT_EQ(stockShown(Supply::Water), "10");
  form.tick();
  // The remaining 2.5 kg of sugar gives a figure of 100, already below the 500 made, so the next
  // click does nothing and shows no message.
  EXPECT_EQ(maxProductionText(), "100");
  clickCups();
  EXPECT_EQ(form.State.CupsMade, 500);
  EXPECT_TRUE(takeLines().empty());
}

// The figure still reads 500 from before while the stock holds only 50 cups; the click must stop
// at 50 cups rather than push any stock below zero.
TEST_F(Production, AFigureLeftOverFromThePreviousDayNeverDrivesAStockBelowZero) {
  stock(12.5f, 40, 50);  // 500 cups
  form.tick();
  clickCups();
  ASSERT_EQ(form.State.CupsMade, 500);
  // The day sells or throws away the cups; no tick has refreshed the figure yet.
  form.State.CupsMade = 0;
  setCups("0");
  stock(2.5f, 4, 5);  // what is left: 50 cups
  clickCups();
  EXPECT_EQ(form.State.CupsMade, 50);
  EXPECT_GE(form.State.SugarStock, 0.0f);
  EXPECT_GE(form.State.LemonStock, 0.0f);
  EXPECT_GE(form.State.WaterStock, 0.0f);
}

TEST_F(Production, AClickOnTheCupsBeforeAnyTickDoesNothing) {
  stock(100, 100, 100);
  // Before the first tick the figure reads 0, and the stock labels still show "0" even though the
  // stock holds 100 kg.
  clickCups();  // "Max. prod. 0" reads 0
  EXPECT_EQ(form.State.CupsMade, 0);
  EXPECT_EQ(form.State.SugarStock, 100.0f);
  EXPECT_EQ(stockShown(Supply::Sugar), "0");
}

TEST_F(Production, AHeldPurchaseAndHeldProductionShareATickPurchaseFirst) {
  form.State.Cash = Currency::whole(10);
  form.State.WaterPrice = Currency::cents(15);
  stock(1, 1, 0);
  // With the left press on the water picture and key 107 held down, one tick both buys a litre and
  // makes a batch with it, buying first.
  pressPicture(Supply::Water, MouseButton::Left);
  form.keyDown(107);
  form.tick();
  EXPECT_TRUE(takeLines().empty());
  EXPECT_EQ(form.State.WaterStock, 0.0f);  // bought one litre, used it
  EXPECT_EQ(form.State.CupsMade, 10);
  // After the key is released, the next tick still buys a litre but makes no batch.
  form.keyUp(107);
  form.tick();
  EXPECT_EQ(form.State.CupsMade, 10);
  EXPECT_EQ(form.State.WaterStock, 1.0f);
}

}  // namespace
}  // namespace vendoria
