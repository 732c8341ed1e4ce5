// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace vendoria {

// Cuts a UTF-8 text after `most` characters (0: no limit).
inline std::string limitCharacters(const std::string& text, int most) {
  if (most <= 0) return text;
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == most)
      return text.substr(0, i);
  }
  return text;
}

}  // namespace vendoria
