// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/page_locale.h"

#include <charconv>

#include "web/page_fields.h"

namespace vendoria::web {

LocaleFacts localeFromPage(const std::string& described) {
  const std::vector<std::string> parts = splitFields(described);
  const std::string& language = parts[0];
  if (language == "pt" || language.rfind("pt-BR", 0) == 0) return LocaleFacts::ptBR();
  if (language == "en" || language.rfind("en-US", 0) == 0) return LocaleFacts::enUS();
  if (parts.size() != 8 || parts[1].empty() || parts[1] == parts[2]) return LocaleFacts::ptBR();
  int decimals = 2;
  const auto [end, error] =
      std::from_chars(parts[7].data(), parts[7].data() + parts[7].size(), decimals);
  if (error != std::errc{} || decimals < 0 || decimals > 4) return LocaleFacts::ptBR();
  return {parts[1], parts[2], parts[3], parts[4], parts[5], parts[6], decimals};
}

std::optional<std::uint64_t> seedFromPage(const std::string& parameter) {
  std::uint64_t seed = 0;
  const char* last = parameter.data() + parameter.size();
  const auto [end, error] = std::from_chars(parameter.data(), last, seed);
  if (parameter.empty() || error != std::errc{} || end != last) return std::nullopt;
  return seed;
}

}  // namespace vendoria::web
