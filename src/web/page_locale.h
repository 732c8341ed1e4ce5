// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "core/model/locale_facts.h"

namespace vendoria::web {

// The number conventions of the browser's language, as the desktop takes its locale's.
// `described` is what the page read from its language (site/locale.js, localeFacts): the language
// tag, then the decimal and group separators, the text around a positive and a negative amount
// and the currency's decimals, joined by the page's field separator. Portuguese and American
// English are the conventions the driver names (locale pt_BR, en_US); a language the page could
// not describe plays as pt_BR. None when what is described could not be a locale's conventions
// (conventionsHold): the page kept them and they were changed or cut short, and the page works
// them out again.
std::optional<LocaleFacts> localeFromPage(const std::string& described);

}  // namespace vendoria::web
