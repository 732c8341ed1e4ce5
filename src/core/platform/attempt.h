// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <exception>

#include "core/platform/platform.h"

namespace vendoria {

// Runs one step of a sequence whose steps are each attempted on their own: a step that fails
// is skipped and the caller goes on with the next. The player is told nothing, but the skip is
// reported to the platform, so that a fault does not pass unseen.
template <typename Step>
void attempt(Platform& platform, Step&& step) {
  const auto report = [&platform](const char* why) {
    try {
      platform.stepSkipped(why);
    } catch (...) {
      // A report that fails must not undo the skip.
    }
  };
  try {
    step();
  } catch (const std::exception& e) {
    report(e.what());
  } catch (...) {
    report("unknown");
  }
}

}  // namespace vendoria
