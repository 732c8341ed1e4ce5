// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/model/period_history.h"

namespace vendoria {
class Form1;

// One day of trade: the weather and demand, then the settlement and the report. Returns the
// day's figures for the history.
DayRecord ProcessaTemPo(Form1& form);

}  // namespace vendoria
