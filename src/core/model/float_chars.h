// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <charconv>
#include <string>

namespace vendoria {

// Floating-point numbers to and from their "C" texts, with the answers of the standard
// library's floating-point to_chars and from_chars, which not every standard library has.

// The shortest text without an exponent that reads back as the value; a whole number is
// written exactly (1e23 as 99999999999999991611392), as std::to_chars with
// std::chars_format::fixed writes it.
std::string fixedText(double value);
std::string fixedText(float value);

// The shorter of that text and the scientific one ("1e+23", "1.5e-10"), the fixed one on a
// tie, as std::to_chars without a format writes it.
std::string shortestText(double value);
std::string shortestText(float value);

// std::from_chars in the general format: "inf" and "nan" are read, a leading '+' and blanks
// are not; a number beyond a double's range, or too small for one but not zero, is
// std::errc::result_out_of_range and leaves `value` as it was.
std::from_chars_result readFloating(const char* first, const char* last, double& value);

}  // namespace vendoria
