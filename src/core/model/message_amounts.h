// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "core/model/number_text.h"
#include "core/model/stand_facts.h"

namespace vendoria {

// Amounts quoted inside the game's messages ("$ 150", "$ 5,00"). The messages were written with
// these fixed forms, so they read the same in every locale.
inline std::string wholeDollars(Currency amount) {
  return "$ " + plainWhole(amount.ticks() / Currency::kScale);
}
inline std::string dollarsAndCents(Currency amount) {
  return "$ " + formatPattern(amount, Pattern::Money, LocaleFacts::ptBR());
}

}  // namespace vendoria
