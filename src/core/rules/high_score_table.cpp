// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/high_score_table.h"

#include "core/windows/stand.h"

namespace vendoria {

void loadHighScoreTable(Stand& stand) {
  Session& session = stand.session;
  if (stand.platform.loadHighScores(session.HighScores, session.HighScoreFile)) return;
  session.HighScoreFileUnreadable = true;
  stand.platform.showMessage(kHighScoresUnreadable, MessageStyle::Plain);
}

void enterHighScore(Stand& stand, const std::string& name) {
  Session& session = stand.session;
  InsertHighScore(session.HighScores, name, session.Score);
  if (session.HighScoreFileUnreadable ||
      !stand.platform.saveHighScores(session.HighScores, session.HighScoreFile))
    stand.platform.showMessage(kHighScoresNotSaved, MessageStyle::Exclamation);
}

}  // namespace vendoria
