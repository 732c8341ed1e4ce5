// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/platform/storage.h"

#include "core/model/high_score_file.h"

namespace vendoria {

bool Storage::loadHighScores(HighScoreTable& table, const std::string& place) {
  return LoadHighScores(table, place);
}

bool Storage::saveHighScores(const HighScoreTable& table, const std::string& place) {
  return SaveHighScores(table, place);
}

}  // namespace vendoria
