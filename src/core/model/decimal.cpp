// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/model/decimal.h"

#include <algorithm>
#include <cmath>

#include "core/model/float_chars.h"
#include "core/model/int128.h"

namespace vendoria::detail {

// Zeros are stripped only from the integer part, never from the fraction: "00500" with fraction 3
// becomes "500", which is 0.500. An all-zero value keeps one zero per decimal, so 0.000 stays
// "000".
void normalise(Decimal& d) {
  const auto first = d.digits.find_first_not_of('0');
  const auto integerLength =
      static_cast<std::size_t>(std::max(0, static_cast<int>(d.digits.size()) - d.fraction));
  const auto keep = std::min(first == std::string::npos ? d.digits.size() : first, integerLength);
  d.digits.erase(0, keep);
  // When there are fewer digits than decimals, zeros are added in front: ticks 5 with fraction 4
  // give "0005", which is 0.0005.
  if (static_cast<int>(d.digits.size()) < d.fraction)
    d.digits.insert(0, static_cast<std::size_t>(d.fraction) - d.digits.size(), '0');
  if (d.digits.empty()) d.digits = "0";
  if (d.digits.find_first_not_of('0') == std::string::npos) d.negative = false;
}

// The text is not checked, and only a leading '-' counts as a sign: "-12.50" gives digits "1250",
// fraction 2, negative.
Decimal fromChars(std::string_view text) {
  Decimal d;
  if (!text.empty() && text.front() == '-') {
    d.negative = true;
    text.remove_prefix(1);
  }
  const auto point = text.find('.');
  d.digits = std::string(text.substr(0, point));
  if (point != std::string_view::npos) {
    d.digits += text.substr(point + 1);
    d.fraction = static_cast<int>(text.size() - point - 1);
  }
  normalise(d);
  return d;
}

namespace {

template <typename F>
Decimal shortest(F value) {
  if (!std::isfinite(value)) return Decimal{};
  return fromChars(fixedText(value));
}

}  // namespace

Decimal fromFloating(double value) {
  return shortest(value);
}
Decimal fromFloating(float value) {
  return shortest(value);
}

Decimal fromTicks(std::int64_t ticks, int fraction) {
  Decimal d;
  d.negative = ticks < 0;
  // Negating in UInt128 keeps the most negative int64 from overflowing.
  const auto magnitude = ticks < 0 ? -static_cast<UInt128>(ticks) : static_cast<UInt128>(ticks);
  std::string digits;
  auto rest = magnitude;
  do {
    digits.push_back(static_cast<char>('0' + static_cast<int>(rest % 10)));
    rest /= 10;
  } while (rest != 0);
  std::reverse(digits.begin(), digits.end());
  d.digits = digits;
  d.fraction = fraction;
  normalise(d);
  return d;
}

Decimal roundTo(Decimal d, int places) {
  // Fewer decimals than asked are padded with zeros, not rounded: 1.5 to two places is 1.50.
  if (d.fraction <= places) {
    d.digits.append(static_cast<std::size_t>(places - d.fraction), '0');
    d.fraction = places;
    return d;
  }
  const auto cut = d.digits.size() - static_cast<std::size_t>(d.fraction - places);
  // Only the first dropped digit decides, and since the sign is kept apart it rounds away from
  // zero: "2345" with fraction 3, taken to two places, is cut at '5' and becomes 2.35.
  const bool up = d.digits[cut] >= '5';
  d.digits.resize(cut);
  d.fraction = places;
  if (up) {
    int i = static_cast<int>(d.digits.size()) - 1;
    // The carry runs left through the nines, and past the first digit it adds a new one: 9.99 to
    // one place becomes "100" with fraction 1, which is 10.0.
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9')
      d.digits[static_cast<std::size_t>(i--)] = '0';
    if (i < 0)
      d.digits.insert(0, "1");
    else
      ++d.digits[static_cast<std::size_t>(i)];
  }
  // Rounding can reach zero: -0.04 to one place leaves "0", and normalise drops the sign.
  normalise(d);
  return d;
}

}  // namespace vendoria::detail
