// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/supplies.h"
#include "core/form1_fixture.h"

namespace vendoria {
namespace {

using Lines = std::vector<std::string>;

class Supplies : public Form1Test {
 protected:
  void SetUp() override {
    setUsualPrices();
    form.State.Cash = Currency::whole(200);
  }
  Button& button(Supply supply) {
    switch (supply) {
      case Supply::Sugar:
        return form.Command5;
      case Supply::Lemon:
        return form.Command6;
      case Supply::Water:
        return form.Command7;
      case Supply::Snacks:
        break;
    }
    return form.Command8;
  }
  Image& picture(Supply supply) {
    switch (supply) {
      case Supply::Sugar:
        return form.Fig1;
      case Supply::Lemon:
        return form.Fig2;
      case Supply::Water:
        return form.Fig3;
      case Supply::Snacks:
        break;
    }
    return form.Fig4;
  }
  std::uint8_t& shortage(Supply supply) {
    auto& s = form.State;
    switch (supply) {
      case Supply::Sugar:
        return s.SugarShortageDays;
      case Supply::Lemon:
        return s.LemonShortageDays;
      case Supply::Water:
        return s.WaterShortageDays;
      case Supply::Snacks:
        break;
    }
    return s.SnackShortageDays;
  }
  std::int16_t& hold(Supply supply) {
    auto& s = form.State;
    switch (supply) {
      case Supply::Sugar:
        return s.HoldBuySugar;
      case Supply::Lemon:
        return s.HoldBuyLemon;
      case Supply::Water:
        return s.HoldBuyWater;
      case Supply::Snacks:
        break;
    }
    return s.HoldBuySnacks;
  }
};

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
    s.SugarStock = s.LemonStock = s.WaterStock = c.stockBefore;
    s.SnackStock = static_cast<std::int32_t>(c.stockBefore);
    button(c.supply).click();
    EXPECT_EQ(form.Label1[static_cast<int>(c.supply)].caption(), c.display);
    EXPECT_EQ(form.Label8.caption(), c.cash);
    EXPECT_TRUE(takeLines().empty());
  }
}

TEST_F(Supplies, CashEqualToTheCostIsEnoughAndCashBelowItOnlyBeeps) {
  form.State.Cash = form.State.SugarPrice;
  form.Command5.click();
  EXPECT_EQ(form.State.SugarStock, 1.0f);
  EXPECT_EQ(form.State.Cash, Currency());
  EXPECT_EQ(form.Label8.caption(), "0,00");

  // Enough for one snack, not for the hundred a click buys.
  form.Label9.setCaption("notícia");
  form.State.Cash = Currency::cents(6999);
  form.Command8.click();
  EXPECT_EQ(takeLines(), Lines{"beep"});
  EXPECT_EQ(form.State.SnackStock, 0);
  EXPECT_EQ(form.State.Cash, Currency::cents(6999));
  EXPECT_EQ(form.Label1[4].caption(), "0");
  EXPECT_EQ(form.Label9.caption(), "notícia");  // a cash refusal leaves the strip alone

  // After a bankrupt day nothing can be bought, however cheap.
  form.State.Cash = Currency::cents(-1);
  for (Supply supply : {Supply::Sugar, Supply::Lemon, Supply::Water}) button(supply).click();
  EXPECT_EQ(takeLines(), (Lines{"beep", "beep", "beep"}));
  EXPECT_EQ(form.State.Cash, Currency::cents(-1));
}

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
    button(c.supply).click();
    EXPECT_EQ(form.Label9.caption(), c.byButton);
    EXPECT_EQ(takeLines(), Lines{"beep"});
    picture(c.supply).mouseDown(MouseButton::Left);
    EXPECT_EQ(form.Label9.caption(), c.byPicture);
    EXPECT_EQ(takeLines(), Lines{"beep"});
    EXPECT_EQ(hold(c.supply), 0);  // no hold, so no tick beeps later
    form.tick();
    EXPECT_TRUE(takeLines().empty());
    EXPECT_EQ(form.State.Cash, Currency::whole(200));
    shortage(c.supply) = 0;
  }
}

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
    form.Label1.forEach([](Label& label) { label.setCaption("0"); });
    form.State.Cash = c.cash;
    form.State.LemonShortageDays = c.shortageDays;
    form.Label9.setCaption("");
    buyBulkLot(form, c.index);
    if (c.index >= 1 && c.index <= 4) {
      EXPECT_EQ(form.Label1[c.index].caption(), c.display) << c.index;
    }
    EXPECT_EQ(form.State.Cash, c.cashAfter) << c.index;
    EXPECT_EQ(form.State.SnackStock, 0);
    EXPECT_EQ(form.Label9.caption(), "");
    EXPECT_TRUE(takeLines().empty()) << c.index;
  }
}

