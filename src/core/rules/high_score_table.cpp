// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/high_score_table.h"

#include <algorithm>

#include "core/windows/stand.h"

namespace vendoria {
namespace {

enum class Stored { Yes, No, AlreadyThere };

// The table's hold for one read-insert-write. While another program holds it (one stopped or
// on a slow disk), the player is asked again and again, so that the window keeps answering and
// the table is never written under the holder; Busy once the player gives up.
Claim holdTable(Platform& platform, const std::string& place) {
  while (true) {
    Claim claim = platform.claimHighScores(place);
    if (claim.state != ClaimState::Busy) return claim;
    if (platform.showMessage(kHighScoresBusy, MessageStyle::RetryCancelExclamation) !=
        Answer::Retry)
      return claim;
  }
}

// One read-insert-write of the table, held against other programs for its length, so that a
// record another program has just stored is never written over. `once`: nothing is inserted
// when an equal entry is already there.
Stored insertIntoStoredTable(Platform& platform, Session& session, const std::string& name,
                             std::int32_t score, bool once) {
  if (session.HighScoreFileUnreadable || session.HighScoreFile.empty()) return Stored::No;
  const Claim claim = holdTable(platform, session.HighScoreFile);
  if (claim.state == ClaimState::Busy) return Stored::No;
  HighScoreTable table = session.HighScores;
  if (!platform.loadHighScores(table, session.HighScoreFile)) {
    session.HighScoreFileUnreadable = true;
    return Stored::No;
  }
  session.HighScores = table;
  const HighScoreEntry entry{entryName(name), score};
  if (once && std::any_of(table.begin(), table.end(), [&](const HighScoreEntry& e) {
        return e.Name == entry.Name && e.Score == entry.Score;
      }))
    return Stored::AlreadyThere;
  InsertHighScore(table, name, score);
  if (!platform.saveHighScores(table, session.HighScoreFile)) return Stored::No;
  session.HighScores = table;
  return Stored::Yes;
}

}  // namespace

void loadHighScoreTable(Stand& stand) {
  Session& session = stand.session;
  if (stand.platform.loadHighScores(session.HighScores, session.HighScoreFile)) return;
  session.HighScoreFileUnreadable = true;
  stand.platform.showMessage(kHighScoresUnreadable, MessageStyle::Plain);
}

void reloadHighScoreTable(Platform& platform, Session& session) {
  if (session.HighScoreFileUnreadable || session.HighScoreFile.empty()) return;
  // Held, because a table that needs a repair is written back; while another program writes
  // it, the table read earlier stands (a record is inserted under the hold in any case).
  const Claim claim = platform.claimHighScores(session.HighScoreFile);
  if (claim.state == ClaimState::Busy) return;
  HighScoreTable table = session.HighScores;
  if (platform.loadHighScores(table, session.HighScoreFile))
    session.HighScores = table;
  else
    session.HighScoreFileUnreadable = true;
}

void enterHighScore(Stand& stand, const std::string& name) {
  Session& session = stand.session;
  if (insertIntoStoredTable(stand.platform, session, name, session.Score, false) == Stored::Yes)
    return;
  InsertHighScore(session.HighScores, name, session.Score);
  stand.platform.showMessage(kHighScoresNotSaved, MessageStyle::Exclamation);
}

bool enterConfirmedHighScore(Platform& platform, Session& session, const std::string& name,
                             std::int32_t score) {
  return insertIntoStoredTable(platform, session, name, score, true) != Stored::No;
}

}  // namespace vendoria
