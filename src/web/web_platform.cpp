// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_platform.h"

#include "core/model/high_score_file.h"
#include "core/model/stored_names.h"
#include "core/platform/kept_period.h"
#include "web/base64.h"
#include "web/page_calls.h"
#include "web/page_texts.h"

namespace vendoria::web {
namespace {

std::string storedKey(const std::string& place) {
  return StoredNames::keyPrefix() + place;
}

}  // namespace

WebPlatform::WebPlatform() {
  loop_.onMainLoopWait = [this] { tellStorageRefused(); };
  loop_.onImport = [this](const std::string& base64) { importTable(base64); };
  loop_.onExport = [this] { exportTable(); };
  loop_.onLeave = [this] { leave(); };
}

int WebPlatform::showMessage(const std::string& text, int style, const std::string& title) {
  return loop_.showBox(text, style, title.empty() ? appFacts().title : title);
}

void WebPlatform::showModal(Dialog& dialog) {
  loop_.showModal(dialog);
}

void WebPlatform::beep() {
  web::beep();
}

void WebPlatform::playSound(const std::string& name) {
  web::playSound(name);
}

std::string WebPlatform::readSetting(const std::string& application, const std::string& section,
                                     const std::string& key, const std::string& fallback) {
  bool found = false;
  std::string value = readStored(application + "/" + section + "/" + key, found);
  return found ? value : fallback;
}

void WebPlatform::writeSetting(const std::string& application, const std::string& section,
                               const std::string& key, const std::string& value) {
  if (!left_) store(application + "/" + section + "/" + key, value);
}

// As the desktop reads its file: missing is no table yet, a table that needs repair is repaired
// and stored again, and what cannot be read leaves the defaults without storing them.
bool WebPlatform::loadHighScores(HighScoreTable& table, const std::string& place) {
  if (place.empty()) return Storage::loadHighScores(table, place);
  bool found = false;
  const std::string text = readStored(storedKey(place), found);
  const std::optional<std::string> bytes = found ? fromBase64(text) : std::nullopt;
  if (found && !bytes) {
    table = HighScoreTable{};
    RepairHighScores(table);
    return false;
  }
  if (bytes) table = tableFromRecords(*bytes);
  if (RepairHighScores(table)) saveHighScores(table, place);
  return true;
}

bool WebPlatform::saveHighScores(const HighScoreTable& table, const std::string& place) {
  if (place.empty() || left_) return false;
  return store(storedKey(place), toBase64(highScoreRecords(table)));
}

// The kept period as its text under its own key (Tavrenko/Vendoria/Periodo.txt); one setItem
// replaces it whole, as the desktop's rename does.
std::optional<std::string> WebPlatform::readKeptPeriod(const std::string& place) {
  if (place.empty()) return std::nullopt;
  bool found = false;
  std::string text = readStored(storedKey(place), found);
  if (!found) return std::nullopt;
  if (text.size() > kMostKeptPeriodBytes) return std::string();
  return text;
}

bool WebPlatform::keepPeriod(const std::string& place, const std::string& text) {
  if (place.empty() || left_) return false;
  if (keptText_ == text) return true;
  if (!store(storedKey(place), text)) return false;
  keptText_ = text;
  return true;
}

void WebPlatform::discardKeptPeriod(const std::string& place) {
  if (place.empty() || left_) return;
  keptText_.reset();
  removeStored(storedKey(place));
}

bool WebPlatform::setAsideKeptPeriod(const std::string& place) {
  if (place.empty()) return true;
  if (left_) return false;
  keptText_.reset();
  bool found = false;
  const std::string text = readStored(storedKey(place), found);
  // As a rename that fails, a copy that fails leaves the period where it was.
  if (!found || !store(storedKey(place + StoredNames::SetAsideEnding), text)) return false;
  removeStored(storedKey(place));
  return true;
}

Claim WebPlatform::claimHighScores(const std::string&) {
  return Claim::held();
}

Claim WebPlatform::claimKeptPeriod(const std::string&) {
  return Claim::held();
}

OpenResult WebPlatform::openDocument(const std::string& target) {
  // 42 as the desktop's success; 31 when the browser would not open it (a blocked pop-up).
  return {web::openLink(target) ? 42 : 31, 0, {}};
}

ScreenTwips WebPlatform::screenTwips() {
  const int width = screenWidthPixels();
  const int height = screenHeightPixels();
  if (width <= 0 || height <= 0) return {};
  return {width * kTwipsPerPixel, height * kTwipsPerPixel};
}

void WebPlatform::endProgram() {
  if (loop_.ended()) return;
  loop_.end();
  runTimer(false);
  showEndPage();
}

void WebPlatform::leave() {
  if (loop_.ended()) return;
  // Kept as after a move; under a dialog or a box the period may be in the middle of a day:
  // what was kept after the last move stands.
  if (loop_.inMainLoop() && loop_.onPlayerMove) loop_.onPlayerMove();
  left_ = true;
  loop_.end();
  runTimer(false);
  showLeftPage();
}

void WebPlatform::stepSkipped(const std::string& why) {
  reportSkippedStep(why);
}

bool WebPlatform::store(const std::string& key, const std::string& value) {
  if (writeStored(key, value)) return true;
  storageRefused_ = true;
  // One word about it is enough: the core's own about a period not kept would be a second.
  if (session_) session_->PeriodNotKeptTold = true;
  return false;
}

void WebPlatform::checkStorage() {
  if (!storageWorks()) storageRefused_ = true;
  if (session_ && storageRefused_) session_->PeriodNotKeptTold = true;
  tellStorageRefused();
}

void WebPlatform::tellStorageRefused() {
  if (!storageRefused_ || storageTold_ || loop_.ended()) return;
  storageTold_ = true;
  showMessage(kStorageRefused, MessageStyle::Exclamation);
}

// A table brought from elsewhere replaces the stored one only when it is one the game would
// keep (core/model/high_score_file.h: keptTableFromBytes), and the player agrees.
void WebPlatform::importTable(const std::string& base64) {
  const std::optional<std::string> bytes = fromBase64(base64);
  const std::optional<HighScoreTable> table = bytes ? keptTableFromBytes(*bytes) : std::nullopt;
  if (!session_) return;
  if (!table) {
    showMessage(kNotARecordsFile, MessageStyle::Exclamation);
    return;
  }
  if (showMessage(kReplaceRecords, MessageStyle::YesNoQuestion) != Answer::Yes) return;
  if (!saveHighScores(*table, session_->HighScoreFile)) {
    showMessage(kRecordsNotImported, MessageStyle::Exclamation);
    return;
  }
  session_->HighScores = *table;
  // The stored table reads again from now on.
  session_->HighScoreFileUnreadable = false;
  showMessage(kRecordsImported, MessageStyle::Information);
}

// The stored table's bytes as the desktop's file, when they are a table's.
void WebPlatform::exportTable() {
  if (!session_) return;
  bool found = false;
  const std::string text = readStored(storedKey(session_->HighScoreFile), found);
  const std::optional<std::string> bytes = found ? fromBase64(text) : std::nullopt;
  if (!found) {
    showMessage(kNoRecordsStored, MessageStyle::Information);
  } else if (!bytes || bytes->size() != kHighScoreFileSize) {
    showMessage(kStoredRecordsUnreadable, MessageStyle::Exclamation);
  } else {
    download(StoredNames::HighScoreFile, toBase64(*bytes));
  }
}

}  // namespace vendoria::web
