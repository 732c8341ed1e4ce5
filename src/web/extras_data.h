// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "core/model/locale_facts.h"
#include "core/model/period_history.h"

namespace vendoria::web {

// What the page's extras read of the core beyond the windows: the history's look and the
// period's days it shows.

// The history's look (core/windows/history_look.h): {columns: [{title, number}], weatherColumn,
// noticeColumn, tableName, empty, dayAxis, charts: {money, cups: {title, leftAxis, rightAxis,
// series: [{name, colour}]}}}, colours as CSS.
std::string historyLookJson();

// [{day, weather (the picture's name), weatherName, cells (the table's row, as the core writes
//   it), made, sold, cashCents, score, notice, tick (a labelled day on the charts' day axes)}]
std::string historyJson(const std::vector<DayRecord>& days, const LocaleFacts& locale);

}  // namespace vendoria::web
