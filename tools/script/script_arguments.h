// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/model/float_chars.h"
#include "core/platform/transcript_text.h"

namespace vendoria {

// A script line the driver cannot carry out; it becomes the transcript's `error` line.
struct ScriptFailure {
  std::string why;
};

inline std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

// A whole word read as a number of type T; empty when it is not one.
template <typename T>
std::optional<T> number(std::string_view word) {
  T value{};
  const char* const end = word.data() + word.size();
  std::from_chars_result result;
  if constexpr (std::is_same_v<T, double>)
    result = readFloating(word.data(), end, value);
  else
    result = std::from_chars(word.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

// The rest of a command line after its name, read from the front.
class ScriptArguments {
 public:
  explicit ScriptArguments(std::string_view rest) : rest_(rest) {}

  bool empty() const { return trimmed(rest_).empty(); }
  // The next blank-separated word; empty at the end.
  std::string_view word() {
    rest_ = trimmed(rest_);
    const auto word = rest_.substr(0, rest_.find_first_of(" \t"));
    rest_.remove_prefix(word.size());
    rest_ = trimmed(rest_);
    return word;
  }
  // The next word if it is `expected` (and then it is taken); otherwise nothing is taken.
  bool take(std::string_view expected) {
    ScriptArguments probe(rest_);
    if (probe.word() != expected) return false;
    rest_ = probe.rest_;
    return true;
  }
  // The next quoted text.
  std::string text() {
    auto value = takeQuoted(rest_);
    if (!value) throw ScriptFailure{"expected a quoted text"};
    rest_ = trimmed(rest_);
    return *value;
  }
  // The next word as a whole number in [low, high]; 64 bits wide where a long is not.
  std::int64_t whole(std::int64_t low, std::int64_t high) {
    const auto next = word();
    const auto value = number<std::int64_t>(next);
    if (!value || *value < low || *value > high)
      throw ScriptFailure{"bad number " + std::string(next)};
    return *value;
  }
  // Nothing may follow.
  void end() const {
    if (!empty()) throw ScriptFailure{"unexpected " + std::string(trimmed(rest_))};
  }

 private:
  std::string_view rest_;
};

}  // namespace vendoria
