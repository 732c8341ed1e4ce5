// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/model/game_settings.h"
#include "core/platform/platform.h"
#include "web/page_loop.h"

namespace vendoria::web {

// The browser's services as the game sees them: storage (settings, the high-score table and a
// running period in the browser's storage), links, sounds, the end. Its boxes and modal windows
// run in the page's event loop (page_loop.h), which it owns.
class WebPlatform : public Platform {
 public:
  WebPlatform();

  // The session whose table an imported table replaces.
  void useSession(Session& session) { session_ = &session; }

  int showMessage(const std::string& text, int style, const std::string& title = {}) override;
  void beep() override;
  void playSound(const std::string& name) override;
  std::string readSetting(const std::string& application, const std::string& section,
                          const std::string& key, const std::string& fallback) override;
  void writeSetting(const std::string& application, const std::string& section,
                    const std::string& key, const std::string& value) override;
  bool loadHighScores(HighScoreTable& table, const std::string& place) override;
  bool saveHighScores(const HighScoreTable& table, const std::string& place) override;
  std::optional<std::string> readKeptPeriod(const std::string& place) override;
  bool keepPeriod(const std::string& place, const std::string& text) override;
  void discardKeptPeriod(const std::string& place) override;
  bool setAsideKeptPeriod(const std::string& place) override;
  // One game per browser profile: the page holds its game's lock or lease (site/one_tab.js)
  // before the program starts, so the table and the kept period are this program's alone while
  // it runs.
  Claim claimHighScores(const std::string& place) override;
  Claim claimKeptPeriod(const std::string& place) override;
  OpenResult openDocument(const std::string& target) override;
  ScreenTwips screenTwips() override;
  void showModal(Dialog& dialog) override;
  void endProgram() override;
  void stepSkipped(const std::string& why) override;

  // Says at the start when the browser keeps nothing (its storage cannot be opened).
  void checkStorage();
  PageLoop& loop() { return loop_; }

 private:
  void importTable(const std::string& base64);
  void exportTable();
  // Every write to the browser's storage; a refused one is told to the player once a page load
  // (tellStorageRefused, at the next point where a box may open).
  bool store(const std::string& key, const std::string& value);
  void tellStorageRefused();
  // Another tab of the site takes the game over: the period is kept as it stands after the
  // last move, and the program stops without touching storage again.
  void leave();

  PageLoop loop_{*this};
  Session* session_ = nullptr;
  // The game went to another tab: what is stored is that tab's from now on.
  bool left_ = false;
  // A write was refused; whether the player has heard so.
  bool storageRefused_ = false;
  bool storageTold_ = false;
  // The period text this page last stored: a move that changed nothing of the period (a
  // pointer passing over a control, a key's release) writes nothing again.
  std::optional<std::string> keptText_;
};

}  // namespace vendoria::web
