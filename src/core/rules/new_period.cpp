// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/new_period.h"

#include "core/rules/new_game.h"
#include "core/windows/form1.h"
#include "core/windows/form2.h"
#include "core/windows/form3.h"

namespace vendoria {

void scoreboardOrNewPeriod(Form1& form) {
  if (form.Command4.caption() != "Novo") {
    Form2 table(form.session, form.locale);
    form.platform.showModal(table);
    return;
  }
  StartNewPeriod(form);
}

void StartNewPeriod(Form1& form) {
  form.Timer1.setEnabled(false);
  {
    // The main window is already showing, so the dialog's request to show it changes nothing.
    Form3 setup(form.session.Settings, form.platform, [] {});
    form.platform.showModal(setup);
  }
  form.TiPo[16].setCaption("0");
  CaRReGa(form);
  form.Command4.setCaption("Placar");
  form.Timer1.setEnabled(true);
}

}  // namespace vendoria
