/*
 * Converts numbers to and from locale text through an exact decimal, held as a digit string with a
 * count of fraction digits. For output, Currency ticks (four decimals), integers, floats and
 * doubles become that decimal. It is rounded half away from zero and then laid out by a parsed
 * pattern or in the locale's currency form. plain instead writes the shortest text with a fixed
 * count of significant digits. For input, readLocaleDecimal reads sign, grouped digits, the
 * locale's decimal separator and an exponent into the same decimal; parseAmount rounds it half to
 * even to four decimals and parseNumber hands it to std::from_chars.
 */
#include "model/number_text.h"

#include "model/int128.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vendoria {
namespace {

// An exact decimal: sign, digits without leading zeros ("0" for zero) and how many of them
// lie after the decimal point.
struct Decimal {
  bool negative = false;
  std::string digits = "0";
  int fraction = 0;
};

// Strips leading zeros from the integer part only and pads so there are at least as many digits as
// fraction says; a value below one keeps no integer digit, so 0.12 is digits "12" with fraction 2
// and 0.005 is "005" with fraction 3.
void normalise(Decimal& d) {
  const auto first = d.digits.find_first_not_of('0');
  const auto integerLength = static_cast<std::size_t>(
      std::max(0, static_cast<int>(d.digits.size()) - d.fraction));
  const auto keep = std::min(first == std::string::npos ? d.digits.size() : first, integerLength);
  d.digits.erase(0, keep);
  if (static_cast<int>(d.digits.size()) < d.fraction)
    d.digits.insert(0, static_cast<std::size_t>(d.fraction) - d.digits.size(), '0');
  if (d.digits.empty()) d.digits = "0";
  // Zero loses its sign, so no caller prints "-0".
  if (d.digits.find_first_not_of('0') == std::string::npos) d.negative = false;
}

// Example: "-12.50" gives negative, digits "1250" and fraction 2.
Decimal fromChars(std::string_view text) {
  // text is a fixed-notation number as std::to_chars writes it.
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

template <typename F>
Decimal fromFloating(F value) {
  // NaN and infinities become zero.
  if (!std::isfinite(value)) return Decimal{};
  // The shortest fixed form of any finite double, with up to 309 integer digits or 324 fraction
  // digits, fits in these 400 bytes.
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return fromChars(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

Decimal fromTicks(std::int64_t ticks, int fraction) {
  Decimal d;
  d.negative = ticks < 0;
  // Negating in 128 bits keeps the lowest int64 value exact.
  const auto magnitude = ticks < 0 ? -static_cast<UInt128>(ticks)
                                   : static_cast<UInt128>(ticks);
  std::string digits;
  auto rest = magnitude;
  // Digits come out least significant first and are reversed afterwards; the do loop writes "0"
  // for zero ticks.
  do {
    digits.push_back(static_cast<char>('0' + static_cast<int>(rest % 10)));
    rest /= 10;
  } while (rest != 0);
  std::reverse(digits.begin(), digits.end());
  d.digits = digits;
  // fraction is 4 for Currency ticks and 0 for whole numbers, so ticks 12345 with fraction 4 read
  // as 1.2345.
  d.fraction = fraction;
  normalise(d);
  return d;
}

// Rounds half away from zero to `places` decimals.
Decimal roundTo(Decimal d, int places) {
  // Too few fraction digits: pad with zeros, no rounding needed.
  if (d.fraction <= places) {
    d.digits.append(static_cast<std::size_t>(places - d.fraction), '0');
    d.fraction = places;
    return d;
  }
  const auto cut = d.digits.size() - static_cast<std::size_t>(d.fraction - places);
  // Only the first dropped digit decides, and the sign is kept apart, so this rounds half away
  // from zero.
  const bool up = d.digits[cut] >= '5';
  d.digits.resize(cut);
  d.fraction = places;
  // Carry through trailing nines: 9.96 to one place keeps "99", which becomes "00", gains a
  // leading "1" and ends as 10.0; 0.5 to no places keeps nothing and becomes 1.
  if (up) {
    int i = static_cast<int>(d.digits.size()) - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') d.digits[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) d.digits.insert(0, "1");
    else ++d.digits[static_cast<std::size_t>(i)];
  }
  normalise(d);
  return d;
}

// What parsePattern reads from a pattern: literal text around the number, the count of forced
// integer digits, whether to group by thousands, whether to write the decimal separator, and the
// least and most fraction digits.
struct PatternSpec {
  std::string prefix, suffix;
  int minInteger = 0;
  bool grouping = false;
  bool point = false;
  int minFraction = 0;
  int maxFraction = 0;
};

// Example: "#,##0.00%" gives grouping, minInteger 1, minFraction and maxFraction 2 and suffix "%";
// the comma's position is ignored, as group always uses threes.
PatternSpec parsePattern(std::string_view pattern) {
  PatternSpec spec;
  bool seenDigit = false;
  bool afterPoint = false;
  // Other characters before any placeholder or point form the prefix and later ones the suffix; a
  // ',' or '.' after the point also lands in the suffix.
  for (const char c : pattern) {
    const bool placeholder = c == '#' || c == '0';
    if (placeholder || (c == ',' && !afterPoint) || (c == '.' && !afterPoint)) {
      if (!spec.suffix.empty()) {  // a placeholder after literal text: keep it literal
        spec.suffix.push_back(c);
        continue;
      }
      seenDigit = seenDigit || placeholder;
      if (c == '.') {
        spec.point = afterPoint = true;
      } else if (c == ',') {
        spec.grouping = true;
      } else if (afterPoint) {
        ++spec.maxFraction;
        // minFraction ends at the last '0' after the point, so "0.0#" allows one to two fraction
        // digits.
        if (c == '0') spec.minFraction = spec.maxFraction;
      } else if (c == '0') {
        ++spec.minInteger;
      }
    } else {
      (seenDigit || spec.point ? spec.suffix : spec.prefix).push_back(c);
    }
  }
  return spec;
}

// Puts the separator before every run of three digits counted from the right: "1234567" with "."
// becomes "1.234.567".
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
std::string layOut(const Decimal& d, const PatternSpec& spec, const LocaleFacts& locale) {
  std::string integer = d.digits.substr(0, d.digits.size() - static_cast<std::size_t>(d.fraction));
  std::string fraction = d.digits.substr(integer.size());
  // A zero integer part is dropped, so "#.##" writes 0.5 with no leading digit, while a '0' before
  // the point restores it through minInteger.
  if (integer == "0" || integer.empty()) integer.clear();
  if (static_cast<int>(integer.size()) < spec.minInteger)
    integer.insert(0, static_cast<std::size_t>(spec.minInteger) - integer.size(), '0');
  // Trailing fraction zeros go down to minFraction: 1.50 under "0.0#" prints 1.5, under "0.00"
  // prints 1.50.
  while (static_cast<int>(fraction.size()) > spec.minFraction && fraction.back() == '0')
    fraction.pop_back();
  std::string out = spec.prefix + (spec.grouping ? group(integer, locale.groupSeparator) : integer);
  // The separator is written whenever the pattern has a point, even when no fraction digits
  // remain.
  if (spec.point) out += locale.decimalSeparator + fraction;
  return out + spec.suffix;
}

std::string format(const Decimal& value, std::string_view pattern, const LocaleFacts& locale) {
  const PatternSpec spec = parsePattern(pattern);
  const Decimal rounded = roundTo(value, spec.maxFraction);
  // The sign is taken after rounding, so -0.004 under "0.00" prints zero with no minus.
  return (rounded.negative ? "-" : "") + layOut(rounded, spec, locale);
}

// Builds the pattern from the locale (grouped, at least one integer digit, exactly
// currencyDecimals fraction digits) and uses the locale's own sign prefixes and suffixes instead
// of a minus.
std::string currencyText(const Decimal& value, const LocaleFacts& locale) {
  PatternSpec spec;
  spec.minInteger = 1;
  spec.grouping = true;
  spec.point = locale.currencyDecimals > 0;
  spec.minFraction = spec.maxFraction = locale.currencyDecimals;
  const Decimal rounded = roundTo(value, spec.maxFraction);
  const std::string digits = layOut(rounded, spec, locale);
  return rounded.negative
             ? locale.currencyNegativePrefix + digits + locale.currencyNegativeSuffix
             : locale.currencyPositivePrefix + digits + locale.currencyPositiveSuffix;
}

// Shortest text with at most `significant` digits, switching to E notation for very large
// and very small magnitudes.
std::string plain(double value, int significant, const LocaleFacts& locale) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
  if (value == 0) return "0";
  char buffer[64];
  // %e with significant-1 decimals rounds to that many significant digits and yields the exponent;
  // trailing zeros of the mantissa are then dropped.
  std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, value);
  std::string text(buffer);
  const auto e = text.find('e');
  const int exponent = std::atoi(text.c_str() + e + 1);
  std::string mantissa = text.substr(0, e);
  const bool negative = mantissa.front() == '-';
  if (negative) mantissa.erase(0, 1);
  std::string digits;
  for (const char c : mantissa)
    if (c != '.') digits.push_back(c);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = negative ? "-" : "";
  // E notation when the exponent reaches the digit count or falls below -4: with 7 digits, 1.5e7
  // prints "1", the separator, "5E+07", and 0.00001 prints "1E-05".
  if (exponent >= significant || exponent < -4) {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += locale.decimalSeparator + digits.substr(1);
    char e10[16];
    std::snprintf(e10, sizeof e10, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + e10;
  }
  // 0.00012 has exponent -4 and becomes "0", the separator, three zeros and "12".
  if (exponent < 0) {
    return out + "0" + locale.decimalSeparator + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  // Example with 7 digits: 1234.5 gives digits "12345" and exponent 3, so four integer digits, the
  // separator and "5"; 1200 gives "12" padded to "1200".
  const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= integerDigits) return out + digits + std::string(integerDigits - digits.size(), '0');
  return out + digits.substr(0, integerDigits) + locale.decimalSeparator + digits.substr(integerDigits);
}

// ---- parsing ----

bool consume(std::string_view& text, std::string_view token) {
  // An empty token never matches, so an empty separator is never consumed.
  if (token.empty() || text.substr(0, token.size()) != token) return false;
  text.remove_prefix(token.size());
  return true;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Drops ASCII blanks at both ends, then non-breaking spaces only at the front.
std::string_view trim(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  // Non-breaking spaces, as some locales group with them.
  while (consume(text, "\u00a0")) {}
  return text;
}

// Reads sign, digits with grouping, decimal part and exponent into an exact decimal.
std::optional<Decimal> readLocaleDecimal(std::string_view text, const LocaleFacts& locale) {
  text = trim(text);
  Decimal d;
  if (consume(text, "-")) d.negative = true;
  else consume(text, "+");
  std::string digits;
  bool lastWasDigit = false;
  // A group separator counts only right after a digit, only when it differs from the decimal
  // separator, and must be followed by a digit; group sizes are not checked, so with "." grouping
  // and "," decimals "12.34.5" reads as 12345 while "1." is rejected.
  while (!text.empty()) {
    const char c = text.front();
    if (c >= '0' && c <= '9') {
      digits.push_back(c);
      text.remove_prefix(1);
      lastWasDigit = true;
    } else if (lastWasDigit && locale.groupSeparator != locale.decimalSeparator &&
               consume(text, locale.groupSeparator)) {
      lastWasDigit = false;
      if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    } else {
      break;
    }
  }
  int fraction = 0;
  // The decimal part may be empty or stand alone: "5," and ",5" both read, the second as 0.5.
  if (consume(text, locale.decimalSeparator)) {
    while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
      digits.push_back(text.front());
      text.remove_prefix(1);
      ++fraction;
    }
  }
  // A lone sign or separator has no digits and fails.
  if (digits.empty()) return std::nullopt;
  long exponent = 0;
  if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
    text.remove_prefix(1);
    const bool negativeExponent = consume(text, "-");
    if (!negativeExponent) consume(text, "+");
    // An 'e' must be followed by digits after an optional sign; "1e" and "1e+" fail.
    if (text.empty()) return std::nullopt;
    for (; !text.empty() && text.front() >= '0' && text.front() <= '9'; text.remove_prefix(1)) {
      // The exponent saturates at 100000 so the long arithmetic cannot overflow.
      exponent = std::min(exponent * 10 + (text.front() - '0'), 100000L);
    }
    if (negativeExponent) exponent = -exponent;
  }
  // Any text left over, such as a unit, fails the whole read.
  if (!text.empty()) return std::nullopt;
  // Apply the exponent by moving the decimal point.
  long scale = fraction - exponent;
  // Example: "1,5e3" has digits "15", fraction 1 and exponent 3, so scale -2 appends two zeros and
  // gives 1500.
  if (scale < 0) {
    digits.append(static_cast<std::size_t>(std::min(-scale, 100000L)), '0');
    scale = 0;
  }
  d.digits = digits;
  // The fraction count is capped at 200000, bounding very negative exponents.
  d.fraction = static_cast<int>(std::min(scale, 200000L));
  normalise(d);
  return d;
}

}  // namespace

ParsedAmount parseAmount(std::string_view text, const LocaleFacts& locale) {
  const auto decimal = readLocaleDecimal(text, locale);
  // Unreadable text yields a default ParsedAmount.
  if (!decimal) return {};
  // Round half to even to four decimals, exactly.
  Decimal d = *decimal;
  // Keeps the integer digits plus exactly four decimals as the tick count; rest holds the dropped
  // digits that decide rounding.
  std::string integerAndFour;
  if (d.fraction >= 4) {
    integerAndFour = d.digits.substr(0, d.digits.size() - static_cast<std::size_t>(d.fraction - 4));
  } else {
    integerAndFour = d.digits + std::string(static_cast<std::size_t>(4 - d.fraction), '0');
  }
  const std::string rest = d.fraction > 4 ? d.digits.substr(integerAndFour.size()) : "";
  const auto first = integerAndFour.find_first_not_of('0');
  integerAndFour = first == std::string::npos ? "0" : integerAndFour.substr(first);
  // More than 19 digits is at least 10^19, beyond any int64 tick count.
  if (integerAndFour.size() > 19) return {ParseStatus::OutOfRange, {}};
  UInt128 ticks = 0;
  for (const char c : integerAndFour) ticks = ticks * 10 + static_cast<unsigned>(c - '0');
  if (!rest.empty()) {
    // Half to even: "2,00005" stays 20000 ticks while "2,00015" becomes 20002; any nonzero digit
    // after the 5 rounds up.
    const bool above = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
    const bool half = rest[0] == '5' && !above;
    if (above || (half && ticks % 2 == 1)) ++ticks;
  }
  // A negative amount may reach 2^63 ticks, the int64 minimum, one more than a positive one.
  const UInt128 limit = d.negative ? (static_cast<UInt128>(1) << 63)
                                             : (static_cast<UInt128>(1) << 63) - 1;
  if (ticks > limit) return {ParseStatus::OutOfRange, {}};
  // Negating in 128 bits before narrowing makes 2^63 land on the int64 minimum.
  const auto signedTicks = d.negative ? static_cast<std::int64_t>(-static_cast<Int128>(ticks))
                                      : static_cast<std::int64_t>(ticks);
  return {ParseStatus::Ok, Currency::fromTicks(signedTicks)};
}

std::optional<double> parseNumber(std::string_view text, const LocaleFacts& locale) {
  const auto decimal = readLocaleDecimal(text, locale);
  if (!decimal) return std::nullopt;
  std::string c = decimal->negative ? "-" : "";
  const auto integerLength = decimal->digits.size() - static_cast<std::size_t>(decimal->fraction);
  // Rebuilds the decimal in C notation, with '-' and '.', for std::from_chars; either side of the
  // point may be empty, as in ".5" or "5.".
  c += decimal->digits.substr(0, integerLength) + "." + decimal->digits.substr(integerLength);
  double value = 0;
  const auto result = std::from_chars(c.data(), c.data() + c.size(), value);
  // Overflow to infinity or out of range fails rather than giving a huge value.
  if (result.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Reads the longest leading number in C notation whatever the locale: optional sign, digits, '.'
// and digits, and an exponent only when digits follow the 'e'; the rest is ignored, so "  12.5kg"
// gives 12.5, "-.5e" gives -0.5 and text without a digit gives 0.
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
    if (afterExponent > e) end = afterExponent;
  }
  std::string number(text.substr(0, end));
  // std::from_chars rejects a leading '+'.
  if (number.front() == '+') number.erase(0, 1);
  double value = 0;
  // On a result out of range value stays 0, so "1e999" gives 0.
  std::from_chars(number.data(), number.data() + number.size(), value);
  return std::isfinite(value) ? value : 0;
}

// Seven significant digits for a float, fifteen for a double.
std::string plainSingle(float value, const LocaleFacts& locale) { return plain(value, 7, locale); }
std::string plainDouble(double value, const LocaleFacts& locale) { return plain(value, 15, locale); }
std::string plainWhole(std::int64_t value) { return std::to_string(value); }

std::string formatPattern(Currency value, std::string_view pattern, const LocaleFacts& locale) {
  // Currency ticks carry four decimals; whole numbers none.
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

// Lines are separated by '\n' with none after the last.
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
  // A space stands where a minus would, plus one after, so " 3 " and "-3 " take equal width.
  return (text.front() == '-' ? "" : " ") + text + " ";
}

}  // namespace vendoria
