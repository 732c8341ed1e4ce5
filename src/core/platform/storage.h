// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "core/model/high_scores.h"

namespace vendoria {

// What the game keeps between runs, as each platform keeps it: the per-user settings (names in
// core/model/stored_names.h) and the high-score table. The desktop keeps the settings with
// QSettings and the table in a file, the driver the settings in memory and the table in a file;
// a browser keeps both in its own storage, the table as its 250 bytes (highScoreRecords and
// tableFromRecords in high_score_file.h turn one into the other).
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
};

}  // namespace vendoria
