// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/platform/platform.h"

namespace vendoria {

// The platform of tests and the scenario driver: records every call as a transcript line,
// answers message boxes from a queue and keeps settings in memory.
class ScriptedPlatform : public Platform {
 public:
  ScriptedPlatform() = default;

  int showMessage(const std::string& text, int style, const std::string& title = {}) override;
  void beep() override;
  void playSound(const std::string& name) override;
  std::string readSetting(const std::string& application, const std::string& section,
                          const std::string& key, const std::string& fallback) override;
  void writeSetting(const std::string& application, const std::string& section,
                    const std::string& key, const std::string& value) override;
  OpenResult openDocument(const std::string& target) override;
  ScreenTwips screenTwips() override { return screen; }
  void showModal(Dialog& dialog) override;
  void endProgram() override;
  void stepSkipped(const std::string& why) override;

  // With the queue empty a box gets its first button among OK, No and Cancel.
  void queueAnswer(int answer) { answers_.push_back(answer); }
  static int defaultAnswer(int style);
  static std::string settingKey(const std::string& application, const std::string& section,
                                const std::string& key);

  // Every transcript line so far; `onLine` also hears each one as it happens.
  std::vector<std::string> lines;
  std::function<void(const std::string&)> onLine;
  // Plays the player's part in a modal dialog; with none the dialog closes at once.
  std::function<void(Dialog&)> modalDriver;
  std::map<std::string, std::string> settings;
  ScreenTwips screen;
  OpenResult openResult;
  bool ended = false;

 private:
  void say(const std::string& line);
  std::deque<int> answers_;
};

}  // namespace vendoria
