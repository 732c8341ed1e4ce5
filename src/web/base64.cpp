// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/base64.h"

namespace vendoria::web {
namespace {

constexpr std::string_view kDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

// Each group of up to three bytes is packed into a 24-bit value, then read as four 6-bit digits
// from the top.
std::string toBase64(std::string_view bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
    unsigned value = 0;
    // Missing bytes of the last group count as zero.
    for (std::size_t k = 0; k < 3; ++k)
      value = (value << 8) | (k < count ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    // For count bytes, count + 1 digits are written and the rest are '='. One byte gives two
    // digits and "==", two bytes give three digits and "=". Empty input gives an empty string.
    for (std::size_t k = 0; k < 4; ++k)
      out += k <= count ? kDigits[(value >> (18 - 6 * k)) & 63] : '=';
  }
  return out;
}

// Bits are collected six at a time, and a byte is written whenever eight or more are waiting.
// Fewer than eight left at the end are dropped.
std::optional<std::string> fromBase64(std::string_view text) {
  std::string out;
  unsigned value = 0;
  int bits = 0;
  bool padding = false;
  for (const char c : text) {
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
    if (c == '=') {
      padding = true;
      continue;
    }
    const auto digit = kDigits.find(c);
    // Any character outside the alphabet fails, and so does a digit after an '='.
    if (digit == std::string_view::npos || padding) return std::nullopt;
    value = (value << 6) | static_cast<unsigned>(digit);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      // Older bits are shifted up past the top but were already written out; the mask keeps only
      // the current byte.
      out += static_cast<char>((value >> bits) & 0xff);
    }
  }
  return out;
}

}  // namespace vendoria::web
