// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/period_windows.h"

#include "core/game/name_entry.h"
#include "core/rules/high_score_table.h"
#include "core/rules/new_period.h"
#include "core/rules/period_keeping.h"
#include "core/windows/form1_displays.h"
#include "core/windows/form2.h"
#include "core/windows/form3.h"

namespace vendoria {

void playNextDay(Stand& stand) {
  endDay(stand, nextDay(stand));
}

void endDay(Stand& stand, DayEnd end) {
  if (end != DayEnd::PeriodGoesOn) {
    if (end == DayEnd::PeriodOverWithPlace) {
      keepEndedPeriod(stand, std::nullopt);
      showNameEntry(stand.platform, stand.session, [&stand](const std::string& name) {
        keepEndedPeriod(stand, name);
        enterHighScore(stand, name);
      });
    }
    showPeriodOver(stand);
  }
  // A bankruptcy during the day has closed the period too: then nothing stays kept.
  keepRunningPeriod(stand);
}

void scoreboardOrNewPeriod(Stand& stand) {
  if (!periodOver(stand)) {
    // Records another program has stored meanwhile show too.
    reloadHighScoreTable(stand.platform, stand.session);
    Form2 table(stand.session, stand.locale);
    stand.platform.showModal(table);
    return;
  }
  discardKeptPeriod(stand);
  pauseDays(stand);
  {
    // The main window is already showing, so the dialog's request to show it changes nothing.
    Form3 setup(stand.session.Settings, stand.platform, [] {});
    stand.platform.showModal(setup);
  }
  StartNewPeriod(stand);
  resumeDays(stand);
}

}  // namespace vendoria
