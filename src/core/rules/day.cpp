// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/day.h"

#include "core/rules/day_parts.h"
#include "core/windows/form1_displays.h"

namespace vendoria {

// A failed parse gives nothing, so its value is never used as a price.
std::optional<Currency> readPrice(const ParsedAmount& price) {
  if (!price.ok()) return std::nullopt;
  return price.value;
}

// Weather first, because settlement takes its demand.
DayRecord ProcessaTemPo(Stand& stand) {
  return settleDay(stand, simulateWeather(stand));
}

}  // namespace vendoria
