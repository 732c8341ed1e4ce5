/*
 * Gives three functions of the main window bodies that change nothing.
 */
#include "model/prices.h"

#include "ui/main/form1.h"

namespace vendoria {

void EvenToPrivaDo(Form1&) {}
void privateEventClick(Form1&) {}
void checkCupPrice(Form1&) {}

}  // namespace vendoria
