// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/model/period_history.h"

namespace vendoria {
class Form1;

// The next-day command ("Vá em frente...", or the key g): the day, resignations, a private event
// offer, market news and the score, always all five and in this order.
void nextDay(Form1& form);
// The score of the day in the caption, and the end of the period. A played `day` joins the
// period's history with the cash and score it ended with, before the name entry may open.
void HighScoRe(Form1& form, const DayRecord* day = nullptr);

}  // namespace vendoria
