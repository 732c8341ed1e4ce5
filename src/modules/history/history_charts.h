// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "core/model/period_history.h"

class QChart;

namespace vendoria {

// Days between two labelled ticks of the day axes: every day for a short history, every 5 or
// 10 days once labels for each day would crowd (60, 90 and 120 days).
int dayTickInterval(int days);

// The cash and the score by day as lines, each on an axis of its own.
void chartMoney(QChart& chart, const std::vector<DayRecord>& days);
// The cups made and sold by day as bars; the day axis labels the same ticks as chartMoney's.
void chartCups(QChart& chart, const std::vector<DayRecord>& days);

}  // namespace vendoria
