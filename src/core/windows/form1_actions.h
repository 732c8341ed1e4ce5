// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace vendoria {

// What the main window offers beyond its classic controls, one row an action: a front end
// derives its menu, its keyboard shortcuts and the shortcuts named in the tooltips from them.
struct WindowAction {
  std::string name;      // "hire"
  std::string text;      // the menu's entry
  std::string shortcut;  // in portable key notation: "F1", "Ctrl+E"
  // The control whose click the action stands for, so the rules answer exactly as to the
  // mouse; empty for the front end's own (the guide, the history, the sound switch).
  std::string control;
  bool separatorBefore = false;
};

// The names of the actions a front end answers itself.
inline constexpr const char* kGuideAction = "guide";
inline constexpr const char* kHistoryAction = "history";
inline constexpr const char* kSoundAction = "sound";

// What a screen reader calls the guide's page inside the window its action opens.
inline constexpr const char* kGuidePageName = "Guia do jogador";

// Shown for a moment when the sound switch changes, whoever turned it.
inline constexpr const char* kSoundOnSign = "Som ligado";
inline constexpr const char* kSoundOffSign = "Som desligado";

// Told when the history's module cannot be loaded.
inline constexpr const char* kHistoryMissing =
    "O histórico do período não está disponível: o módulo dos gráficos (vendoria-history) não "
    "foi encontrado nesta instalação.";

// In the menu's order.
std::vector<WindowAction> form1Actions();

}  // namespace vendoria
