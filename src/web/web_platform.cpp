// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_platform.h"

#include "core/model/high_score_file.h"
#include "core/model/stored_names.h"
#include "core/platform/kept_period.h"
#include "web/base64.h"
#include "web/layout_json.h"
#include "web/page_calls.h"

namespace vendoria::web {
namespace {

std::string storedKey(const std::string& place) {
  return std::string(StoredNames::Organisation) + "/" + StoredNames::Application + "/" + place;
}

}  // namespace

int WebPlatform::showMessage(const std::string& text, int style, const std::string& title) {
  const BoxStyle look = decodeBoxStyle(style);
  if (ended_) return look.dismiss;
  const int id = ++lastBox_;
  ++openBoxes_;
  web::showBox(id, text, style, title.empty() ? appFacts().title : title, boxStyleJson(look));
  runUntil([this, id] { return answers_.count(id) > 0; });
  --openBoxes_;
  removeBox(id);
  const auto found = answers_.find(id);
  const int answer = found == answers_.end() ? look.dismiss : found->second;
  answers_.erase(id);
  activateMainWindow();
  return answer;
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
  writeStored(application + "/" + section + "/" + key, value);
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
  if (place.empty()) return false;
  return writeStored(storedKey(place), toBase64(highScoreRecords(table)));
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
  if (place.empty()) return false;
  if (keptText_ == text) return true;
  if (!writeStored(storedKey(place), text)) return false;
  keptText_ = text;
  return true;
}

void WebPlatform::discardKeptPeriod(const std::string& place) {
  if (place.empty()) return;
  keptText_.reset();
  removeStored(storedKey(place));
}

bool WebPlatform::setAsideKeptPeriod(const std::string& place) {
  if (place.empty()) return true;
  keptText_.reset();
  bool found = false;
  const std::string text = readStored(storedKey(place), found);
  const bool copied = found && writeStored(storedKey(place + StoredNames::SetAsideEnding), text);
  removeStored(storedKey(place));
  return copied;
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
  if (ended_) return;
  ended_ = true;
  runTimer(false);
  showEndPage();
}

void WebPlatform::stepSkipped(const std::string& why) {
  reportSkippedStep(why);
}

// A table brought from elsewhere replaces the stored one only when it is one the game would
// keep (core/model/high_score_file.h: keptTableFromBytes).
void WebPlatform::importTable(const std::string& base64) {
  const std::optional<std::string> bytes = fromBase64(base64);
  const std::optional<HighScoreTable> table = bytes ? keptTableFromBytes(*bytes) : std::nullopt;
  if (!session_) return;
  if (!table) {
    showMessage(
        "Este arquivo não é uma tabela de recordes do Vendoria (Lemons.dat, 250 bytes).\n"
        "Nada foi mudado.",
        MessageStyle::Exclamation);
    return;
  }
  session_->HighScores = *table;
  saveHighScores(*table, session_->HighScoreFile);
}

}  // namespace vendoria::web
