// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/high_score_load.h"

#include "core/model/high_score_file.h"
#include "core/windows/form1.h"

namespace vendoria {

void loadHighScoreTable(Form1& form) {
  if (LoadHighScores(form.session.HighScores, form.session.HighScoreFile)) return;
  // Marking the file unreadable makes insertIntoStoredTable and reloadHighScoreTable leave it
  // alone before the player is told.
  form.session.HighScoreFileUnreadable = true;
  form.platform.showMessage(kHighScoresUnreadable, MessageStyle::Plain);
}

}  // namespace vendoria
