// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace vendoria {

// The number conventions of the player's locale, as the game needs them. The Qt side reads
// them from the desktop; the core only ever sees this plain value.
struct LocaleFacts {
  std::string decimalSeparator = ",";
  std::string groupSeparator = ".";
  // The named "Currency" format: text around the digits of a positive and a negative amount.
  std::string currencyPositivePrefix = "R$\u00a0";
  std::string currencyPositiveSuffix;
  std::string currencyNegativePrefix = "R$\u00a0-";
  std::string currencyNegativeSuffix;
  int currencyDecimals = 2;

  static LocaleFacts ptBR() { return {}; }
  static LocaleFacts enUS() { return {".", ",", "$", "", "($", ")", 2}; }

  friend bool operator==(const LocaleFacts&, const LocaleFacts&) = default;
};

// Whether conventions could be a locale's, as the game reads and writes numbers with them: a
// decimal sign that is there and holds no digit, a group sign that differs from it and holds no
// digit, texts around an amount without digits, and 0 to 4 decimals. Conventions that were
// kept somewhere (and may have been changed there) are checked before they are used.
bool conventionsHold(const LocaleFacts& facts);

}  // namespace vendoria
