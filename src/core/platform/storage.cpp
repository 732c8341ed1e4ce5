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

// Long enough for another program's read-insert-write of the table, even on a slow disk.
constexpr int kTableWaitMilliseconds = 2000;

struct FileClaim : StorageClaim {
  FileClaim(const std::string& place, int waitMilliseconds)
      : lock(place + StoredNames::LockEnding, waitMilliseconds) {}
  FileLock lock;
};

}  // namespace

bool Storage::loadHighScores(HighScoreTable& table, const std::string& place) {
  return LoadHighScores(table, place);
}

bool Storage::saveHighScores(const HighScoreTable& table, const std::string& place) {
  return SaveHighScores(table, place);
}

std::unique_ptr<StorageClaim> Storage::claimHighScores(const std::string& place) {
  if (place.empty()) return nullptr;
  auto claim = std::make_unique<FileClaim>(place, kTableWaitMilliseconds);
  if (claim->lock.state() != FileLock::State::Held) return nullptr;
  return claim;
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
  return text;
}

bool Storage::keepPeriod(const std::string& place, const std::string& text) {
  return !place.empty() && replaceFile(place, text);
}

void Storage::discardKeptPeriod(const std::string& place) {
  std::error_code ec;
  if (!place.empty()) fs::remove(place, ec);
}

bool Storage::setAsideKeptPeriod(const std::string& place) {
  std::error_code ec;
  if (!place.empty()) fs::rename(place, place + StoredNames::SetAsideEnding, ec);
  return !ec;
}

std::unique_ptr<StorageClaim> Storage::claimKeptPeriod(const std::string& place) {
  if (place.empty()) return std::make_unique<StorageClaim>();
  auto claim = std::make_unique<FileClaim>(place, 0);
  if (claim->lock.state() == FileLock::State::Busy) return nullptr;
  return claim;
}

}  // namespace vendoria
