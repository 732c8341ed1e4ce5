// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vendoria {

// Runs one step of a sequence whose steps are each attempted on their own: a step that fails
// is skipped in silence and the caller goes on with the next.
template <typename Step>
void attempt(Step&& step) {
  try {
    step();
  } catch (...) {
  }
}

}  // namespace vendoria
