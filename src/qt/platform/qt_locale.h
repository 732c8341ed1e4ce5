// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>

#include "core/model/locale_facts.h"

namespace vendoria {

// The separators and the currency form of `locale`, as the core formats numbers with them.
LocaleFacts localeFactsFromQt(const QLocale& locale);

// The locale the environment names (LC_ALL, then LC_NUMERIC, then LANG), or Brazilian
// Portuguese when it names none, or only "C" or "POSIX".
QLocale playerLocale();

}  // namespace vendoria
