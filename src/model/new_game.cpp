/*
 * Gives CaRReGa a body that leaves the main window unchanged.
 */
#include "model/new_game.h"

#include "ui/main/form1.h"

namespace vendoria {

void CaRReGa(Form1&) {}

}  // namespace vendoria