TEST_F(Supplies, TheSugarFigureFollowsThePathThatLastChangedIt) {
  form.Label1[1].click();
  EXPECT_EQ(form.Label1[1].caption(), "100,");
  form.Command5.click();
  EXPECT_EQ(form.Label1[1].caption(), "101,0");
  form.Label1[1].click();
  EXPECT_EQ(form.Label1[1].caption(), "201,");
  EXPECT_EQ(form.Label8.caption(), "39,20");
}

TEST_F(Supplies, AHeldPictureBuysOncePerTickUntilTheMoneyRunsOut) {
  form.State.Cash = Currency::cents(45);  // three litres of water
  form.Fig3.mouseDown(MouseButton::Right);
  EXPECT_EQ(form.State.HoldBuyWater, kHeld);
  EXPECT_EQ(form.Label1[3].caption(), "0");  // nothing at the press itself
  for (const char* litres : {"1", "2", "3"}) {
    form.tick();
    EXPECT_EQ(form.Label1[3].caption(), litres);
    EXPECT_EQ(form.Label2.caption(), "0");  // stock for 10 cups of water, none of sugar
  }
  EXPECT_EQ(form.Label8.caption(), "0,00");
  form.Label2.setCaption("stale");
  form.tick();
  EXPECT_EQ(takeLines(), Lines{"beep"});
  EXPECT_EQ(form.State.HoldBuyWater, 0);
  EXPECT_EQ(form.Label2.caption(), "stale");  // the refusal ended the tick
  form.tick();                                // the button may still be down: the hold stays ended
  EXPECT_TRUE(takeLines().empty());
  EXPECT_EQ(form.Label2.caption(), "0");
  form.Fig3.mouseUp(MouseButton::Right);
  EXPECT_EQ(form.State.WaterStock, 3.0f);
}

TEST_F(Supplies, HeldLinesAreTakenInOrderAndARefusalStopsTheRest) {
  auto& s = form.State;
  s.Cash = Currency::cents(80 + 120 + 15 + 7000 - 1);  // one short of the snacks
  for (Image* fig : {&form.Fig4, &form.Fig3, &form.Fig2, &form.Fig1})
    fig->mouseDown(MouseButton::Left);
  form.tick();
  EXPECT_EQ(takeLines(), Lines{"beep"});
  EXPECT_EQ(s.SugarStock, 1.0f);
  EXPECT_EQ(s.LemonStock, 1.0f);
  EXPECT_EQ(s.WaterStock, 1.0f);
  EXPECT_EQ(s.SnackStock, 0);
  EXPECT_EQ(s.Cash, Currency::cents(6999));
  EXPECT_EQ(form.Label1[1].caption(), "1,0");
  EXPECT_EQ(s.HoldBuySnacks, 0);
  EXPECT_EQ(s.HoldBuySugar, kHeld);

  // A shortage that starts during a hold ends it at the next tick, before later lines.
  s.LemonShortageDays = 2;
  form.tick();
  EXPECT_EQ(takeLines(), Lines{"beep"});
  EXPECT_EQ(s.SugarStock, 2.0f);
  EXPECT_EQ(s.LemonStock, 1.0f);
  EXPECT_EQ(s.WaterStock, 1.0f);
  EXPECT_EQ(s.HoldBuyLemon, 0);
  EXPECT_EQ(s.HoldBuyWater, kHeld);
  EXPECT_EQ(form.Label9.caption(), "");
}

TEST_F(Supplies, AReleaseEndsAHoldWhateverTheButton) {
  form.Fig1.mouseDown(MouseButton::Middle);
  form.Fig1.mouseUp(MouseButton::Left);
  form.tick();
  EXPECT_EQ(form.State.SugarStock, 0.0f);
  EXPECT_EQ(form.State.HoldBuySugar, 0);
}

}  // namespace
}  // namespace vendoria
