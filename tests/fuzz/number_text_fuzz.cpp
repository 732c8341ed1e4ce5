// SPDX-License-Identifier: GPL-3.0-or-later

// The number texts, in pt_BR and en_US: the two readers agree on every text, and every
// display pattern (and the plain texts) read back as the number written, to its places.
//
// Input: the first 8 bytes are an amount in ten-thousandths, and as well a double and a float
// to write; the whole input is also a text to read.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "core/model/int128.h"
#include "core/model/number_text.h"
#include "fuzz_check.h"

namespace vendoria {
namespace {

constexpr std::string_view kPatterns[] = {Pattern::Money,     Pattern::StockShort,
                                          Pattern::StockBulk, Pattern::StockTwo,
                                          Pattern::Score,     Pattern::Build};

int placesOf(std::string_view pattern) {
  const auto point = pattern.find('.');
  if (point == std::string_view::npos) return 0;
  int places = 0;
  for (const char c : pattern.substr(point + 1)) places += c == '0' || c == '#';
  return places;
}

// A pattern's text without what the pattern writes around the digits ("000)").
std::string digitsOf(std::string text, std::string_view pattern) {
  if (pattern.ends_with(')') && text.ends_with(')')) text.pop_back();
  return text;
}

void readersAgree(std::string_view text, const LocaleFacts& locale) {
  const ParsedAmount amount = parseAmount(text, locale);
  const auto number = parseNumber(text, locale);
  if (amount.status == ParseStatus::NotANumber) FUZZ_CHECK(!number);
  if (number) FUZZ_CHECK(amount.status != ParseStatus::NotANumber && std::isfinite(*number));
  if (amount.ok()) {
    FUZZ_CHECK(number.has_value());
    const double ticks = static_cast<double>(amount.value.ticks());
    FUZZ_CHECK(std::fabs(*number * 10000 - ticks) <= 0.5 + std::fabs(ticks) * 1e-15);
  }
  FUZZ_CHECK(std::isfinite(leadingNumber(text)));
}

// An amount rounded half away from zero to `places` decimals, in ten-thousandths.
Int128 roundedTicks(std::int64_t ticks, int places) {
  Int128 unit = 1;
  for (int i = places; i < 4; ++i) unit *= 10;
  const Int128 value = ticks;
  Int128 whole = value / unit;
  const Int128 rest = value % unit;
  if (rest * 2 >= unit) ++whole;
  if (rest * 2 <= -unit) --whole;
  return whole * unit;
}

void writtenAndReadBack(std::int64_t ticks, double d, float f, const LocaleFacts& locale) {
  for (const auto pattern : kPatterns) {
    const int places = placesOf(pattern);
    const double half = 0.5 * std::pow(10.0, -places);

    const Int128 expected = roundedTicks(ticks, places);
    const ParsedAmount amount = parseAmount(
        digitsOf(formatPattern(Currency::fromTicks(ticks), pattern, locale), pattern), locale);
    if (expected > INT64_MAX || expected < INT64_MIN) {
      FUZZ_CHECK(amount.status == ParseStatus::OutOfRange);
    } else {
      FUZZ_CHECK(amount.ok() && amount.value.ticks() == static_cast<std::int64_t>(expected));
    }

    const auto whole =
        parseNumber(digitsOf(formatPattern(ticks, pattern, locale), pattern), locale);
    FUZZ_CHECK(whole && std::fabs(*whole - static_cast<double>(ticks)) <=
                            std::fabs(static_cast<double>(ticks)) * 1e-15);

    if (std::isfinite(d)) {
      const auto read = parseNumber(digitsOf(formatPattern(d, pattern, locale), pattern), locale);
      FUZZ_CHECK(read && std::fabs(*read - d) <= half * (1 + 1e-9) + std::fabs(d) * 1e-15);
    }
    if (std::isfinite(f)) {
      const auto read = parseNumber(digitsOf(formatPattern(f, pattern, locale), pattern), locale);
      const double value = f;
      FUZZ_CHECK(read && std::fabs(*read - value) <= half * (1 + 1e-6) + std::fabs(value) * 1e-7);
    }
  }
  if (std::isfinite(d)) {
    // Fifteen digits of a number near the largest double may name one beyond it.
    const auto read = parseNumber(plainDouble(d, locale), locale);
    if (!read) FUZZ_CHECK(std::fabs(d) > 1.79769313486231e308);
    FUZZ_CHECK(!read || std::fabs(*read - d) <=
                            std::fabs(d) * 1e-14 + std::numeric_limits<double>::denorm_min());
  }
  if (std::isfinite(f)) {
    const auto read = parseNumber(plainSingle(f, locale), locale);
    FUZZ_CHECK(read && std::fabs(*read - f) <= std::fabs(f) * 1e-6);
  }
}

}  // namespace
}  // namespace vendoria

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vendoria;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const LocaleFacts locales[] = {LocaleFacts::ptBR(), LocaleFacts::enUS()};
  for (const auto& locale : locales) readersAgree(text, locale);
  if (size >= 8) {
    std::int64_t ticks = 0;
    double d = 0;
    float f = 0;
    std::memcpy(&ticks, data, 8);
    std::memcpy(&d, data, 8);
    std::memcpy(&f, data, 4);
    for (const auto& locale : locales) writtenAndReadBack(ticks, d, f, locale);
  }
  return 0;
}
