// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/model/float_chars.h"

// The numbers' conventions are the game's own (LocaleFacts): {fmt} never reads a C++ locale, and
// so brings none of its machinery into the program.
#define FMT_STATIC_THOUSANDS_SEPARATOR ','
#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace vendoria {
namespace {

// value = ±digits × 10^exponent; digits without leading or trailing zeros, "0" for zero.
struct Shortest {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

// {fmt}'s default text is the shortest that reads back, with or without an exponent.
template <typename F>
Shortest shortest(F value) {
  const std::string text = fmt::format("{}", value);
  std::string_view rest = text;
  Shortest s;
  if (rest.front() == '-') {
    s.negative = true;
    rest.remove_prefix(1);
  }
  if (const auto e = rest.find('e'); e != std::string_view::npos) {
    s.exponent = std::stoi(std::string(rest.substr(e + 1)));
    rest = rest.substr(0, e);
  }
  if (const auto point = rest.find('.'); point != std::string_view::npos) {
    s.digits = std::string(rest.substr(0, point)) + std::string(rest.substr(point + 1));
    s.exponent -= static_cast<int>(rest.size() - point - 1);
  } else {
    s.digits = std::string(rest);
  }
  s.digits.erase(0, std::min(s.digits.find_first_not_of('0'), s.digits.size()));
  const auto last = s.digits.find_last_not_of('0');
  if (last == std::string::npos) return {s.negative, "0", 0};
  s.exponent += static_cast<int>(s.digits.size() - last - 1);
  s.digits.resize(last + 1);
  return s;
}

template <typename F>
std::string nonFinite(F value) {
  return std::string(std::signbit(value) ? "-" : "") + (std::isnan(value) ? "nan" : "inf");
}

template <typename F>
std::string fixedFrom(F value, const Shortest& s) {
  // A whole number is printed in full, not as its shortest digits followed by zeros.
  if (s.exponent >= 0) return fmt::format("{:.0f}", value);
  const auto places = static_cast<std::size_t>(-s.exponent);
  std::string text = s.negative ? "-" : "";
  if (s.digits.size() > places) {
    const auto whole = s.digits.size() - places;
    return text + s.digits.substr(0, whole) + "." + s.digits.substr(whole);
  }
  return text + "0." + std::string(places - s.digits.size(), '0') + s.digits;
}

template <typename F>
std::string fixed(F value) {
  if (!std::isfinite(value)) return nonFinite(value);
  return fixedFrom(value, shortest(value));
}

template <typename F>
std::string shorter(F value) {
  if (!std::isfinite(value)) return nonFinite(value);
  const Shortest s = shortest(value);
  const int count = static_cast<int>(s.digits.size());
  const int fixedLength = s.exponent >= 0       ? count + s.exponent
                          : count > -s.exponent ? count + 1
                                                : 2 - s.exponent;
  const int power = s.exponent + count - 1;
  const std::string powerDigits = std::to_string(std::abs(power));
  const int powerLength = std::max<int>(2, static_cast<int>(powerDigits.size()));
  const int scientificLength = count + (count > 1 ? 1 : 0) + 2 + powerLength;
  if (fixedLength <= scientificLength) return fixedFrom(value, s);
  std::string text = s.negative ? "-" : "";
  text += s.digits.front();
  if (count > 1) text += "." + s.digits.substr(1);
  text += power < 0 ? "e-" : "e+";
  if (powerDigits.size() < 2) text += '0';
  return text + powerDigits;
}

}  // namespace

std::string fixedText(double value) {
  return fixed(value);
}
std::string fixedText(float value) {
  return fixed(value);
}
std::string shortestText(double value) {
  return shorter(value);
}
std::string shortestText(float value) {
  return shorter(value);
}

std::from_chars_result readFloating(const char* first, const char* last, double& value) {
  double read = 0;
  const auto result = fast_float::from_chars(first, last, read);
  if (result.ec != std::errc()) return {result.ptr, result.ec};
  const std::string_view number(first, static_cast<std::size_t>(result.ptr - first));
  // "inf" and "nan" are what they say; a written number that became one is out of range.
  if (number.find_first_of("iInN") == std::string_view::npos) {
    const auto digits = number.substr(0, number.find_first_of("eE"));
    const bool nonZero = digits.find_first_of("123456789") != std::string_view::npos;
    if (std::isinf(read) || (read == 0 && nonZero))
      return {result.ptr, std::errc::result_out_of_range};
  }
  value = read;
  return {result.ptr, std::errc()};
}

}  // namespace vendoria
