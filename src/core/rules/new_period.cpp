// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/new_period.h"

#include "core/rules/new_game.h"
#include "core/windows/form1_displays.h"

namespace vendoria {

// The day display goes to 0 before CaRReGa builds the new game; showing the period open comes
// last.
void StartNewPeriod(Stand& stand) {
  showDay(stand, 0);
  CaRReGa(stand);
  showPeriodOpen(stand);
}

}  // namespace vendoria
