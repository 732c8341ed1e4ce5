// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/platform/platform.h"
#include "qt/platform/sound_clips.h"

class QDialog;
class QObject;
class QWidget;

namespace vendoria {

// Builds the Qt window that shows a core dialog; the window binds to the dialog's controls.
using DialogViewFactory = std::function<std::unique_ptr<QDialog>(Dialog&, QWidget* parent)>;

// The desktop as the real program sees it.
class QtPlatform : public Platform {
 public:
  QtPlatform();
  ~QtPlatform() override;

  int showMessage(const std::string& text, int style, const std::string& title = {}) override;
  void beep() override;
  void playSound(const std::string& name) override;
  std::string readSetting(const std::string& application, const std::string& section,
                          const std::string& key, const std::string& fallback) override;
  void writeSetting(const std::string& application, const std::string& section,
                    const std::string& key, const std::string& value) override;
  OpenResult openDocument(const std::string& target) override;
  ScreenTwips screenTwips() override;
  AppFacts appFacts() override { return {}; }
  void showModal(Dialog& dialog) override;
  void endProgram() override;
  // One line on standard error: the player is not told.
  void stepSkipped(const std::string& why) override;

  // The view shown for the dialog called `dialogName`. A dialog without one still loads and
  // then closes at once.
  void setDialogView(const std::string& dialogName, DialogViewFactory factory);
  // True once the program has ended: the views forward no input, tick or close after that.
  bool ended() const { return ended_; }
  const SoundClips& clips() const { return clips_; }
  // See SoundClips::finish.
  bool finishSound() { return clips_.finish(); }

 private:
  std::map<std::string, DialogViewFactory> views_;
  SoundClips clips_;
  // Receives the deferred exit of endProgram; dropping it drops that exit too.
  std::unique_ptr<QObject> exitReceiver_;
  bool ended_ = false;
};

}  // namespace vendoria
