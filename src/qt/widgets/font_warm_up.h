// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <future>
#include <thread>

namespace vendoria {

// The system's font configuration, read by the first text measured, and Qt's list of the
// system's fonts built from it are most of what the game's start costs beyond an empty window.
// This reads the configuration on a thread of its own while the application connects to the
// display, and builds the list there too once `applicationExists` is set (Qt needs the
// application object for it; a broken promise leaves it to the first text). The thread must
// be joined before the first text is measured: a second reader at the same time would read the
// configuration again. Without fontconfig in the process the thread does nothing.
std::thread warmUpFonts(std::future<void> applicationExists);

}  // namespace vendoria
