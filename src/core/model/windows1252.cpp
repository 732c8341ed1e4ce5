// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/model/windows1252.h"

#include <array>
#include <cstdint>

namespace vendoria {
namespace {

// Characters of the bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// A byte from 0x80 to 0x9F is looked up in kHigh at position byte - 0x80. Every other byte is its
// own code point, because the rest of the page matches Latin-1.
char32_t characterOf(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? kHigh[byte - 0x80] : byte;
}

// Writes at most three bytes, since every character characterOf yields is below 0x10000. Example:
// 0xE9 takes the two-byte branch, giving 0xC0|3 and 0x80|0x29, that is C3 A9.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// The reverse of characterOf. ASCII and 0xA0..0xFF map straight back, and anything else is
// searched for in kHigh by position. A character kHigh does not hold, including nextCharacter's
// invalid marker, becomes '?'.
char byteOf(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

// The next character of a UTF-8 text; an invalid sequence yields one replacement and skips
// one byte.
char32_t nextCharacter(std::string_view& text) {
  // Above every code point, so byteOf turns it into '?'.
  constexpr char32_t kInvalid = 0xFFFFFFFF;
  // The caller's loop only calls this while text is not empty.
  const auto lead = static_cast<unsigned char>(text[0]);
  int length = 0;
  char32_t c = 0;
  if (lead < 0x80) {
    text.remove_prefix(1);
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    c = lead & 0x07;
  }
  if (length == 0 || text.size() < static_cast<std::size_t>(length)) {
    text.remove_prefix(1);
    return kInvalid;
  }
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
    if ((next & 0xC0) != 0x80) {
      text.remove_prefix(1);
      return kInvalid;
    }
    // Example: C3 A9 starts at 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    c = (c << 6) | (next & 0x3F);
  }
  // These are the smallest values each length may encode. Together with the range and surrogate
  // checks they reject overlong forms such as C0 80. Because such a sequence is well formed, it is
  // consumed whole and yields a single '?'.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  text.remove_prefix(static_cast<std::size_t>(length));
  if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kInvalid;
  return c;
}

}  // namespace

// Each input byte grows to at most three UTF-8 bytes. The reserve only sizes the buffer ahead of
// time.
std::string fromWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char b : bytes) appendUtf8(out, characterOf(static_cast<unsigned char>(b)));
  return out;
}

std::string toWindows1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  while (!utf8.empty()) out.push_back(byteOf(nextCharacter(utf8)));
  return out;
}

}  // namespace vendoria
