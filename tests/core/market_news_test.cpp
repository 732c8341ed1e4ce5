// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/market_news.h"
#include "core/form1_fixture.h"

namespace vendoria {
namespace {

// Each test in this fixture that loops over cases calls SetUp again at the top of every case,
// because the framework runs it only once per test; without that call, prices, shortages and
// notices left by one case would carry into the next.
class MarketNews : public Form1Test {
 protected:
  // Three employees at a wage of 50 match the payroll text 150,00. All shortages are cleared and
  // the day is 5, the first day that can draw news (see NoNewsAndNoDrawBeforeDayFive). The notice
  // and supplier texts are set so that a check can tell whether a row wrote them.
  void SetUp() override {
    setUsualPrices();
    auto& s = form.State;
    s.DailyWage = Currency::whole(50);
    s.Employees = 3;
    s.SugarShortageDays = s.LemonShortageDays = s.WaterShortageDays = s.SnackShortageDays = 0;
    setDay("5");
    setNotice("");
    setPayroll("150,00");
    setSupplierPriceTexts("-");
    session.Settings.Difficulty = 0;
  }
};

// The expected prices imply usual prices of 0,80 for sugar, 1,20 for lemons, 0,15 for water and
// 0,70 for snacks. For example, the sugar fall of 5 turns 0,80 into 0,75, and the lemon rise of 16
// turns 1,20 into 1,36.
TEST_F(MarketNews, EachRowChangesItsValueAndWritesItsNews) {
  struct Case {
    int v;
    int amount, spread;  // the second draw gives `amount` out of `spread`
    const char* news;
    const char* display;  // the display the row refreshes
    const char* shown;
  } cases[] = {
      {12, 9, 8, "EXTRA! -- O preço do açúcar aumentou em 9 centavos!", "Label6(1)", "0,89"},
      {38, 2, 8, "EXTRA! -- O preço do açúcar aumentou em 2 centavos!", "Label6(1)", "0,82"},
      {61, 5, 4, "EXTRA! -- O preço do açúcar reduziu em 5 centavos!", "Label6(1)", "0,75"},
      {16, 16, 15, "EXTRA! -- O preço do limão aumentou em 16 centavos!", "Label6(2)", "1,36"},
      {42, 3, 15, "EXTRA! -- O preço do limão aumentou em 3 centavos!", "Label6(2)", "1,23"},
      {17, 9, 8, "EXTRA! -- O preço do limão reduziu em 9 centavos!", "Label6(2)", "1,11"},
      {9, 5, 4, "EXTRA! -- O preço da água aumentou em 5 centavos!", "Label6(3)", "0,20"},
      {11, 6, 5, "EXTRA! -- O preço do salgadinho aumentou em 6 centavos!", "Label6(4)", "0,76"},
      {31, 2, 5, "EXTRA! -- O preço do salgadinho aumentou em 2 centavos!", "Label6(4)", "0,72"},
      {44, 4, 5, "EXTRA! -- O preço do salgadinho aumentou em 4 centavos!", "Label6(4)", "0,74"},
      {47, 0, 0, "EXTRA! -- A diária dos empregados aumentou em $ 5,00!", "Label5", "165,00"},
      {50, 9, 8,
       "EXTRA! -- Falta de açúcar no mercado!\nO abastecimento será normalizado em 9 dias.", "",
       ""},
      {70, 2, 8,
       "EXTRA! -- Falta de açúcar no mercado!\nO abastecimento será normalizado em 2 dias.", "",
       ""},
      {54, 15, 14,
       "EXTRA! -- Falta de limão no mercado!\nO abastecimento será normalizado em 15 dias.", "",
       ""},
      {63, 11, 10,
       "EXTRA! -- Falta de água no mercado!\nO abastecimento será normalizado em 11 dias.", "", ""},
      {64, 9, 8,
       "EXTRA! -- Sem salgadinhos no mercado!\nO abastecimento será normalizado em 9 dias.", "",
       ""},
  };
  // Each case queues the row's draw out of 80 and then the amount draw. The amount draw is queued
  // as amount − 2, so the row adds 2: for sugar, drawFor(7, 8) gives a rise of 9, the top of the
  // range 2..9.
  for (const auto& c : cases) {
    SetUp();
    queueDraws({drawFor(c.v, 80)});
    // The wage row has a spread of 0 and takes no second draw. It always adds 5, so with three
    // employees the payroll becomes 3 × 55 = 165,00.
    if (c.spread) queueDraws({drawFor(c.amount - 2, c.spread)});
    NoVidaDeS(stand);
    // An empty queue proves the row took exactly the draws queued for it, no fewer and no more.
    EXPECT_EQ(random.queuedCount(), 0u) << c.v;
    EXPECT_EQ(noticeShown(), c.news) << c.v;
    // Shortage rows refresh no price label, so their display is empty and this check is skipped.
    if (*c.display) {
      auto* label = dynamic_cast<Label*>(form.find(c.display));
      EXPECT_EQ(label->caption(), c.shown) << c.v;
    }
  }
  // These values come from the last case, the snack shortage of 9 days; the SetUp at the start of
  // that case had cleared every shortage left by earlier cases.
  const auto& s = form.State;
  EXPECT_EQ(s.SnackShortageDays, 9);
  EXPECT_EQ(s.SugarShortageDays, 0);  // SetUp cleared the others
}

// Values 0, 79, 65 and 10 fall outside every row. The rest hit a row that its guard blocks: a
// price fall when the price is 14 cents, or a shortage that is already running.
TEST_F(MarketNews, ValuesWithoutARowAndGuardedRowsDoNothingAndDrawNoMore) {
  struct Case {
    int v;
    const char* why;
  } cases[] = {{0, "no row"},       {79, "no row"},           {65, "no row"},
               {10, "no row"},      {61, "sugar below 0.15"}, {17, "lemons below 0.15"},
               {51, "sugar short"}, {53, "lemons short"},     {56, "water short"},
               {57, "snacks short"}};
  for (const auto& c : cases) {
    SetUp();
    auto& s = form.State;
    s.SugarPrice = Currency::cents(14);
    s.LemonPrice = Currency::cents(14);
    s.SugarShortageDays = 3;
    s.LemonShortageDays = 1;
    s.WaterShortageDays = 4;
    s.SnackShortageDays = 2;
    // The second draw, 0.99, is bait: a blocked or missing row must leave it queued, which shows
    // the guard acts before the amount is drawn.
    queueDraws({drawFor(c.v, 80), 0.99});
    NoVidaDeS(stand);
    EXPECT_EQ(random.queuedCount(), 1u) << c.why;
    EXPECT_EQ(noticeShown(), "") << c.why;
    EXPECT_EQ(s.SugarPrice, Currency::cents(14));
    EXPECT_EQ(s.LemonPrice, Currency::cents(14));
    EXPECT_EQ(s.SugarShortageDays, 3);
    EXPECT_EQ(s.LemonShortageDays, 1);
    EXPECT_EQ(s.WaterShortageDays, 4);
    EXPECT_EQ(s.SnackShortageDays, 2);
    EXPECT_EQ(supplierPriceShown(Supply::Sugar), "-");
    // A fresh source throws away the bait left in the queue, so it cannot become the next case's
    // first draw.
    random = RandomSource::fromSeed(1);
  }
}

// At 15 cents the fall is allowed even though it ends below 15: sugar falls by 3 + 2 = 5 to 10
// cents, and lemons by 7 + 2 = 9 to 6 cents. The guard tests the price before the fall, not the
// result.
TEST_F(MarketNews, APriceFallIsGuardedOnThePriceBeforeIt) {
  form.State.SugarPrice = Currency::cents(15);
  queueDraws({drawFor(61, 80), drawFor(3, 4)});
  NoVidaDeS(stand);
  EXPECT_EQ(form.State.SugarPrice, Currency::cents(10));
  EXPECT_EQ(supplierPriceShown(Supply::Sugar), "0,10");

  form.State.LemonPrice = Currency::cents(15);
  queueDraws({drawFor(17, 80), drawFor(7, 8)});
  NoVidaDeS(stand);
  EXPECT_EQ(form.State.LemonPrice, Currency::cents(6));
}

// Day texts that read below 5, including an empty text and one that does not start with a digit,
// make no news and leave the queued draw untaken. Day 120 shows that the row itself still works.
TEST_F(MarketNews, NoNewsAndNoDrawBeforeDayFive) {
  for (const char* day : {"0", "4", "4.9", "", "x9"}) {
    setDay(day);
    queueDraws({drawFor(47, 80)});
    NoVidaDeS(stand);
    EXPECT_EQ(random.queuedCount(), 1u) << day;
    EXPECT_EQ(form.State.DailyWage, Currency::whole(50));
    random = RandomSource::fromSeed(1);
  }
  setDay("120");
  queueDraws({drawFor(47, 80)});
  NoVidaDeS(stand);
  EXPECT_EQ(form.State.DailyWage, Currency::whole(55));
}

// The difficulty is subtracted from the draw, and any negative result is the wage row. At
// difficulty 5, raw 4 gives −1, a wage rise, and raw 52 gives 47, the wage row. Raw 5 gives 0 and
// raw 51 gives 46, and neither has a row.
TEST_F(MarketNews, DifficultyLowersTheDrawAndEveryValueBelowZeroIsTheWageRise) {
  struct Case {
    std::uint8_t difficulty;
    int raw;
    bool wage;
  } cases[] = {{5, 0, true}, {5, 4, true},  {5, 52, true}, {5, 5, false}, {5, 51, false},
               {8, 7, true}, {8, 55, true}, {8, 8, false}, {0, 47, true}, {0, 46, false}};
  for (const auto& c : cases) {
    SetUp();
    session.Settings.Difficulty = c.difficulty;
    // With no employees the payroll is recomputed as 0,00 when the wage row runs. It stays at the
    // 150,00 set by SetUp when the row does not run.
    form.State.Employees = 0;
    queueDraws({drawFor(c.raw, 80)});
    NoVidaDeS(stand);
    EXPECT_EQ(form.State.DailyWage, Currency::whole(c.wage ? 55 : 50))
        << int(c.difficulty) << " " << c.raw;
    EXPECT_EQ(payrollShown(), c.wage ? "0,00" : "150,00");
    random = RandomSource::fromSeed(1);
  }
}

}  // namespace
}  // namespace vendoria
