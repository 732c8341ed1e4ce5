/*
 * Gives five functions of the main window empty bodies; heldPurchases returns true.
 */
#include "model/supplies.h"

#include "ui/main/form1.h"

namespace vendoria {

void buyPortion(Form1&, Supply) {}
void buyBulkLot(Form1&, int) {}
void pressSupplyPicture(Form1&, Supply) {}
void releaseSupplyPicture(Form1&, Supply) {}
bool heldPurchases(Form1&) { return true; }

}  // namespace vendoria
