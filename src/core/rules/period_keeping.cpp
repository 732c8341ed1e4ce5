// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/period_keeping.h"

#include "core/platform/attempt.h"
#include "core/windows/form1_displays.h"

namespace vendoria {
namespace {

// Where this run keeps its period; none while another program holds the one kept there.
std::string placeOf(const Stand& stand) {
  const Session& session = stand.session;
  return session.KeptPeriodHeldElsewhere ? std::string() : keptPeriodPlace(session.HighScoreFile);
}

void keep(Stand& stand, const std::string& text) {
  const std::string place = placeOf(stand);
  if (place.empty()) return;
  bool kept = false;
  attempt(stand.platform, [&] { kept = stand.platform.keepPeriod(place, text); });
  // The game goes on unchanged; only the continuing is lost, and the player should know.
  if (kept || stand.session.PeriodNotKeptTold) return;
  stand.session.PeriodNotKeptTold = true;
  stand.platform.showMessage(kPeriodNotKept, MessageStyle::Exclamation);
}

}  // namespace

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
  keep(stand, keptPeriodText(period));
}

void discardKeptPeriod(Stand& stand) {
  const std::string place = placeOf(stand);
  if (!place.empty()) attempt(stand.platform, [&] { stand.platform.discardKeptPeriod(place); });
}

void keepEndedPeriod(Stand& stand, const std::optional<std::string>& name) {
  keep(stand, endedPeriodText({stand.session.Score, name}));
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
