// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vendoria {
class Form1;

// A batch of lemonade and what it takes; a day's capacity grows with the staff.
namespace Batch {
inline constexpr int Cups = 10;
inline constexpr double SugarKg = 0.25;
inline constexpr double LemonsKg = 0.8;
inline constexpr double WaterLitres = 1;
inline constexpr double BaseCapacity = 3000;
inline constexpr double CapacityPerEmployee = 5000;
}  // namespace Batch

// One batch of 10 cups by a click of "+".
void produceBatch(Form1& form);
// Held production: one batch per tick; false when a refusal ends the hold and the tick.
bool heldProduction(Form1& form);
// The maximum-production figure in Label2, the last step of every tick.
void refreshMaxProduction(Form1& form);
// A click on the cups figure: make cups up to the maximum figure.
void produceUpToMaximum(Form1& form);

}  // namespace vendoria
