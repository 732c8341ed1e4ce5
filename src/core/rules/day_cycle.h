// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vendoria {
class Form1;

// The next-day command (Command1, or the key g): the day, resignations, a private event
// offer, market news and the score, always all five and in this order.
void nextDay(Form1& form);
// The score of the day in the caption, and the end of the period.
void HighScoRe(Form1& form);

}  // namespace vendoria
