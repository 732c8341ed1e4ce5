// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/windows/history_look.h"

#include "core/model/number_text.h"

namespace vendoria {
namespace {

// Runs of white space as one space, none at either end.
std::string oneLine(const std::string& text) {
  std::string line;
  // A run of white space sets this flag. It becomes one ' ' only when later text arrives, so "  a
  // \n b  " gives "a b".
  bool space = false;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
      // Leading white space leaves the flag false, because line is still empty.
      space = !line.empty();
      continue;
    }
    if (space) line += ' ';
    space = false;
    line += c;
  }
  return line;
}

}  // namespace

int dayTickInterval(int days) {
  // For example, 20 days gives 1, 45 gives 5 and 90 gives 10.
  if (days <= 20) return 1;
  return days <= 60 ? 5 : 10;
}

bool labelledDay(int day, int interval) {
  // With interval 1 every day is labelled. Otherwise day 10 is labelled with interval 5 or 10, and
  // day 7 is not.
  return interval == 1 || day % interval == 0;
}

WeatherLook weatherLook(DayWeather weather) {
  switch (weather) {
    case DayWeather::Sunny:
      // Sunny falls through to the return after the switch, which also serves any value outside
      // the four cases.
      break;
    case DayWeather::Cloudy:
      return {"cloudy", "Nublado"};
    case DayWeather::Foggy:
      return {"fog", "Nevoeiro"};
    case DayWeather::Rain:
      return {"storm", "Chuva"};
  }
  return {"sun", "Sol"};
}

std::array<std::string, kHistoryColumns.size()> historyCells(const DayRecord& day,
                                                             const LocaleFacts& locale) {
  const auto money = [&locale](Currency amount) {
    return formatPattern(amount, Pattern::Money, locale);
  };
  // The order must match kHistoryColumns. The weather cell uses the name, not the picture.
  return {std::to_string(day.Day),
          weatherLook(day.Weather).name,
          std::to_string(day.Temperature) + " °C",
          std::to_string(day.CupsMade),
          std::to_string(day.CupsSold),
          std::to_string(day.SnacksSold),
          money(day.Takings),
          money(day.Costs),
          money(day.Cash),
          std::to_string(day.Score),
          oneLine(day.Notice)};
}

}  // namespace vendoria
