// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace vendoria::web {

// What the page hands the program (an input, the language's conventions) is one text of
// fields joined by this separator, which no field holds.
inline constexpr char kFieldSeparator = '\x1f';

inline std::vector<std::string> splitFields(const std::string& joined) {
  std::vector<std::string> fields(1);
  for (const char c : joined) {
    if (c == kFieldSeparator)
      fields.emplace_back();
    else
      fields.back() += c;
  }
  return fields;
}

}  // namespace vendoria::web
