// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/new_period.h"

#include "core/rules/new_game.h"
#include "core/windows/form1_displays.h"
#include "core/windows/form2.h"
#include "core/windows/form3.h"

namespace vendoria {

void scoreboardOrNewPeriod(Stand& stand) {
  if (!periodOver(stand)) {
    Form2 table(stand.session, stand.locale);
    stand.platform.showModal(table);
    return;
  }
  StartNewPeriod(stand);
}

void StartNewPeriod(Stand& stand) {
  pauseDays(stand);
  {
    // The main window is already showing, so the dialog's request to show it changes nothing.
    Form3 setup(stand.session.Settings, stand.platform, [] {});
    stand.platform.showModal(setup);
  }
  showDay(stand, 0);
  CaRReGa(stand);
  showPeriodOpen(stand);
  resumeDays(stand);
}

}  // namespace vendoria
