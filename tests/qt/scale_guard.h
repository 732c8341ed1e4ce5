// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "qt/widgets/window_scale.h"

namespace vendoria {

// Draws the windows built meanwhile at `percent`; the size is the whole program's, so it is
// always put back.
class ScaleGuard {
 public:
  explicit ScaleGuard(int percent) { setWindowScale(percent); }
  ~ScaleGuard() { setWindowScale(100); }
  ScaleGuard(const ScaleGuard&) = delete;
  ScaleGuard& operator=(const ScaleGuard&) = delete;
};

}  // namespace vendoria
