// SPDX-License-Identifier: GPL-3.0-or-later

// Text to number: the locale conversion and the leading-number conversion.
#include "core/model/number_text.h"

#include <cmath>

#include "core/model/decimal.h"
#include "core/model/float_chars.h"
#include "core/model/int128.h"

namespace vendoria {
namespace {

using detail::Decimal;
using detail::normalise;

// An empty token never matches, so an empty group separator cannot make the digit loop in
// readLocaleDecimal spin without consuming text.
bool consume(std::string_view& text, std::string_view token) {
  if (token.empty() || text.substr(0, token.size()) != token) return false;
  text.remove_prefix(token.size());
  return true;
}

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// ASCII blanks are cut from both ends, but non-breaking spaces only from the front.
std::string_view trim(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  // Non-breaking spaces, as some locales group with them.
  while (consume(text, "\u00a0")) {
  }
  return text;
}

// Reads sign, digits with grouping, decimal part and exponent into an exact decimal.
std::optional<Decimal> readLocaleDecimal(std::string_view text, const LocaleFacts& locale) {
  // At most one leading sign is taken.
  text = trim(text);
  Decimal d;
  if (consume(text, "-"))
    d.negative = true;
  else
    consume(text, "+");
  std::string digits;
  bool lastWasDigit = false;
  // Group separators may sit anywhere between digits, and their spacing is not checked, so
  // "1.23.4" reads 1234 in pt_BR.
  while (!text.empty()) {
    const char c = text.front();
    if (c >= '0' && c <= '9') {
      digits.push_back(c);
      text.remove_prefix(1);
      lastWasDigit = true;
    } else if (lastWasDigit && locale.groupSeparator != locale.decimalSeparator &&
               consume(text, locale.groupSeparator)) {
      lastWasDigit = false;
      // A separator must sit between two digits: "12." in pt_BR gives nothing.
      if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    } else {
      break;
    }
  }
  int fraction = 0;
  // A decimal sign with no digits after it is accepted, and one with none before it too: "5," is 5
  // and ",5" is 0.5.
  if (consume(text, locale.decimalSeparator)) {
    while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
      digits.push_back(text.front());
      text.remove_prefix(1);
      ++fraction;
    }
  }
  // Text with no digit at all, such as "", "-" or ",", is no number.
  if (digits.empty()) return std::nullopt;
  long exponent = 0;
  // An 'e' needs digits after it, as "1e" and "1e+" give nothing; the exponent is capped at 100000
  // so that the zeros padded below and the scale stay bounded.
  if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
    text.remove_prefix(1);
    const bool negativeExponent = consume(text, "-");
    if (!negativeExponent) consume(text, "+");
    if (text.empty()) return std::nullopt;
    for (; !text.empty() && text.front() >= '0' && text.front() <= '9'; text.remove_prefix(1)) {
      exponent = std::min(exponent * 10 + (text.front() - '0'), 100000L);
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (!text.empty()) return std::nullopt;
  // Apply the exponent by moving the decimal point.
  long scale = fraction - exponent;
  if (scale < 0) {
    digits.append(static_cast<std::size_t>(std::min(-scale, 100000L)), '0');
    scale = 0;
  }
  d.digits = digits;
  d.fraction = static_cast<int>(std::min(scale, 200000L));
  normalise(d);
  return d;
}

}  // namespace

ParsedAmount parseAmount(std::string_view text, const LocaleFacts& locale) {
  const auto decimal = readLocaleDecimal(text, locale);
  if (!decimal) return {};
  // Round half to even to four decimals, exactly.
  Decimal d = *decimal;
  std::string integerAndFour;
  // The digits down to four places, padded when there are fewer: "12,34567" gives "123456" with
  // "7" left over, and "1,5" gives "15000".
  if (d.fraction >= 4) {
    integerAndFour = d.digits.substr(0, d.digits.size() - static_cast<std::size_t>(d.fraction - 4));
  } else {
    integerAndFour = d.digits + std::string(static_cast<std::size_t>(4 - d.fraction), '0');
  }
  const std::string rest = d.fraction > 4 ? d.digits.substr(integerAndFour.size()) : "";
  const auto first = integerAndFour.find_first_not_of('0');
  // Leading zeros go so that the length test counts only significant digits; all zeros become "0".
  integerAndFour = first == std::string::npos ? "0" : integerAndFour.substr(first);
  // Past 19 digits no int64 tick count fits; UInt128 keeps the 19-digit case from overflowing
  // before the exact limit test.
  if (integerAndFour.size() > 19) return {ParseStatus::OutOfRange, {}};
  UInt128 ticks = 0;
  for (const char c : integerAndFour) ticks = ticks * 10 + static_cast<unsigned>(c - '0');
  if (!rest.empty()) {
    // Above half means a first leftover digit over 5, or a 5 followed by any non-zero digit; an
    // exact half rounds to the even tick, so "0,00015" gives 2 ticks and "0,00025" stays at 2.
    const bool above =
        rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
    const bool half = rest[0] == '5' && !above;
    if (above || (half && ticks % 2 == 1)) ++ticks;
  }
  // One more tick is allowed when negative so that the lowest int64 can be read.
  const UInt128 limit =
      d.negative ? (static_cast<UInt128>(1) << 63) : (static_cast<UInt128>(1) << 63) - 1;
  if (ticks > limit) return {ParseStatus::OutOfRange, {}};
  // Negating in Int128 keeps 2^63 from overflowing before it narrows to the lowest int64.
  const auto signedTicks = d.negative ? static_cast<std::int64_t>(-static_cast<Int128>(ticks))
                                      : static_cast<std::int64_t>(ticks);
  return {ParseStatus::Ok, Currency::fromTicks(signedTicks)};
}

// The parsed digits are rewritten with '.' as the point: "1.234,5" in pt_BR becomes "1234.5".
std::optional<double> parseNumber(std::string_view text, const LocaleFacts& locale) {
  const auto decimal = readLocaleDecimal(text, locale);
  if (!decimal) return std::nullopt;
  std::string c = decimal->negative ? "-" : "";
  const auto integerLength = decimal->digits.size() - static_cast<std::size_t>(decimal->fraction);
  c += decimal->digits.substr(0, integerLength) + "." + decimal->digits.substr(integerLength);
  double value = 0;
  const auto result = readFloating(c.data(), c.data() + c.size(), value);
  // Below the smallest double is zero, as for an amount; above the largest is out of range.
  if (result.ec == std::errc::result_out_of_range && integerLength == 0) return 0.0;
  if (result.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Only leading ASCII blanks are skipped; an optional sign, digits, a '.' and digits follow; "abc"
// and "." give 0.
double leadingNumber(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  std::size_t n = 0;
  if (n < text.size() && (text[n] == '-' || text[n] == '+')) ++n;
  const auto digitsFrom = [&](std::size_t i) {
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i;
  };
  const std::size_t afterInteger = digitsFrom(n);
  std::size_t end = afterInteger;
  bool anyDigit = afterInteger > n;
  if (end < text.size() && text[end] == '.') {
    const std::size_t afterFraction = digitsFrom(end + 1);
    anyDigit = anyDigit || afterFraction > end + 1;
    end = afterFraction;
  }
  if (!anyDigit) return 0;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t e = end + 1;
    if (e < text.size() && (text[e] == '-' || text[e] == '+')) ++e;
    const std::size_t afterExponent = digitsFrom(e);
    // The exponent counts only when digits follow it, so "12e" reads 12.
    if (afterExponent > e) end = afterExponent;
  }
  std::string number(text.substr(0, end));
  // The text handed on never starts with '+'.
  if (number.front() == '+') number.erase(0, 1);
  double value = 0;
  readFloating(number.data(), number.data() + number.size(), value);
  // An overflow such as "1e999" gives 0, not infinity.
  return std::isfinite(value) ? value : 0;
}

}  // namespace vendoria
