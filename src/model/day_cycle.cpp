/*
 * Gives nextDay and HighScoRe bodies that leave the main window unchanged.
 */
#include "model/day_cycle.h"

#include "ui/main/form1.h"

namespace vendoria {

void nextDay(Form1&) {}
void HighScoRe(Form1&) {}

}  // namespace vendoria
