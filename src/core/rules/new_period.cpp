// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/new_period.h"

#include "core/rules/new_game.h"
#include "core/windows/form1_displays.h"
#include "core/windows/form2.h"
#include "core/windows/form3.h"

namespace vendoria {

void scoreboardOrNewPeriod(Form1& form) {
  if (!periodOver(form)) {
    Form2 table(form.session, form.locale);
    form.platform.showModal(table);
    return;
  }
  StartNewPeriod(form);
}

void StartNewPeriod(Form1& form) {
  pauseDays(form);
  {
    // The main window is already showing, so the dialog's request to show it changes nothing.
    Form3 setup(form.session.Settings, form.platform, [] {});
    form.platform.showModal(setup);
  }
  showDay(form, 0);
  CaRReGa(form);
  showPeriodOpen(form);
  resumeDays(form);
}

}  // namespace vendoria
