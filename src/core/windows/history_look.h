// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/model/locale_facts.h"
#include "core/model/period_history.h"

namespace vendoria {

// The period's history as every front end shows it (the desktop's history module, the page's
// panel): its table's columns, its two charts with their series, the day-tick rule, the weather's
// words and pictures. Its window's title is the history action's text (form1_actions.h).

struct HistoryColumn {
  const char* title;
  bool number;  // right-aligned; text columns read from the left
};

// The table's columns, in order; historyCells() fills one row.
inline constexpr std::array<HistoryColumn, 11> kHistoryColumns{{
    {"Dia", true},
    {"Tempo", false},
    {"Temp. máx.", true},
    {"Copos feitos", true},
    {"Vendidos", true},
    {"Sg vend.", true},
    {"Vendas", true},
    {"Custos", true},
    {"Em caixa", true},
    {"Placar", true},
    {"Notícia do dia", false},
}};
inline constexpr std::size_t kHistoryWeatherColumn = 1;
inline constexpr std::size_t kHistoryNoticeColumn = 10;

struct HistorySeries {
  const char* name;
  std::uint32_t rgb;  // 0xRRGGBB
};

struct HistoryChart {
  const char* title;
  const char* leftAxis;
  const char* rightAxis;  // empty for a chart with one value axis
  std::array<HistorySeries, 2> series;
};

// Cash (left axis) and score (right axis) by day as lines.
inline constexpr HistoryChart kMoneyChart{
    "Caixa e placar por dia", "$", "Placar", {{{"Em caixa ($)", 0x1f5fbf}, {"Placar", 0xc0392b}}}};
// Cups made and sold by day as bars, each day's weather picture under its bars.
inline constexpr HistoryChart kCupsChart{
    "Copos feitos e vendidos por dia",
    "Copos",
    "",
    {{{"Copos feitos", 0xffdc3c}, {"Copos vendidos", 0x3ca03c}}}};
inline constexpr const char* kHistoryDayAxis = "Dia";
inline constexpr const char* kHistoryTableName = "Dias do período";
inline constexpr const char* kHistoryEmpty = "Ainda não há dias jogados.";
// The desktop shows the charts and the table on two tabs ('&' marks the access key).
inline constexpr const char* kHistoryChartsTab = "&Gráficos";
inline constexpr const char* kHistoryDaysTab = "&Dias";

// Days between two labelled ticks of a chart's day axis for `days` days: every day for a short
// history, every 5 or 10 once a label for each day would crowd.
int dayTickInterval(int days);
bool labelledDay(int day, int interval);

// A day's weather: its name, and the main window's own picture of it ("sun", "cloudy", "fog",
// "storm": pictures/NAME.svg).
struct WeatherLook {
  const char* picture;
  const char* name;
};
WeatherLook weatherLook(DayWeather weather);

// A day's row as the table shows it, in kHistoryColumns' order: numbers and money in `locale`,
// the notice strip's lines on one line (the whole notice is the cell's tooltip).
std::array<std::string, kHistoryColumns.size()> historyCells(const DayRecord& day,
                                                             const LocaleFacts& locale);

}  // namespace vendoria
