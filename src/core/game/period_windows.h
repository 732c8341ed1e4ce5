// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/rules/day_cycle.h"
#include "core/windows/stand.h"

namespace vendoria {

// The steps that open a modal window over the main window in the course of a period. The rules
// never open one: they hold a stand, not windows.

// The next-day command played to its end: the day's rules, then, once the period is over,
// the name entry for a score that earns a place (its Ok enters and stores the table) and the
// closed period ("Novo").
void playNextDay(Stand& stand);
// The same end for a day already scored.
void endDay(Stand& stand, DayEnd end);

// The high-score button: the high-score table while a period runs; once it is over, the setup
// dialog again, modal, with the days stopped meanwhile, then a new game.
void scoreboardOrNewPeriod(Stand& stand);

}  // namespace vendoria
