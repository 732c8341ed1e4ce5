// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/high_scores.h"
#include "core/model/locale_facts.h"
#include "core/model/period_history.h"

namespace vendoria::web {

// What the page's extras read of the core beyond the windows: the period's days for the
// history chart, and whether a file's bytes are a high-score table.

// [{day, weather ("sun", "cloudy", "fog", "storm": the picture's name), weatherName,
//   temperature, made, sold, snacks, takings, costs, cash (texts in `locale`), cashCents,
//   score, notice}]
std::string historyJson(const std::vector<DayRecord>& days, const LocaleFacts& locale);

// The table a file's bytes hold when they are a high-score table as the game keeps it, read by
// the core's own reader: at least 250 bytes, of which the first 250 read back unchanged, with
// names of printable characters and every entry at or above the floor (a kept table is always
// repaired). None for anything else. Bytes past 250 are never read, as in the game's own file.
std::optional<HighScoreTable> recordsTable(std::string_view bytes);

}  // namespace vendoria::web
