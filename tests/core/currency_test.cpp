// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "core/model/currency.h"
#include "core/model/rounding.h"

namespace vendoria {
namespace {

TEST(Currency, ConversionFromDoubleRoundsHalfToEven) {
  struct Case {
    double value;
    std::int64_t ticks;
  } cases[] = {
      // 1/32 and 3/32 lie exactly halfway between two ten-thousandths.
      {0.5, 5000},      {0.03125, 312},   {0.09375, 938}, {-0.03125, -312},
      {-0.09375, -938}, {1.23456, 12346}, {200, 2000000}, {-12.3, -123000},
  };
  for (const auto& c : cases) EXPECT_EQ(Currency::fromDouble(c.value).ticks(), c.ticks) << c.value;
}

// The tick product is scaled back by 10000: 105000 × 8500 / 10000 = 89250. 1 × 1 is 0.0001 of a
// tick, which rounds to 0.
TEST(Currency, ProductOfTwoAmountsIsRoundedToFourDecimals) {
  struct Case {
    std::int64_t a, b, ticks;
  } cases[] = {
      {105000, 8500, 89250},  // 10.5 x 0.85 = 8.925
      {5, 5000, 2},           // 0.0005 x 0.5 = 0.00025 -> 0.0002 (even)
      {15, 5000, 8},          // 0.0015 x 0.5 = 0.00075 -> 0.0008 (even)
      {-15, 5000, -8},       {1, 1, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ((Currency::fromTicks(c.a) * Currency::fromTicks(c.b)).ticks(), c.ticks);
}

// Sums and whole multiples that pass INT64_MAX stay at INT64_MAX. A double too large to hold gives
// no value from tryFromDouble, and NaN converts to 0.
TEST(Currency, SumsAndWholeMultiplesAreExactAndSaturateInsteadOfWrapping) {
  EXPECT_EQ((Currency::cents(85) * 100).ticks(), 850000);
  EXPECT_EQ((Currency::whole(200) - Currency::cents(1)).ticks(), 1999900);
  const auto most = Currency::fromTicks(INT64_MAX);
  EXPECT_EQ((most + Currency::cents(1)).ticks(), INT64_MAX);
  EXPECT_EQ((most * 3).ticks(), INT64_MAX);
  EXPECT_FALSE(Currency::tryFromDouble(1e300).has_value());
  EXPECT_EQ(Currency::fromDouble(std::nan("")).ticks(), 0);
}

TEST(Rounding, IntIsTheFloorAndWholeConversionsTieToEven) {
  EXPECT_EQ(Int(-0.5), -1);
  EXPECT_EQ(Int(-2.5), -3);
  EXPECT_EQ(Int(2.999), 2);
  struct Case {
    double value;
    int whole;
  } cases[] = {{0.5, 0},   {1.5, 2},  {2.5, 2},     {3.5, 4},
               {-2.5, -2}, {-0.5, 0}, {100.5, 100}, {101.5, 102}};
  for (const auto& c : cases) {
    EXPECT_EQ(toInt16(c.value), c.whole) << c.value;
    EXPECT_EQ(toInt32(c.value), c.whole) << c.value;
  }
  EXPECT_EQ(toUint8(254.5), 254);
  EXPECT_FALSE(fitsWhole<std::int16_t>(32767.5));
  EXPECT_TRUE(fitsWhole<std::int16_t>(32767.4));
  EXPECT_EQ(toInt16(1e9), 32767);
  EXPECT_EQ(toInt32(std::nan("")), 0);
}

}  // namespace
}  // namespace vendoria
