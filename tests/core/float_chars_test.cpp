// SPDX-License-Identifier: GPL-3.0-or-later

// The texts here are the standard library's own (std::to_chars and std::from_chars of the
// native build), so every platform writes and reads floating-point numbers alike.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "core/model/float_chars.h"

namespace vendoria {
namespace {

// fixedText writes the shortest digits that read back as the same value, always in positional
// form. Whole numbers therefore show every digit: the double nearest 1e23 prints as
// 99999999999999991611392. 16777217 stored as a float becomes 16777216, because a float holds 24
// mantissa bits. 5e-324 needs 323 zeros after the point.
TEST(FloatChars, FixedTextIsShortestAndWholeNumbersAreExact) {
  struct Case {
    double value;
    bool single;
    std::string text;
  } cases[] = {
      {0.1, false, "0.1"},
      {-2.5, false, "-2.5"},
      {-0.0, false, "-0"},
      {1e-7, false, "0.0000001"},
      {1e22, false, "10000000000000000000000"},
      {1e23, false, "99999999999999991611392"},
      {123456789012345678.0, false, "123456789012345680"},
      {5e-324, false, "0." + std::string(323, '0') + "5"},
      {0.1, true, "0.1"},
      {99.2, true, "99.2"},
      {16777217.0, true, "16777216"},
      {3.4e38, true, "339999995214436424907732413799364296704"},
      {1e-45, true, "0." + std::string(44, '0') + "1"},
      {std::numeric_limits<double>::infinity(), false, "inf"},
      {-std::numeric_limits<double>::infinity(), true, "-inf"},
  };
  for (const auto& c : cases) {
    // Each value is narrowed to float first when the case is single, so single cases test the
    // float overload on the float value.
    const auto text = c.single ? fixedText(static_cast<float>(c.value)) : fixedText(c.value);
    EXPECT_EQ(text, c.text) << c.value << (c.single ? " single" : "");
  }
}

// shortestText keeps the shorter of fixed and scientific text, with fixed on a tie, and the
// exponent always has two digits or more. 0.001 ties with 1e-03 at five characters, so fixed wins.
// 1e-05 beats 0.00001. As a float, 1.25e7 ties ("12500000" against "1.25e+07") and stays fixed.
TEST(FloatChars, ShortestTextTakesTheShorterFormAndFixedOnATie) {
  struct Case {
    double value;
    bool single;
    const char* text;
  } cases[] = {
      {0.001, false, "0.001"},
      {1e-5, false, "1e-05"},
      {1e21, false, "1e+21"},
      {1.5e300, false, "1.5e+300"},
      {-0.0, false, "-0"},
      {123456789012.0, false, "123456789012"},
      {std::ldexp(1.0, 60), false, "1152921504606846976"},
      {0.001, true, "0.001"},
      {1e-4, true, "1e-04"},
      {1e7, true, "1e+07"},
      {1.25e7, true, "12500000"},
      {3e10, true, "3e+10"},
      {1.5e-10, true, "1.5e-10"},
      {123456.7, true, "123456.7"},
      {std::ldexp(1.0, 30), true, "1073741824"},
  };
  for (const auto& c : cases) {
    const auto text = c.single ? shortestText(static_cast<float>(c.value)) : shortestText(c.value);
    EXPECT_EQ(text, c.text) << c.value << (c.single ? " single" : "");
  }
}

// Reading follows the general form: a leading '+' or space is refused and consumes nothing. An
// unfinished exponent stops before the 'e', and "0x1p3" reads only the 0. A zero mantissa with a
// huge exponent is plain 0. Out-of-range input consumes the whole number, reports
// result_out_of_range and leaves the target untouched.
TEST(FloatChars, ReadingTakesTheGeneralFormAndReportsTheRange) {
  constexpr double kUntouched = 7;
  struct Case {
    const char* text;
    std::errc ec;
    std::size_t used;
    double value;
  } cases[] = {
      {"2.5", std::errc(), 3, 2.5},
      {"-0", std::errc(), 2, -0.0},
      {".5e1x", std::errc(), 4, 5},
      {"1e", std::errc(), 1, 1},
      {"1e+", std::errc(), 1, 1},
      {"0x1p3", std::errc(), 1, 0},
      {"0.0e999999999999", std::errc(), 16, 0},
      {"4e-324", std::errc(), 6, std::numeric_limits<double>::denorm_min()},
      {"inf", std::errc(), 3, std::numeric_limits<double>::infinity()},
      {"-Infinity", std::errc(), 9, -std::numeric_limits<double>::infinity()},
      {"1e-400", std::errc::result_out_of_range, 6, kUntouched},
      {"-2e-324", std::errc::result_out_of_range, 7, kUntouched},
      {"1e400", std::errc::result_out_of_range, 5, kUntouched},
      {"+1", std::errc::invalid_argument, 0, kUntouched},
      {" 1", std::errc::invalid_argument, 0, kUntouched},
      {"-", std::errc::invalid_argument, 0, kUntouched},
      {"", std::errc::invalid_argument, 0, kUntouched},
  };
  for (const auto& c : cases) {
    double value = kUntouched;
    const auto end = c.text + std::strlen(c.text);
    const auto result = readFloating(c.text, end, value);
    EXPECT_EQ(result.ec, c.ec) << c.text;
    EXPECT_EQ(static_cast<std::size_t>(result.ptr - c.text), c.used) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
    // Sign bits are compared because −0.0 equals 0.0, so "-0" must be shown to read as negative
    // zero.
    EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << c.text;
  }
  // A NaN with a parenthesised payload is read whole and gives NaN, which EXPECT_EQ could not
  // compare.
  const std::string nan = "nan(1)";
  double value = 0;
  const auto result = readFloating(nan.data(), nan.data() + nan.size(), value);
  EXPECT_TRUE(result.ec == std::errc() && result.ptr == nan.data() + nan.size() &&
              std::isnan(value));
}

}  // namespace
}  // namespace vendoria
