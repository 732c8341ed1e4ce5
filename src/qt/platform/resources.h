// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vendoria {

// Registers the pictures, pointers and sound clips embedded in the program. The Qt side is a
// static library, so nothing registers them by itself: call this once, after the application
// object exists and before the first picture or clip is looked up.
void initResources();

}  // namespace vendoria
