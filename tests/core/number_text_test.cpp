// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "core/model/number_text.h"

namespace vendoria {
namespace {

// The two locales swap the decimal and grouping separators, so each case checks both.
const LocaleFacts br = LocaleFacts::ptBR();
const LocaleFacts us = LocaleFacts::enUS();

// Money always shows two decimals and groups thousands. StockShort keeps at least one decimal and
// at most two. StockBulk keeps a trailing separator on whole numbers, as in "100,". Build pads to
// three digits and appends ")".
TEST(NumberText, PatternsFollowTheLocaleSeparators) {
  struct Case {
    double value;
    std::string_view pattern;
    const char* brazil;
    const char* states;
  } cases[] = {
      {0.5, Pattern::Money, "0,50", "0.50"},
      {1234.5, Pattern::Money, "1.234,50", "1,234.50"},
      {-12.3, Pattern::Money, "-12,30", "-12.30"},
      {1234567.891, Pattern::Money, "1.234.567,89", "1,234,567.89"},
      {12.5, Pattern::StockShort, "12,5", "12.5"},
      {3, Pattern::StockShort, "3,0", "3.0"},
      {0.25, Pattern::StockShort, "0,25", "0.25"},
      {112.25, Pattern::StockBulk, "112,25", "112.25"},
      {112.5, Pattern::StockBulk, "112,5", "112.5"},
      {100, Pattern::StockBulk, "100,", "100."},
      {12.5, Pattern::StockTwo, "12,50", "12.50"},
      {10000000, Pattern::Score, "10.000.000", "10,000,000"},
      {7, Pattern::Build, "007)", "007)"},
      {1234, Pattern::Build, "1234)", "1234)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatPattern(c.value, c.pattern, br), c.brazil) << c.value << " " << c.pattern;
    EXPECT_EQ(formatPattern(c.value, c.pattern, us), c.states) << c.value << " " << c.pattern;
  }
}

// An amount of 10000 ticks is one unit, so 1250 ticks is 0.125 and rounds to 0,13, and 99950 ticks
// is 9.995 and rounds to 10,00. A negative amount that rounds to zero shows no minus sign.
TEST(NumberText, PatternsRoundHalfAwayFromZeroOnTheExactDecimal) {
  EXPECT_EQ(formatPattern(Currency::fromTicks(1250), Pattern::Money, br), "0,13");
  EXPECT_EQ(formatPattern(Currency::fromTicks(-1250), Pattern::Money, br), "-0,13");
  EXPECT_EQ(formatPattern(Currency::fromTicks(99950), Pattern::Money, br), "10,00");
  EXPECT_EQ(formatPattern(Currency::fromTicks(-40), Pattern::Money, br), "0,00");
  // A lemon stock carries single-precision noise that must not show.
  EXPECT_EQ(formatPattern(99.2f, Pattern::StockShort, br), "99,2");
  EXPECT_EQ(formatPattern(0.0f, Pattern::Money, br), "0,00");
  EXPECT_EQ(formatPattern(std::int64_t{-5000000}, Pattern::Score, br), "-5.000.000");
}

// The Brazilian form puts a no-break space after R$ and the minus after the symbol. The US form
// shows a negative in parentheses.
TEST(NumberText, CurrencyFormatIsTheLocales) {
  EXPECT_EQ(formatCurrency(Currency::whole(5000), br), "R$\u00a05.000,00");
  EXPECT_EQ(formatCurrency(Currency::fromTicks(-12345), br), "R$\u00a0-1,23");
  EXPECT_EQ(formatCurrency(0.1585, us), "$0.16");
  EXPECT_EQ(formatCurrency(Currency::whole(-1234), us), "($1,234.00)");
}

TEST(NumberText, PlainTextIsShortestWithSignificantDigitLimits) {
  struct Case {
    double value;
    bool single;
    const char* brazil;
  } cases[] = {
      {0, false, "0"},
      {120, false, "120"},
      {-5, false, "-5"},
      {0.1, true, "0,1"},
      {99.2, true, "99,2"},
      {1.0 / 3, true, "0,3333333"},
      {1.0 / 3, false, "0,333333333333333"},
      {12345678, true, "1,234568E+07"},
      {1e15, false, "1E+15"},
      {123456789012345, false, "123456789012345"},
      {0.0001, false, "0,0001"},
      {0.00001, false, "1E-05"},
  };
  for (const auto& c : cases) {
    const auto text =
        c.single ? plainSingle(static_cast<float>(c.value), br) : plainDouble(c.value, br);
    EXPECT_EQ(text, c.brazil) << c.value;
  }
  EXPECT_EQ(plainDouble(2.5, us), "2.5");
  EXPECT_EQ(plainWhole(-42), "-42");
}

// Amounts are read in ticks of 1/10000. In Brazil the dot groups thousands, so "0.50" reads as 50,
// which is 500000 ticks. Half a tick rounds to the even neighbour: 0.5 tick gives 0 and 1.5 ticks
// give 2. An underflowing exponent reads as 0, while an overflowing value is OutOfRange.
TEST(NumberText, LocaleConversionReadsAmountsAndSaysWhenItCannot) {
  struct Case {
    const char* text;
    const LocaleFacts& locale;
    ParseStatus status;
    std::int64_t ticks;
  } cases[] = {
      {"0,50", br, ParseStatus::Ok, 5000},
      {"1.234,5", br, ParseStatus::Ok, 12345000},
      {"  5 ", br, ParseStatus::Ok, 50000},
      {"-0,04", br, ParseStatus::Ok, -400},
      {"0.50", br, ParseStatus::Ok, 500000},  // the dot groups thousands here
      {"0.50", us, ParseStatus::Ok, 5000},
      {"1,234.5", us, ParseStatus::Ok, 12345000},
      {"0,00005", br, ParseStatus::Ok, 0},  // half a tick: to the even neighbour
      {"0,00015", br, ParseStatus::Ok, 2},
      {"1e2", br, ParseStatus::Ok, 1000000},
      {"1e-400", br, ParseStatus::Ok, 0},
      {"-1,5e-400", br, ParseStatus::Ok, 0},
      {"4e-320", us, ParseStatus::Ok, 0},
      {"", br, ParseStatus::NotANumber, 0},
      {"abc", br, ParseStatus::NotANumber, 0},
      {"1,2,3", br, ParseStatus::NotANumber, 0},
      {",", br, ParseStatus::NotANumber, 0},
      {"5g", br, ParseStatus::NotANumber, 0},
      {"1.", br, ParseStatus::NotANumber, 0},
      {"99999999999999999999", br, ParseStatus::OutOfRange, 0},
      {"1e400", br, ParseStatus::OutOfRange, 0},
  };
  for (const auto& c : cases) {
    const auto parsed = parseAmount(c.text, c.locale);
    EXPECT_EQ(parsed.status, c.status) << c.text;
    if (c.status == ParseStatus::Ok) {
      EXPECT_EQ(parsed.value.ticks(), c.ticks) << c.text;
    }
    // The plain reader takes the same texts, and its number rounds to the same amount.
    const auto number = parseNumber(c.text, c.locale);
    if (c.status == ParseStatus::NotANumber) {
      EXPECT_FALSE(number.has_value()) << c.text;
    } else if (c.status == ParseStatus::Ok) {
      ASSERT_TRUE(number.has_value()) << c.text;
      EXPECT_NEAR(*number * 10000, static_cast<double>(c.ticks), 0.5 + 1e-9) << c.text;
    }
  }
  // In the Brazilian locale the dot only groups digits, so this reads as two thousand four hundred
  // ninety.
  EXPECT_EQ(parseNumber("2.490", br), 2490.0);
  EXPECT_FALSE(parseNumber("x390", br).has_value());
}

// Only the leading number is read. Reading stops at the first character that cannot continue it: a
// second dot, a comma, or an "e" with no digits after it. An empty text, or one that starts with a
// letter, reads as 0.
TEST(NumberText, LeadingNumberConversion) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"12", 12}, {"  7 dias", 7}, {"Max. prod. 0", 0}, {"1230", 1230}, {"3.5.1", 3.5}, {"-4", -4},
      {"", 0},    {".5", 0.5},     {"2e3x", 2000},      {"2e", 2},      {"1,5", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(leadingNumber(c.text), c.value) << c.text;
}

// A report number is padded with a space on each side, but a negative one gets no leading space,
// as in "-5 ".
TEST(NumberText, MessagesAndReportItems) {
  EXPECT_EQ(joinLines({"Sem dinheiro para isso.", "Desculpe."}),
            "Sem dinheiro para isso.\nDesculpe.");
  EXPECT_EQ(" Copos feitos: " + reportNumber(120, br), " Copos feitos:  120 ");
  EXPECT_EQ(reportNumber(-5, br), "-5 ");
  EXPECT_EQ(reportNumber(0, br), " 0 ");
}

}  // namespace
}  // namespace vendoria
