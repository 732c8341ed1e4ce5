// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vendoria::detail {

// An exact decimal: sign, digits without leading zeros ("0" for zero) and how many of them
// lie after the decimal point. The number texts are read into it and written from it, so no
// binary fraction ever decides a rounding.
struct Decimal {
  bool negative = false;
  std::string digits = "0";
  int fraction = 0;
};

void normalise(Decimal& d);
// A fixed-notation number as fixedText writes it.
Decimal fromChars(std::string_view text);
// The shortest text that reads back as the same value.
Decimal fromFloating(double value);
Decimal fromFloating(float value);
// ticks × 10^-fraction.
Decimal fromTicks(std::int64_t ticks, int fraction);
// Rounds half away from zero to `places` decimals.
Decimal roundTo(Decimal d, int places);

}  // namespace vendoria::detail
