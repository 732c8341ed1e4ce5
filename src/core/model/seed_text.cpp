// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/model/seed_text.h"

#include <charconv>

namespace vendoria {

std::optional<std::uint64_t> seedFromText(std::string_view text) {
  // from_chars takes no sign, blank or prefix for an unsigned type, and says when it overflows.
  std::uint64_t seed = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, seed);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return seed;
}

}  // namespace vendoria
