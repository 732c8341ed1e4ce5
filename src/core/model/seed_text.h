// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vendoria {

// The seeds a player may give, written as the desktop's --seed, the page's ?seed= and the
// driver's `seed N` all take them: decimal digits only (leading zeros allowed, so "007" is 7),
// no sign, no blank, no other base, and no more than 64 bits hold. Anything else is no seed.
std::optional<std::uint64_t> seedFromText(std::string_view text);

// The seeds there are, as the messages that refuse one say it.
inline constexpr const char* kSeedRange = "um número inteiro de 0 a 18446744073709551615";

}  // namespace vendoria
