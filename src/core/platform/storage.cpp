// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/platform/storage.h"

#include <filesystem>
#include <fstream>

#include "core/model/file_lock.h"
#include "core/model/file_update.h"
#include "core/model/high_score_file.h"
#include "core/model/stored_names.h"
#include "core/platform/kept_period.h"

namespace vendoria {
namespace fs = std::filesystem;
namespace {

// Long enough for another program's read-insert-write of the table on a slow disk, and short
// enough to be no pause for the player; a holder that takes longer is waited for by asking.
constexpr int kTableWaitMilliseconds = 250;

struct FileClaim : StorageClaim {
  FileClaim(const std::string& place, int waitMilliseconds)
      : lock(place + StoredNames::LockEnding, waitMilliseconds) {}
  FileLock lock;
};

Claim claimFile(const std::string& place, int waitMilliseconds) {
  auto claim = std::make_unique<FileClaim>(place, waitMilliseconds);
  switch (claim->lock.state()) {
    case FileLock::State::Held:
      return {ClaimState::Held, std::move(claim)};
    case FileLock::State::Busy:
      return {ClaimState::Busy, nullptr};
    case FileLock::State::Unavailable:
      break;
  }
  return {ClaimState::Unavailable, nullptr};
}

}  // namespace

bool Storage::loadHighScores(HighScoreTable& table, const std::string& place) {
  return LoadHighScores(table, place);
}

bool Storage::saveHighScores(const HighScoreTable& table, const std::string& place) {
  return SaveHighScores(table, place);
}

Claim Storage::claimHighScores(const std::string& place) {
  if (place.empty()) return {};
  return claimFile(place, kTableWaitMilliseconds);
}

std::optional<std::string> Storage::readKeptPeriod(const std::string& place) {
  std::error_code ec;
  const auto status = fs::symlink_status(place, ec);
  if (place.empty() || status.type() == fs::file_type::not_found) return std::nullopt;
  // Only a regular file is opened: a pipe of that name must not hang the start.
  if (ec || !fs::is_regular_file(fs::status(place, ec))) return std::string();
  std::ifstream in(place, std::ios::binary);
  std::string text(kMostKeptPeriodBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad() || !in.eof()) return std::string();  // unreadable, or longer than any period
  text.resize(static_cast<std::size_t>(in.gcount()));
  // Emptied in place of a removal the folder refused (see discardKeptPeriod).
  if (text.empty()) return std::nullopt;
  return text;
}

bool Storage::keepPeriod(const std::string& place, const std::string& text) {
  if (place.empty()) return false;
  return replaceFile(place, text) || overwriteFile(place, text);
}

void Storage::discardKeptPeriod(const std::string& place) {
  std::error_code ec;
  if (place.empty() || fs::remove(place, ec) || !fs::exists(fs::symlink_status(place, ec))) return;
  // A folder that refuses the removal: what was kept is no longer a period to offer.
  overwriteFile(place, {});
}

bool Storage::setAsideKeptPeriod(const std::string& place) {
  std::error_code ec;
  if (!place.empty()) fs::rename(place, place + StoredNames::SetAsideEnding, ec);
  return !ec;
}

Claim Storage::claimKeptPeriod(const std::string& place) {
  if (place.empty()) return Claim::held();
  return claimFile(place, 0);
}

}  // namespace vendoria
