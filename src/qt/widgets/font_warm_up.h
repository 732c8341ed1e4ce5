// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <thread>

namespace vendoria {

// The system's font configuration, read by the first text measured, is most of what the
// game's start costs beyond an empty window. This reads it on a thread of its own while the
// application connects to the display. The thread must be joined before the first text is
// measured: a second reader at the same time would read it all again. Without fontconfig in
// the process the thread does nothing.
std::thread warmUpFonts();

}  // namespace vendoria
