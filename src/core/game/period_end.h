// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/rules/day_cycle.h"
#include "core/windows/stand.h"

namespace vendoria {

// The next-day command played to its end: the day's rules, then, once the period is over,
// the name entry for a score that earns a place (its Ok enters and stores the table) and the
// closed period ("Novo").
void playNextDay(Stand& stand);
// The same end for a day already scored.
void endDay(Stand& stand, DayEnd end);

}  // namespace vendoria
