// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/day.h"

#include "core/model/number_text.h"
#include "core/rules/day_parts.h"
#include "core/windows/form1.h"

namespace vendoria {

std::optional<Currency> readPrice(const Form1& form, const TextBox& box) {
  const ParsedAmount parsed = parseAmount(box.text(), form.locale);
  if (!parsed.ok()) return std::nullopt;
  return parsed.value;
}

DayRecord ProcessaTemPo(Form1& form) {
  return settleDay(form, simulateWeather(form));
}

}  // namespace vendoria
