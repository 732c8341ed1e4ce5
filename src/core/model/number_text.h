// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/currency.h"
#include "core/model/locale_facts.h"

namespace vendoria {

// ---- Text to number -----------------------------------------------------------------------

enum class ParseStatus { Ok, NotANumber, OutOfRange };

struct ParsedAmount {
  ParseStatus status = ParseStatus::NotANumber;
  Currency value;
  bool ok() const { return status == ParseStatus::Ok; }
};

// Reads a money amount written with the locale's separators ("1.234,50" in pt_BR); grouping
// separators are accepted in the whole part. Blank text or stray characters: NotANumber.
ParsedAmount parseAmount(std::string_view text, const LocaleFacts& locale);

// The same notation read as a plain number (the stored window coordinates). It takes exactly
// the texts parseAmount takes, and gives nothing for the rest and for a number beyond the
// range of a double; one too small for a double is 0.
std::optional<double> parseNumber(std::string_view text, const LocaleFacts& locale);

// The longest leading number with '.' as the only decimal separator; 0 when there is none.
double leadingNumber(std::string_view text);

// ---- Number to text -----------------------------------------------------------------------

// Shortest text with the locale's decimal separator and no grouping: at most 7 significant
// digits for a float, 15 for a double.
std::string plainSingle(float value, const LocaleFacts& locale);
std::string plainDouble(double value, const LocaleFacts& locale);
std::string plainWhole(std::int64_t value);

// Picture patterns: "#" optional digit, "0" digit, "," grouping, "." decimal separator; any
// other character is written as it stands. Rounds half away from zero to the pattern's places.
std::string formatPattern(Currency value, std::string_view pattern, const LocaleFacts& locale);
std::string formatPattern(double value, std::string_view pattern, const LocaleFacts& locale);
std::string formatPattern(float value, std::string_view pattern, const LocaleFacts& locale);
std::string formatPattern(std::int64_t value, std::string_view pattern, const LocaleFacts& locale);

// The locale's own currency format (symbol, separators, decimals, negative form).
std::string formatCurrency(Currency value, const LocaleFacts& locale);
std::string formatCurrency(double value, const LocaleFacts& locale);

// The patterns the game uses.
namespace Pattern {
inline constexpr std::string_view Money = "##,##0.00";
inline constexpr std::string_view StockShort = "###0.0#";
inline constexpr std::string_view StockBulk = "###0.##";
inline constexpr std::string_view StockTwo = "###0.00";
inline constexpr std::string_view Score = "##,##0";
inline constexpr std::string_view Build = "000)";
}  // namespace Pattern

// ---- Messages and the report --------------------------------------------------------------

// Lines joined by a single line feed.
std::string joinLines(std::initializer_list<std::string_view> lines);

// A number item of a printed report line: " 120 " for 120, "-5 " for -5.
std::string reportNumber(double value, const LocaleFacts& locale);

}  // namespace vendoria
