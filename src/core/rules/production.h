// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vendoria {
class Form1;

// One batch of 10 cups by a click of "+".
void produceBatch(Form1& form);
// Held production: one batch per tick; false when a refusal ends the hold and the tick.
bool heldProduction(Form1& form);
// The maximum-production figure, the last step of every tick.
void refreshMaxProduction(Form1& form);
// A click on the cups figure: make cups up to the maximum figure.
void produceUpToMaximum(Form1& form);

}  // namespace vendoria
