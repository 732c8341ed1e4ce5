/*
 * Gives four functions of the main window empty bodies; heldProduction returns true.
 */
#include "model/production.h"

#include "ui/main/form1.h"

namespace vendoria {

void produceBatch(Form1&) {}
bool heldProduction(Form1&) { return true; }
void refreshMaxProduction(Form1&) {}
void produceUpToMaximum(Form1&) {}

}  // namespace vendoria
