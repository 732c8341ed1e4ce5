// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vendoria::web {

// The browser's storage keeps text; the table's bytes go there as base64 (RFC 4648, padded).
std::string toBase64(std::string_view bytes);
// Empty when `text` is not base64 (whitespace is skipped).
std::optional<std::string> fromBase64(std::string_view text);

}  // namespace vendoria::web
