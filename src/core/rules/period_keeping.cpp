// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/period_keeping.h"

#include "core/platform/attempt.h"
#include "core/windows/form1_displays.h"

namespace vendoria {

void keepRunningPeriod(Stand& stand) {
  if (periodOver(stand)) return discardKeptPeriod(stand);
  const Session& session = stand.session;
  KeptPeriod period;
  period.State = stand.State;
  period.Settings = session.Settings;
  period.Score = session.Score;
  period.Days = session.History.days();
  period.Displays = displaysShown(stand);
  period.NextSeed = stand.random.countedSeed();
  // A period that cannot be kept costs only the continuing: the game goes on unchanged.
  attempt(stand.platform, [&] {
    stand.platform.keepPeriod(keptPeriodPlace(session.HighScoreFile), keptPeriodText(period));
  });
}

void discardKeptPeriod(Stand& stand) {
  attempt(stand.platform,
          [&] { stand.platform.discardKeptPeriod(keptPeriodPlace(stand.session.HighScoreFile)); });
}

void resumeKeptPeriod(Stand& stand, const KeptPeriod& period) {
  stand.State = period.State;
  // No button is held down across a restart; its release was never heard.
  for (const Supply supply : {Supply::Sugar, Supply::Lemon, Supply::Water, Supply::Snacks})
    holdOf(stand.State, supply) = 0;
  stand.State.HoldProduce = 0;
  Session& session = stand.session;
  session.Settings = period.Settings;
  session.Score = period.Score;
  session.History.clear();
  for (const DayRecord& day : period.Days) session.History.add(day);
  showDisplays(stand, period.Displays);
  if (period.NextSeed && stand.random.countedSeed()) stand.random.countFrom(*period.NextSeed);
}

}  // namespace vendoria
