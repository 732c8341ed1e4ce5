// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/model/high_scores.h"

namespace vendoria {

// A hold on something kept, let go when destroyed; a program that ends or is killed lets go of
// all of its holds.
class StorageClaim {
 public:
  virtual ~StorageClaim() = default;
};

// What asking for a hold found.
enum class ClaimState {
  Held,         // this program's until the hold goes
  Busy,         // another live program holds it
  Unavailable,  // nothing can be held there (a folder that takes no lock file): unguarded
};
struct Claim {
  ClaimState state = ClaimState::Unavailable;
  std::unique_ptr<StorageClaim> hold;  // while Held

  static Claim held() { return {ClaimState::Held, std::make_unique<StorageClaim>()}; }
};

// What the game keeps between runs, as each platform keeps it: the per-user settings (names in
// core/model/stored_names.h), the high-score table and a running period. The desktop keeps the
// settings with QSettings and the table in a file, the driver the settings in memory and the table
// in a file; a browser keeps both in its own storage, the table as its 250 bytes (highScoreRecords
// and tableFromRecords in high_score_file.h turn one into the other).
class Storage {
 public:
  virtual ~Storage() = default;

  virtual std::string readSetting(const std::string& application, const std::string& section,
                                  const std::string& key, const std::string& fallback) = 0;
  virtual void writeSetting(const std::string& application, const std::string& section,
                            const std::string& key, const std::string& value) = 0;

  // The table kept at `place` (the session's HighScoreFile, an absolute path where files are
  // used), with the answers of LoadHighScores and SaveHighScores; an empty place keeps
  // nothing. By default the file of that path.
  virtual bool loadHighScores(HighScoreTable& table, const std::string& place);
  virtual bool saveHighScores(const HighScoreTable& table, const std::string& place);
  // Holds the table at `place` for one read-insert-write, so that two programs sharing it never
  // write back a table the other has changed meanwhile. Waits a short while at most for another
  // holder, then answers Busy: the caller never writes the table then. Unavailable where
  // nothing can be held (a folder that takes no lock file, an empty place). By default an
  // advisory lock on the file of that path with the ending ".lock".
  virtual Claim claimHighScores(const std::string& place);

  // The running period kept at `place` (keptPeriodPlace in kept_period.h: the file beside the
  // table where files are used), as its text. Reading gives nothing when none is kept, and an
  // empty text when something is there that cannot be read. Keeping replaces the whole of it
  // at once, so that it is the old period or the new one and never a mix; discarding removes
  // it; setting it aside moves it to the same place with the ending ".bad", so that a period
  // that cannot be continued is not offered again and is not lost. An empty place keeps
  // nothing. Setting aside answers whether the period was moved (or an empty place). By default
  // the file of that path. Where no new file can be made beside it (a read-only folder, no free
  // inode) but the file itself is writable, it is written over, and emptied in place of its
  // removal: a period that ended is then never offered again. An empty file holds nothing.
  virtual std::optional<std::string> readKeptPeriod(const std::string& place);
  virtual bool keepPeriod(const std::string& place, const std::string& text);
  virtual void discardKeptPeriod(const std::string& place);
  virtual bool setAsideKeptPeriod(const std::string& place);
  // Makes the period kept at `place` this program's for the life of the claim, without
  // waiting: Busy while another live program holds it, whose period is then neither offered,
  // nor kept over, nor discarded here; Unavailable where no hold can be made, which the caller
  // treats as held elsewhere. An empty place is always held. By default an advisory lock on
  // the file of that path with the ending ".lock".
  virtual Claim claimKeptPeriod(const std::string& place);
};

}  // namespace vendoria
