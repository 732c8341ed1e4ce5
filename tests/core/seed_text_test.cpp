// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/model/seed_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace vendoria;

// One rule for the desktop's --seed, the page's ?seed= and the driver's `seed N`.
TEST(SeedText, OnlyDecimalDigitsThatFitInSixtyFourBitsAreASeed) {
  const struct {
    std::string text;
    std::optional<std::uint64_t> seed;
  } cases[] = {
      {"0", 0},
      {"7", 7},
      {"007", 7},  // leading zeros read as the number they write
      {"18446744073709551615", UINT64_MAX},
      {"018446744073709551615", UINT64_MAX},
      {"18446744073709551616", std::nullopt},  // 2^64
      {"99999999999999999999999", std::nullopt},
      {"-1", std::nullopt},
      {"-0", std::nullopt},
      {"+7", std::nullopt},
      {"7 ", std::nullopt},
      {" 7", std::nullopt},
      {"\t7", std::nullopt},
      {"", std::nullopt},
      {"0x7", std::nullopt},
      {"7x", std::nullopt},
      {"1.5", std::nullopt},
      {"1e3", std::nullopt},
      {"abc", std::nullopt},
      {"\xd9\xa7", std::nullopt},  // an Arabic-Indic seven
      {std::string("7\0", 2), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(seedFromText(c.text), c.seed) << '"' << c.text << '"';
}
