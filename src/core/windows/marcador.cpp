// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/windows/marcador.h"

#include "core/model/high_score_file.h"
#include "core/model/high_scores.h"

namespace vendoria {

MarcaDor::MarcaDor(Session& session, Platform& platform)
    : Dialog("MarcaDor", "High Score"), session_(session), platform_(platform) {
  addArray(Label1);
  add(Text1, Command1);
  Command1.onClick = [this] { ok(); };
}

void MarcaDor::load() {
  setFocus(Text1);
}

void MarcaDor::ok() {
  InsertHighScore(session_.HighScores, Text1.text(), session_.Score);
  // The entry stays in the table for this run even when the file cannot take it; the player
  // must hear that it will be gone next time.
  if (session_.HighScoreFileUnreadable ||
      !SaveHighScores(session_.HighScores, session_.HighScoreFile))
    platform_.showMessage(kSaveFailed, MessageStyle::Exclamation);
  close();
}

}  // namespace vendoria
