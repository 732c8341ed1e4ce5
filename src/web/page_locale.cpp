// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/page_locale.h"

#include <charconv>

#include "web/page_fields.h"

namespace vendoria::web {

// The tag is tested as a prefix, so "pt-BR-x" counts as Portuguese while "pt-PT" does not and goes
// on to the fields.
std::optional<LocaleFacts> localeFromPage(const std::string& described) {
  const std::vector<std::string> parts = splitFields(described);
  const std::string& language = parts[0];
  if (language == "pt" || language.rfind("pt-BR", 0) == 0) return LocaleFacts::ptBR();
  if (language == "en" || language.rfind("en-US", 0) == 0) return LocaleFacts::enUS();
  if (parts.size() == 1) return LocaleFacts::ptBR();
  // Eight fields: the tag, six texts and the currency's decimals.
  if (parts.size() != 8) return std::nullopt;
  int decimals = 2;
  const char* last = parts[7].data() + parts[7].size();
  const auto [end, error] = std::from_chars(parts[7].data(), last, decimals);
  // The whole field must be a number: "2x" stops at the "x" and gives no locale.
  if (error != std::errc{} || end != last) return std::nullopt;
  const LocaleFacts facts{parts[1], parts[2], parts[3], parts[4], parts[5], parts[6], decimals};
  if (!conventionsHold(facts)) return std::nullopt;
  return facts;
}

}  // namespace vendoria::web
