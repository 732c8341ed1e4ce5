// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/windows/form1.h"

namespace vendoria {

// What the main window's load starts: a new game, or a kept period already shown in it.
enum class MainWindowStart { NewGame, KeptPeriod };

// Gives every event of the main window the rule that answers it: clicks, holds, keys, the
// timer, the load and the close button.
void connectForm1(Form1& form, MainWindowStart start = MainWindowStart::NewGame);

}  // namespace vendoria
