// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/platform/transcript_text.h"

namespace vendoria {

// Escapes only newline, quote and backslash, each as a backslash pair, so takeQuoted gives back
// exactly the text given.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '"')
      out += "\\\"";
    else if (c == '\\')
      out += "\\\\";
    else
      out += c;
  }
  return out + "\"";
}

std::optional<std::string> takeQuoted(std::string_view& in) {
  if (in.empty() || in.front() != '"') return std::nullopt;
  std::string out;
  for (std::size_t i = 1; i < in.size(); ++i) {
    const char c = in[i];
    if (c == '"') {
      // Consumes through the closing quote and leaves what follows in `in`; every failure returns
      // before this, leaving `in` as it was.
      in.remove_prefix(i + 1);
      return out;
    }
    if (c != '\\') {
      out += c;
      continue;
    }
    // A backslash that ends the input, or precedes any other letter, is malformed.
    if (++i == in.size()) return std::nullopt;
    switch (in[i]) {
      case 'n':
        out += '\n';
        break;
      case '"':
        out += '"';
        break;
      case '\\':
        out += '\\';
        break;
      default:
        return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace vendoria
