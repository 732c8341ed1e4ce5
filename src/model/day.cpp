/*
 * Gives ProcessaTemPo a body that leaves the main window unchanged.
 */
#include "model/day.h"

#include "ui/main/form1.h"

namespace vendoria {

void ProcessaTemPo(Form1&) {}

}  // namespace vendoria
