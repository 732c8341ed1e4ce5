// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vendoria {
struct Stand;

// The high-score button: the high-score table while a period runs, a new period once the
// period is over.
void scoreboardOrNewPeriod(Stand& stand);

// The setup dialog again, modal, with the timer stopped meanwhile; then a new game.
void StartNewPeriod(Stand& stand);

}  // namespace vendoria
