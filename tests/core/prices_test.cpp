// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/prices.h"
#include "core/form1_fixture.h"
#include "core/model/number_text.h"

namespace vendoria {
namespace {

using Lines = std::vector<std::string>;

// The two transcript lines the scripted platform records for the too-high-price warning: the
// style-48 box and its answer.
const Lines kWarning{
    "message 48 \"O preço que você cobra é muito alto!\\nReduza os preços ou não "
    "venderá nada.\"",
    "answer 1"};
// A refused price gives only a beep; kNothing means the typing left no transcript line at all.
const Lines kBeep{"beep"};
const Lines kNothing{};

class Prices : public Form1Test {
 protected:
  // Every test starts from the usual prices set by the fixture.
  void SetUp() override { setUsualPrices(); }
  // The player replaces the whole text, as a paste or typing would.
  Lines type(const std::string& text) {
    // Lines left by earlier steps are dropped first, so the returned lines are only those of this
    // typing.
    takeLines();
    typeCupPrice(text);
    return takeLines();
  }
  // Shows the offer box with its price set but leaves it unticked; the lock only starts when a
  // test clicks the box.
  void offer(Currency price) {
    form.State.EventCupPrice = price;
    setEventShown(true);
  }
};

// A refused text is put back to the previous text, which is "0,50" here. Typing 5 is kept but
// warns, as does anything above 1,50. Below 0,05 or above 5 it beeps, and text that is not an
// amount reverts silently. "0,04999" rounds to 0,0500 at four decimals and stays, while "0,04994"
// rounds to 0,0499 and is refused.
TEST_F(Prices, TheCupPriceCheckKeepsThePriceBetweenFiveCentsAndFive) {
  struct Case {
    const char* typed;
    const char* stays;
    const Lines& lines;
  } cases[] = {
      {"", "0,50", kNothing},
      {"abc", "0,50", kNothing},
      {"0,5,5", "0,50", kNothing},
      {"5", "5", kWarning},
      {"5,01", "0,50", kBeep},
      {"0,05", "0,05", kNothing},
      {"0,04", "0,50", kBeep},
      // The text is read as an amount of four decimals.
      {"0,04999", "0,04999", kNothing},
      {"0,04994", "0,50", kBeep},
      {"1,5", "1,5", kNothing},
      {"1,51", "1,51", kWarning},
      {"0", "0,50", kBeep},
      {"-1", "0,50", kBeep},
      {"1.000", "0,50", kBeep},  // grouping: one thousand
      {" 2 ", " 2 ", kWarning},
      {"1,2345", "1,2345", kNothing},
      // Too large for an amount: taken as a price above 5.
      {"99999999999999999999", "0,50", kBeep},
      {"-99999999999999999999", "0,50", kBeep},
      {"1e400", "0,50", kBeep},
  };
  // Each case starts from "0,50", so a refused text always reverts to the same value.
  for (const auto& c : cases) {
    typeCupPrice("0,50");
    EXPECT_EQ(type(c.typed), c.lines) << c.typed;
    EXPECT_EQ(cupPriceText(), c.stays) << c.typed;
  }
}

// 1510 ticks is 0,151, so a tick here is a ten-thousandth; the box shows it cut to two decimals,
// as 0,15.
TEST_F(Prices, AnAcceptedOfferLocksThePriceUntilTheBoxIsCleared) {
  offer(Currency::fromTicks(1510));  // 0,151: more decimals than the box shows
  clickEventBox();
  EXPECT_EQ(cupPriceText(), "0,15");
  EXPECT_TRUE(takeLines().empty());
  // While the ticked box locks the price, every typing, valid or not, is put back to 0,15 without
  // a beep or a warning.
  for (const char* typed : {"2", "abc", "", "9", "0", "99999999999999999999"}) {
    EXPECT_EQ(type(typed), kNothing) << typed;
    EXPECT_EQ(cupPriceText(), "0,15") << typed;
  }
  // A second click unticks the box; the text stays at 0,15 and the ordinary checks apply again.
  clickEventBox();
  EXPECT_EQ(cupPriceText(), "0,15");
  EXPECT_EQ(type("2"), kWarning);
  EXPECT_EQ(cupPriceText(), "2");

  // A hidden box, even still checked after a contract day, locks nothing.
  clickEventBox();
  setEventShown(false);
  EXPECT_EQ(type("3"), kWarning);
  EXPECT_EQ(cupPriceText(), "3");
}

// A locked 2 is shown as "2,00" and still raises the warning for prices above 1,50.
TEST_F(Prices, ALockedPriceWithTwoDecimalsGoesThroughTheRestOfTheCheck) {
  offer(Currency::whole(2));
  clickEventBox();
  EXPECT_EQ(takeLines(), kWarning);
  EXPECT_EQ(cupPriceText(), "2,00");
}

// An offer outside the limits, once accepted, would have the lock and the limits rewrite each
// other for ever; the locked price must stand and the check end.
TEST_F(Prices, ALockedPriceOutsideTheLimitsStandsAndTheCheckEnds) {
  // Every one of these prices is outside 0,05 to 5. 51234 ticks (5,1234) is shown as 5,12, and one
  // million is shown with grouping dots.
  struct Case {
    Currency price;
    const char* shown;
  } cases[] = {
      {Currency::cents(550), "5,50"},
      {Currency::cents(4), "0,04"},
      {Currency::fromTicks(51234), "5,12"},
      {Currency::whole(1'000'000), "1.000.000,00"},
  };
  // Each case is reset: the box is unticked and the price set back to 0,50 before the next offer.
  for (const auto& c : cases) {
    setEventTicked(false);
    typeCupPrice("0,50");
    offer(c.price);
    clickEventBox();
    EXPECT_EQ(cupPriceText(), c.shown);
    EXPECT_TRUE(takeLines().empty());
    for (const char* typed : {"1", "", "x", "6", "0,01", "-99999999999999999999"}) {
      EXPECT_EQ(type(typed), kNothing) << c.shown << " / " << typed;
      EXPECT_EQ(cupPriceText(), c.shown) << typed;
    }
    // Once the lock is freed, "7" is refused and the box reads 0,50, not the price that was
    // locked.
    clickEventBox();  // freed: the limits apply again
    EXPECT_EQ(type("7"), kBeep);
    EXPECT_EQ(cupPriceText(), "0,50");
  }
}

TEST_F(Prices, AnyTextLeavesAReadablePrice) {
  const char* texts[] = {"",          " ",      "-",        "+",       ",",
                         ".",         "1,",     ",5",       "1..0",    "1e",
                         "1e-400",    "1e5",    "\xff\xfe", "0,50abc", "NaN",
                         "inf",       "--1",    "1 000",    "R$ 2,00", "12345678901234567890,123",
                         "0,0000499", "4,99999"};
  // The default Currency() stands for no offer, so the box is not clicked and the range check on
  // the value applies; the other three lock the price first.
  for (const Currency locked :
       {Currency(), Currency::cents(550), Currency::cents(4), Currency::fromTicks(1510)}) {
    setEventTicked(false);
    offer(locked);
    if (locked != Currency()) clickEventBox();
    for (const char* text : texts) {
      type(text);
      // Whatever was typed, the text left in the box must parse as an amount in the form's locale.
      const ParsedAmount price = parseAmount(cupPriceText(), form.locale);
      ASSERT_TRUE(price.ok()) << text << " -> " << cupPriceText();
      if (locked == Currency()) {
        EXPECT_GE(price.value, Currency::cents(5)) << text;
        EXPECT_LE(price.value, Currency::whole(5)) << text;
      }
    }
  }
}

TEST_F(Prices, AnOfferComesOnOneDrawInThirtyTwoWithItsPriceAndText) {
  // These first draws bring no offer, and each call uses up one draw: 0 and 2/32 fall outside the
  // single 32nd that brings an offer, while 1.5/32 (below) falls inside it.
  queueDraws({0.0, 2.0 / 32});
  EvenToPrivaDo(stand);
  EvenToPrivaDo(stand);
  EXPECT_EQ(random.queuedCount(), 0u);
  EXPECT_TRUE(takeLines().empty());
  EXPECT_FALSE(eventOffered());
  EXPECT_EQ(form.State.EventCupPrice, Currency());

  // The second draw sets the margin, 0 for r2=0 and 0.14 for r2=14.5/15. For example
  // 0.131+0.02+0.14 = 0.291, and any short-water day, 1 or 3, adds 0.08, giving 0.371.
  struct Case {
    double r2;
    std::uint8_t waterShortage;
    Currency price;
    const char* text;
  } cases[] = {
      // UnitCupCost 0.131 plus 0.02 and the margin, plus 0.08 while water is short.
      {0.0, 0, Currency::fromTicks(1510), "R$\u00a00,15"},
      {14.5 / 15, 0, Currency::fromTicks(2910), "R$\u00a00,29"},
      {0.0, 3, Currency::fromTicks(2310), "R$\u00a00,23"},
      {14.5 / 15, 1, Currency::fromTicks(3710), "R$\u00a00,37"},
  };
  for (const auto& c : cases) {
    form.State.WaterShortageDays = c.waterShortage;
    setEventShown(false);
    // The offer must untick a box left checked by an earlier contract and leave the price text as
    // it was.
    setEventTicked(true);  // left checked by an earlier contract
    typeCupPrice("0,50");
    takeLines();
    queueDraws({1.5 / 32, c.r2});
    EvenToPrivaDo(stand);
    EXPECT_EQ(form.State.EventCupPrice, c.price);
    const std::string text =
        std::string(
            "Um grande evento privado irá ocorrer.\\nO organizador pergunta se você "
            "poderá prover limonada para o evento.\\nEle paga ") +
        c.text +
        " por copo e comprará toda a limonada que você puder produzir.\\nSe estiver interessado "
        "marque a opção \\\"Evento privado\\\" para o contrato.";
    // The offer is a style-64 box; its newlines and inner quotes appear escaped in the transcript
    // line.
    EXPECT_EQ(takeLines(), (Lines{"message 64 \"" + text + "\"", "answer 1"}));
    EXPECT_TRUE(eventOffered());
    EXPECT_FALSE(eventTicked());
    EXPECT_EQ(cupPriceText(), "0,50");
  }
}

}  // namespace
}  // namespace vendoria
