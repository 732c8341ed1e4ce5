// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/model/locale_facts.h"

#include <algorithm>

namespace vendoria {
namespace {

// The game writes its numbers with these digits only.
bool holdsDigit(const std::string& text) {
  // True when any character is an ASCII digit from '0' to '9'; an empty text gives false.
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Every rule keeps the texts readable back by the parser, which takes digits greedily before it
// tries either separator.
bool conventionsHold(const LocaleFacts& facts) {
  // All six texts of the conventions, so a digit in any of them fails the check.
  const std::string* texts[] = {&facts.decimalSeparator,       &facts.groupSeparator,
                                &facts.currencyPositivePrefix, &facts.currencyPositiveSuffix,
                                &facts.currencyNegativePrefix, &facts.currencyNegativeSuffix};
  // An empty group separator passes, since it still differs from the required non-empty decimal
  // sign; two equal signs would leave grouping and the decimal point indistinguishable.
  return !facts.decimalSeparator.empty() && facts.groupSeparator != facts.decimalSeparator &&
         std::none_of(std::begin(texts), std::end(texts),
                      [](const std::string* text) { return holdsDigit(*text); }) &&
         facts.currencyDecimals >= 0 && facts.currencyDecimals <= 4;
}

}  // namespace vendoria
