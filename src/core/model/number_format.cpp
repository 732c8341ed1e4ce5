// SPDX-License-Identifier: GPL-3.0-or-later

// Number to text: plain texts, picture patterns and the locale's currency format.
#include "core/model/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/model/decimal.h"

namespace vendoria {
namespace {

using detail::Decimal;
using detail::fromFloating;
using detail::fromTicks;
using detail::roundTo;

// A parsed picture pattern: the literal text before and after the number, how many integer digits
// are forced, whether grouping and a decimal point appear, and the least and most fraction digits.
struct Picture {
  std::string prefix, suffix;
  int minInteger = 0;
  bool grouping = false;
  bool point = false;
  int minFraction = 0;
  int maxFraction = 0;
};

// Example: "##,##0.00" gives minInteger 1, grouping, a point and exactly 2 fraction digits; "000)"
// gives minInteger 3 and suffix ")"; "###0.0#" gives 1 to 2 fraction digits.
Picture parsePattern(std::string_view pattern) {
  Picture picture;
  bool seenDigit = false;
  bool afterPoint = false;
  for (const char c : pattern) {
    const bool placeholder = c == '#' || c == '0';
    // After the point, ',' and '.' no longer count as placeholders and go to the suffix as
    // literals.
    if (placeholder || (c == ',' && !afterPoint) || (c == '.' && !afterPoint)) {
      if (!picture.suffix.empty()) {  // a placeholder after literal text: keep it literal
        picture.suffix.push_back(c);
        continue;
      }
      seenDigit = seenDigit || placeholder;
      if (c == '.') {
        picture.point = afterPoint = true;
      } else if (c == ',') {
        picture.grouping = true;
      } else if (afterPoint) {
        ++picture.maxFraction;
        // The least fraction count reaches the last '0' after the point, so "0.#0" still forces 2
        // places.
        if (c == '0') picture.minFraction = picture.maxFraction;
      } else if (c == '0') {
        ++picture.minInteger;
      }
    } else {
      (seenDigit || picture.point ? picture.suffix : picture.prefix).push_back(c);
    }
  }
  return picture;
}

// A separator goes before each digit whose remaining count is a multiple of three: "1234567" with
// "." gives "1.234.567"; an empty separator leaves the digits as they are.
std::string group(const std::string& integer, const std::string& separator) {
  std::string out;
  const auto n = integer.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i != 0 && (n - i) % 3 == 0) out += separator;
    out.push_back(integer[i]);
  }
  return out;
}

// The digits of a rounded decimal laid out by a pattern, without its sign.
std::string layOut(const Decimal& d, const Picture& picture, const LocaleFacts& locale) {
  std::string integer = d.digits.substr(0, d.digits.size() - static_cast<std::size_t>(d.fraction));
  std::string fraction = d.digits.substr(integer.size());
  // A zero integer part is dropped so that minInteger alone decides whether a "0" is written: 0.5
  // gives ",50" under "#.00" and "0,50" under "0.00" in pt_BR.
  if (integer == "0" || integer.empty()) integer.clear();
  if (static_cast<int>(integer.size()) < picture.minInteger)
    integer.insert(0, static_cast<std::size_t>(picture.minInteger) - integer.size(), '0');
  // Trailing zeros go down to minFraction; with none left the separator is still written, so 3
  // under "###0.##" reads "3,".
  while (static_cast<int>(fraction.size()) > picture.minFraction && fraction.back() == '0')
    fraction.pop_back();
  std::string out =
      picture.prefix + (picture.grouping ? group(integer, locale.groupSeparator) : integer);
  // The locale's signs replace the pattern's '.' and ',', so the game's patterns stay the same in
  // every locale.
  if (picture.point) out += locale.decimalSeparator + fraction;
  return out + picture.suffix;
}

// Rounding comes before layout so a carry such as 9.995 to 10.00 reaches the integer digits; the
// '-' goes before the pattern's prefix.
std::string format(const Decimal& value, std::string_view pattern, const LocaleFacts& locale) {
  const Picture picture = parsePattern(pattern);
  const Decimal rounded = roundTo(value, picture.maxFraction);
  return (rounded.negative ? "-" : "") + layOut(rounded, picture, locale);
}

