// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/model/game_settings.h"
#include "core/platform/kept_period.h"
#include "core/windows/form1.h"

namespace vendoria {

// The program as a whole: the values that live for the whole run and the start-up order.
// The setup dialog comes first; its Ok creates and loads the main window. A period kept from
// an earlier run comes before it: continued, it takes the dialog's place.
class Program {
 public:
  Program(Platform& platform, RandomSource& random, LocaleFacts locale);

  void start();
  // Null until the setup dialog's first Ok.
  Form1* mainWindow() { return form1_.get(); }

  // The step after each of the player's moves, once the move has run to its end: the running
  // period is kept as it stands, for a front end that may be closed at any moment without a word
  // (a browser's page). Called once a move, from the front end's main loop only: never in the
  // middle of a day or under a dialog. A failure is skipped and reported.
  void afterPlayerMove();

  // The session ends (a log-out, a shutdown, the terminal closed): a name entry open now is
  // confirmed with the name it holds, so that its record is stored, and `betweenMoves` the
  // running period is kept as it stands. Under a box or dialog a move may be halfway through:
  // what was kept after the last move stands.
  void keepForSessionEnd(bool betweenMoves);

  Session session;
  // Heard once the main window exists and has loaded; the Qt side shows its view here.
  std::function<void(Form1&)> onMainWindowLoaded;

 private:
  // The kept period the player chose to continue; none (and none kept any more) otherwise.
  std::optional<KeptPeriod> keptPeriodToContinue();
  void showMainWindow(const KeptPeriod* kept);

  // A period ended by a run cut off before its record was surely stored: the record goes in
  // (its name asked for first when the player had not confirmed one), and the period goes.
  void finishEndedPeriod(const EndedPeriod& ended, const std::string& place);

  Platform& platform_;
  RandomSource& random_;
  LocaleFacts locale_;
  // The kept period's place is this run's for as long as it lives; none when another holds it.
  std::unique_ptr<StorageClaim> keptPeriodClaim_;
  std::unique_ptr<Form1> form1_;
};

}  // namespace vendoria
