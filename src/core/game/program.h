// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>

#include "core/model/game_settings.h"
#include "core/windows/form1.h"

namespace vendoria {

// The program as a whole: the values that live for the whole run and the start-up order.
// The setup dialog comes first; its Ok creates and loads the main window.
class Program {
 public:
  Program(Platform& platform, RandomSource& random, LocaleFacts locale);

  void start();
  // Null until the setup dialog's first Ok.
  Form1* mainWindow() { return form1_.get(); }

  Session session;
  // Heard once the main window exists and has loaded; the Qt side shows its view here.
  std::function<void(Form1&)> onMainWindowLoaded;

 private:
  void showMainWindow();

  Platform& platform_;
  RandomSource& random_;
  LocaleFacts locale_;
  std::unique_ptr<Form1> form1_;
};

}  // namespace vendoria