std::string currencyText(const Decimal& value, const LocaleFacts& locale) {
  Picture picture;
  picture.minInteger = 1;
  picture.grouping = true;
  picture.point = locale.currencyDecimals > 0;
  picture.minFraction = picture.maxFraction = locale.currencyDecimals;
  const Decimal rounded = roundTo(value, picture.maxFraction);
  const std::string digits = layOut(rounded, picture, locale);
  return rounded.negative ? locale.currencyNegativePrefix + digits + locale.currencyNegativeSuffix
                          : locale.currencyPositivePrefix + digits + locale.currencyPositiveSuffix;
}

// Shortest text with at most `significant` digits, switching to E notation for very large
// and very small magnitudes.
std::string plain(double value, int significant, const LocaleFacts& locale) {
  // Non-finite values get fixed texts that do not depend on the locale.
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
  // Zero, negative zero too, is "0", which also keeps the exponent arithmetic away from zero.
  if (value == 0) return "0";
  char buffer[64];
  // Scientific form with exactly `significant` digits, rounded by printf: 1234.5 with 7 gives
  // "1.234500e+03".
  std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, value);
  std::string text(buffer);
  const auto e = text.find('e');
  const int exponent = std::atoi(text.c_str() + e + 1);
  std::string mantissa = text.substr(0, e);
  const bool negative = mantissa.front() == '-';
  if (negative) mantissa.erase(0, 1);
  std::string digits;
  // The mantissa loses its point and its trailing zeros: "1.234500" becomes "12345".
  for (const char c : mantissa)
    if (c != '.') digits.push_back(c);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = negative ? "-" : "";
  // Large or tiny magnitudes use E notation with a two-digit exponent: 1e15 at 15 digits gives
  // "1E+15", 0.00001 gives "1E-05".
  if (exponent >= significant || exponent < -4) {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += locale.decimalSeparator + digits.substr(1);
    char e10[16];
    std::snprintf(e10, sizeof e10, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + e10;
  }
  // Exponent -3 with digits "123" gives "0,00123": -exponent - 1 zeros sit between the separator
  // and the digits.
  if (exponent < 0) {
    return out + "0" + locale.decimalSeparator +
           std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  // Example: digits "12345" with exponent 3 give "1234,5"; digits "12" with exponent 3 are padded
  // to "1200".
  const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= integerDigits)
    return out + digits + std::string(integerDigits - digits.size(), '0');
  return out + digits.substr(0, integerDigits) + locale.decimalSeparator +
         digits.substr(integerDigits);
}

}  // namespace

// Seven digits hide the float's binary noise once it is widened, so 0.1f reads "0,1".
std::string plainSingle(float value, const LocaleFacts& locale) {
  return plain(value, 7, locale);
}
std::string plainDouble(double value, const LocaleFacts& locale) {
  return plain(value, 15, locale);
}
// No locale is involved: a '-' sign and no grouping.
std::string plainWhole(std::int64_t value) {
  return std::to_string(value);
}

// The Currency's ticks are read as a value with four decimal places, and an int64 as one with
// none.
std::string formatPattern(Currency value, std::string_view pattern, const LocaleFacts& locale) {
  return format(fromTicks(value.ticks(), 4), pattern, locale);
}
std::string formatPattern(double value, std::string_view pattern, const LocaleFacts& locale) {
  return format(fromFloating(value), pattern, locale);
}
std::string formatPattern(float value, std::string_view pattern, const LocaleFacts& locale) {
  return format(fromFloating(value), pattern, locale);
}
std::string formatPattern(std::int64_t value, std::string_view pattern, const LocaleFacts& locale) {
  return format(fromTicks(value, 0), pattern, locale);
}

std::string formatCurrency(Currency value, const LocaleFacts& locale) {
  return currencyText(fromTicks(value.ticks(), 4), locale);
}
std::string formatCurrency(double value, const LocaleFacts& locale) {
  return currencyText(fromFloating(value), locale);
}

// Line feeds go only between items: no trailing one, and an empty list gives "".
std::string joinLines(std::initializer_list<std::string_view> lines) {
  std::string out;
  bool first = true;
  for (const auto line : lines) {
    if (!first) out += '\n';
    out += line;
    first = false;
  }
  return out;
}

std::string reportNumber(double value, const LocaleFacts& locale) {
  const std::string text = plainDouble(value, locale);
  // A leading space takes the sign's place for non-negative values so report columns line up;
  // "NaN" gets the space too.
  return (text.front() == '-' ? "" : " ") + text + " ";
}

}  // namespace vendoria
