// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/windows/form1.h"

namespace vendoria {

// Gives every event of the main window the rule that answers it: clicks, holds, keys, the
// timer, the load and the close button.
void connectForm1(Form1& form);

}  // namespace vendoria
