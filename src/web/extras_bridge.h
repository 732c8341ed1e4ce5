// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vendoria {
class Program;
}

namespace vendoria::web {

// Tells the page's extras (extras/*.js, through VendoriaExtras.hear) what the windows' own
// mirroring does not carry: once the main window has loaded, which of its controls answer the
// mouse themselves (they keep their right click from the page's menu), the history's look and
// the name of the guide's page, and then and at every change the sound switch (the menu's check
// mark) and the period's days (the history's charts and table). Call once before
// program.start(), after setting the program's onMainWindowLoaded, which this keeps and calls
// first.
void attachExtras(Program& program);

}  // namespace vendoria::web
