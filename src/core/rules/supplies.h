// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/model/stand_state.h"

namespace vendoria {
class Form1;

// One portion by the supply's "Adq." button.
void buyPortion(Form1& form, Supply supply);
// One bulk lot by a click on the stock figure of supply number `index`; snacks (4) and other
// numbers do nothing.
void buyBulkLot(Form1& form, int index);
// Press and release on the supply's picture.
void pressSupplyPicture(Form1& form, Supply supply);
void releaseSupplyPicture(Form1& form, Supply supply);
// The held purchases of one timer tick; false when a refusal ends the tick.
bool heldPurchases(Form1& form);

}  // namespace vendoria
