// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/controls/control.h"

namespace vendoria {

// A repeating timer: while enabled, the view calls onTick every intervalMs.
class Timer : public Control {
 public:
  Timer(std::string name, int intervalMs) : Control(std::move(name)), intervalMs_(intervalMs) {}
  int intervalMs() const { return intervalMs_; }
  std::function<void()> onTick;

 private:
  int intervalMs_;
};

}  // namespace vendoria
