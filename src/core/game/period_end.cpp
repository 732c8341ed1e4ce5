// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/period_end.h"

#include "core/rules/high_score_table.h"
#include "core/windows/form1_displays.h"
#include "core/windows/marcador.h"

namespace vendoria {

void playNextDay(Stand& stand) {
  endDay(stand, nextDay(stand));
}

void endDay(Stand& stand, DayEnd end) {
  if (end == DayEnd::PeriodGoesOn) return;
  // Only an end that earns a place asks for a name. The closed period is shown after the modal
  // entry returns, on both kinds of end.
  if (end == DayEnd::PeriodOverWithPlace) {
    MarcaDor nameEntry([&stand](const std::string& name) { enterHighScore(stand, name); });
    stand.platform.showModal(nameEntry);
  }
  showPeriodOver(stand);
}

}  // namespace vendoria
