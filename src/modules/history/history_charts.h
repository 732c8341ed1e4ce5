// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "core/model/period_history.h"

class QChart;

namespace vendoria {

// The charts of core/windows/history_look.h.
// The cash and the score by day as lines, each on an axis of its own.
void chartMoney(QChart& chart, const std::vector<DayRecord>& days);
// The cups made and sold by day as bars; the day axis labels the same ticks as chartMoney's.
void chartCups(QChart& chart, const std::vector<DayRecord>& days);

}  // namespace vendoria
