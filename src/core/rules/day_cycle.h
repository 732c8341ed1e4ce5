// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/model/period_history.h"

namespace vendoria {
struct Stand;

// Whether the day just scored ended the period, and whether its score earns a place in the
// high-score table. The game then opens the name entry and closes the period (core/game).
enum class DayEnd { PeriodGoesOn, PeriodOver, PeriodOverWithPlace };

// The next-day command ("Vá em frente...", or the key g): the day, resignations, a private event
// offer, market news and the score, always all five and in this order.
DayEnd nextDay(Stand& stand);
// The score of the day in the caption. A played `day` joins the period's history with the cash
// and score it ended with.
DayEnd HighScoRe(Stand& stand, const DayRecord* day = nullptr);

}  // namespace vendoria
