// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/extras_data.h"

#include <cmath>

#include "core/model/high_score_file.h"
#include "core/model/number_text.h"
#include "web/json_text.h"

namespace vendoria::web {
namespace {

// The weather as the history shows it: the main window's own picture of it, and its name.
struct WeatherTexts {
  const char* picture;
  const char* name;
};

WeatherTexts weatherTexts(DayWeather weather) {
  switch (weather) {
    case DayWeather::Sunny:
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

// A C0 or C1 control character, or DEL: never part of a name the game wrote (the code page's
// undefined bytes read as C1 controls).
bool holdsControl(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x20 || c == 0x7F) return true;
    if (c == 0xC2 && i + 1 < utf8.size()) {
      const auto next = static_cast<unsigned char>(utf8[i + 1]);
      if (next >= 0x80 && next <= 0x9F) return true;
    }
  }
  return false;
}

}  // namespace

std::string historyJson(const std::vector<DayRecord>& days, const LocaleFacts& locale) {
  const auto money = [&locale](Currency amount) {
    return formatPattern(amount, Pattern::Money, locale);
  };
  return jsonArray(days, [&](const DayRecord& d) {
    return JsonObject{}
        .number("day", d.Day)
        .text("weather", weatherTexts(d.Weather).picture)
        .text("weatherName", weatherTexts(d.Weather).name)
        .number("temperature", d.Temperature)
        .number("made", d.CupsMade)
        .number("sold", d.CupsSold)
        .number("snacks", d.SnacksSold)
        .text("takings", money(d.Takings))
        .text("costs", money(d.Costs))
        .text("cash", money(d.Cash))
        .number("cashCents", static_cast<double>(std::llround(d.Cash.toDouble() * 100)))
        .number("score", d.Score)
        .text("notice", d.Notice)
        .str();
  });
}

std::optional<HighScoreTable> recordsTable(std::string_view bytes) {
  if (bytes.size() < kHighScoreFileSize) return std::nullopt;
  const std::string_view head = bytes.substr(0, kHighScoreFileSize);
  HighScoreTable table = tableFromRecords(head);
  if (highScoreRecords(table) != head) return std::nullopt;
  for (const HighScoreEntry& entry : table)
    if (holdsControl(entry.Name)) return std::nullopt;
  if (RepairHighScores(table)) return std::nullopt;
  return table;
}

}  // namespace vendoria::web
