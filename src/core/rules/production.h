// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vendoria {
struct Stand;

// One batch of 10 cups by a click of "+".
void produceBatch(Stand& stand);
// Held production: one batch per tick; false when a refusal ends the hold and the tick.
bool heldProduction(Stand& stand);
// The maximum-production figure, the last step of every tick.
void refreshMaxProduction(Stand& stand);
// A click on the cups figure: make cups up to the maximum figure.
void produceUpToMaximum(Stand& stand);

}  // namespace vendoria
