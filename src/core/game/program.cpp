// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/program.h"

#include "core/game/form1_events.h"
#include "core/rules/sound.h"
#include "core/windows/form3.h"

namespace vendoria {

Program::Program(Platform& platform, RandomSource& random, LocaleFacts locale)
    : platform_(platform), random_(random), locale_(std::move(locale)) {}

void Program::start() {
  loadSoundSetting(session, platform_);
  Form3 setup(session.Settings, platform_, [this] { showMainWindow(); });
  platform_.showModal(setup);
}

void Program::showMainWindow() {
  if (form1_) return;  // already showing: nothing to do
  form1_ = std::make_unique<Form1>(session, platform_, random_, locale_);
  connectForm1(*form1_);
  form1_->load();
  if (onMainWindowLoaded) onMainWindowLoaded(*form1_);
}

}  // namespace vendoria
