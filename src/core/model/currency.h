// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vendoria {

// A money amount: a signed count of ten-thousandths. Sums, differences and products with
// whole numbers are exact; every conversion into an amount rounds half to even.
// Arithmetic saturates at the ends of the range instead of wrapping.
class Currency {
 public:
  static constexpr std::int64_t kScale = 10000;

  constexpr Currency() = default;
  static constexpr Currency fromTicks(std::int64_t ticks) { return Currency(ticks); }
  static Currency whole(std::int64_t units);
  static Currency cents(std::int64_t cents);
  // Ties to even; NaN gives 0 and values beyond the range saturate.
  static Currency fromDouble(double value);
  // Empty when the value does not fit (or is NaN).
  static std::optional<Currency> tryFromDouble(double value);

  constexpr std::int64_t ticks() const { return ticks_; }
  double toDouble() const { return static_cast<double>(ticks_) / kScale; }

  Currency operator-() const;
  friend Currency operator+(Currency a, Currency b);
  friend Currency operator-(Currency a, Currency b);
  friend Currency operator*(Currency a, std::int64_t n);
  friend Currency operator*(std::int64_t n, Currency a) { return a * n; }
  // Product of two amounts, rounded half to even to four decimals.
  friend Currency operator*(Currency a, Currency b);
  Currency& operator+=(Currency other) { return *this = *this + other; }
  Currency& operator-=(Currency other) { return *this = *this - other; }

  friend constexpr auto operator<=>(Currency, Currency) = default;

 private:
  constexpr explicit Currency(std::int64_t ticks) : ticks_(ticks) {}
  std::int64_t ticks_ = 0;
};

// The amount with "." and all four decimals ("200.0000", "-0.5000"), as the game's state is
// printed and kept; reading takes only that exact form back.
std::string fourDecimals(Currency amount);
std::optional<Currency> readFourDecimals(std::string_view text);

}  // namespace vendoria
