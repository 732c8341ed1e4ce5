// SPDX-License-Identifier: GPL-3.0-or-later

// Storage's defaults for the browser's program, in place of the core's, which keep the table and
// a running period in files. WebPlatform keeps everything in the browser's storage and overrides
// each of them; what is left here is what the core's do with an empty place (keep nothing), which
// is the one case WebPlatform hands on. So the page's program links no file, stream or locale code.

#include "core/platform/storage.h"

namespace vendoria {

bool Storage::loadHighScores(HighScoreTable& table, const std::string&) {
  RepairHighScores(table);
  return true;
}

bool Storage::saveHighScores(const HighScoreTable&, const std::string&) {
  return false;
}

Claim Storage::claimHighScores(const std::string&) {
  return {};
}

std::optional<std::string> Storage::readKeptPeriod(const std::string&) {
  return std::nullopt;
}

bool Storage::keepPeriod(const std::string&, const std::string&) {
  return false;
}

void Storage::discardKeptPeriod(const std::string&) {}

bool Storage::setAsideKeptPeriod(const std::string&) {
  return true;
}

Claim Storage::claimKeptPeriod(const std::string&) {
  return Claim::held();
}

}  // namespace vendoria
