// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/model/period_history.h"

namespace vendoria {
struct Stand;

// One day of trade: the weather and demand, then the settlement and the report. Returns the
// day's figures for the history.
DayRecord ProcessaTemPo(Stand& stand);

}  // namespace vendoria
