// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/model/stand_state.h"

namespace vendoria {
struct Stand;

// One portion by the supply's "Adq." button.
void buyPortion(Stand& stand, Supply supply);
// One bulk lot by a click on the stock figure of supply number `index`; snacks (4) and other
// numbers do nothing.
void buyBulkLot(Stand& stand, int index);
// Press and release on the supply's picture.
void pressSupplyPicture(Stand& stand, Supply supply);
void releaseSupplyPicture(Stand& stand, Supply supply);
// The held purchases of one timer tick; false when a refusal ends the tick.
bool heldPurchases(Stand& stand);

}  // namespace vendoria
