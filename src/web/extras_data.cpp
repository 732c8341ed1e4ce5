// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/extras_data.h"

#include <cmath>
#include <cstdio>

#include "core/windows/history_look.h"
#include "web/json_text.h"

namespace vendoria::web {
namespace {

// Keeps the low 24 bits and writes them as '#' and six lowercase hex digits; 0x1234 gives
// "#001234". Eight chars fit '#', six digits and the terminator.
std::string cssColour(std::uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xffffff));
  return text;
}

// A chart is its title, its two axis labels and its series, each series a name and a CSS colour.
std::string chartJson(const HistoryChart& chart) {
  return JsonObject{}
      .text("title", chart.title)
      .text("leftAxis", chart.leftAxis)
      .text("rightAxis", chart.rightAxis)
      .raw("series", jsonArray(chart.series,
                               [](const HistorySeries& series) {
                                 return JsonObject{}
                                     .text("name", series.name)
                                     .text("colour", cssColour(series.rgb))
                                     .str();
                               }))
      .str();
}

}  // namespace

// Gathers the history's fixed look in one object. It holds each column's title with whether it is
// a number, the indexes of the weather and notice columns, the table's texts and day axis, and the
// money and cups charts.
std::string historyLookJson() {
  return JsonObject{}
      .raw(
          "columns",
          jsonArray(
              kHistoryColumns,
              [](const HistoryColumn& column) {
                // "number" marks columns whose cells are numbers rather than text.
                return JsonObject{}.text("title", column.title).flag("number", column.number).str();
              }))
      .number("weatherColumn", kHistoryWeatherColumn)
      .number("noticeColumn", kHistoryNoticeColumn)
      .text("tableName", kHistoryTableName)
      .text("empty", kHistoryEmpty)
      .text("dayAxis", kHistoryDayAxis)
      .raw("charts", JsonObject{}
                         .raw("money", chartJson(kMoneyChart))
                         .raw("cups", chartJson(kCupsChart))
                         .str())
      .str();
}

std::string historyJson(const std::vector<DayRecord>& days, const LocaleFacts& locale) {
  // The day span counts both ends: days 3 to 12 give dayTickInterval(10). An empty history takes
  // interval 1 and yields an empty array.
  const int interval = days.empty() ? 1 : dayTickInterval(days.back().Day - days.front().Day + 1);
  return jsonArray(days, [&](const DayRecord& d) {
    // The weather's picture and name come from weatherLook, not from the record.
    const WeatherLook weather = weatherLook(d.Weather);
    // Each day's tick flag comes from labelledDay with the shared interval. Cash goes out as whole
    // cents rounded half away from zero: 12.345 gives 1234.5, which becomes 1235.
    return JsonObject{}
        .number("day", d.Day)
        .text("weather", weather.picture)
        .text("weatherName", weather.name)
        .raw("cells", jsonArray(historyCells(d, locale),
                                [](const std::string& cell) { return jsonString(cell); }))
        .number("made", d.CupsMade)
        .number("sold", d.CupsSold)
        .number("cashCents", static_cast<double>(std::llround(d.Cash.toDouble() * 100)))
        .number("score", d.Score)
        .text("notice", d.Notice)
        .flag("tick", labelledDay(d.Day, interval))
        .str();
  });
}

}  // namespace vendoria::web
