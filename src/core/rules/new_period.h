// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vendoria {
class Form1;

// The high-score button: the high-score table while a period runs, a new period once the
// period is over.
void scoreboardOrNewPeriod(Form1& form);

// The setup dialog again, modal, with the timer stopped meanwhile; then a new game.
void StartNewPeriod(Form1& form);

}  // namespace vendoria
