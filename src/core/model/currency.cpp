// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/model/currency.h"

#include "core/model/int128.h"

#include <cmath>
#include <limits>

namespace vendoria {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Results are computed exactly in Int128 and then clamped, so kMax plus one tick gives kMax rather
// than wrapping to kMin.
std::int64_t saturate(Int128 value) {
  if (value > kMax) return kMax;
  if (value < kMin) return kMin;
  return static_cast<std::int64_t>(value);
}

}  // namespace

Currency Currency::whole(std::int64_t units) {
  return Currency(saturate(static_cast<Int128>(units) * kScale));
}

// Each cent is kScale / 100 = 100 ticks, so 150 cents gives 15000 ticks, which is 1.5000.
Currency Currency::cents(std::int64_t cents) {
  return Currency(saturate(static_cast<Int128>(cents) * (kScale / 100)));
}

std::optional<Currency> Currency::tryFromDouble(double value) {
  // nearbyint in the default mode turns an exact 2.5 into 2 and 3.5 into 4. NaN then fails both
  // comparisons below, so it is turned away too.
  const double scaled = std::nearbyint(value * kScale);  // default mode: ties to even
  // 2^63 is exactly representable; anything at or above it does not fit.
  if (!(scaled >= -9223372036854775808.0 && scaled < 9223372036854775808.0)) return std::nullopt;
  return Currency(static_cast<std::int64_t>(scaled));
}

Currency Currency::fromDouble(double value) {
  if (std::isnan(value)) return Currency();
  if (auto fitted = tryFromDouble(value)) return *fitted;
  // Only infinities and out-of-range values reach here, since NaN was caught first. The sign picks
  // the end.
  return Currency(value > 0 ? kMax : kMin);
}

// Negating kMin gives 2^63, which saturates to kMax.
Currency Currency::operator-() const {
  return Currency(saturate(-static_cast<Int128>(ticks_)));
}

Currency operator+(Currency a, Currency b) {
  return Currency(saturate(static_cast<Int128>(a.ticks_) + b.ticks_));
}

Currency operator-(Currency a, Currency b) {
  return Currency(saturate(static_cast<Int128>(a.ticks_) - b.ticks_));
}

Currency operator*(Currency a, std::int64_t n) {
  return Currency(saturate(static_cast<Int128>(a.ticks_) * n));
}

// The raw product carries eight decimals and is divided back by kScale: 1.5000 × 2.5000 is 15000 ×
// 25000 = 375000000, then 37500, which is 3.7500.
Currency operator*(Currency a, Currency b) {
  return Currency(
      saturate(divideHalfEven(static_cast<Int128>(a.ticks_) * b.ticks_, Currency::kScale)));
}

std::string fourDecimals(Currency amount) {
  const std::int64_t ticks = amount.ticks();
  // The magnitude is taken in unsigned arithmetic, so kMin, whose negation does not fit in int64,
  // still gives 9223372036854775808.
  const unsigned long long magnitude = ticks < 0 ? 0ULL - static_cast<unsigned long long>(ticks)
                                                 : static_cast<unsigned long long>(ticks);
  std::string fraction = std::to_string(magnitude % 10000);
  // The fraction is padded to four digits, so 7 ticks print as 0.0007.
  fraction.insert(0, 4 - fraction.size(), '0');
  return (ticks < 0 ? "-" : "") + std::to_string(magnitude / 10000) + "." + fraction;
}

std::optional<Currency> readFourDecimals(std::string_view text) {
  const bool negative = text.starts_with('-');
  std::string_view digits = text.substr(negative ? 1 : 0);
  const auto point = digits.find('.');
  // The text needs a point with at least one digit before it and exactly four after it, so "1.50"
  // and ".5000" fail.
  if (point == std::string_view::npos || point == 0 || digits.size() - point != 5)
    return std::nullopt;
  Int128 ticks = 0;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i == point) continue;
    // The check before each multiply keeps the Int128 from overflowing on very long digit strings.
    // A magnitude of kMax + 1 still passes, so kMin can be read.
    if (digits[i] < '0' || digits[i] > '9' || ticks > kMax) return std::nullopt;
    ticks = ticks * 10 + (digits[i] - '0');
  }
  if (negative) ticks = -ticks;
  if (ticks > kMax || ticks < kMin) return std::nullopt;
  const auto amount = Currency::fromTicks(static_cast<std::int64_t>(ticks));
  // One text for each amount: no leading zeros, no "-0.0000".
  if (fourDecimals(amount) != text) return std::nullopt;
  return amount;
}

}  // namespace vendoria
