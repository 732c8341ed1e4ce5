// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vendoria {

// Texts in a transcript or script: double-quoted, with \n, \" and \\ escapes.
std::string quoted(std::string_view text);
// Reads a quoted text at the start of `in` and removes it; empty when malformed.
std::optional<std::string> takeQuoted(std::string_view& in);

}  // namespace vendoria
