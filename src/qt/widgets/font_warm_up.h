// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <future>
#include <thread>

namespace vendoria {

// The system's font configuration, read by the first text measured, and Qt's list of the
// system's fonts built from it are most of what the game's start costs beyond an empty window.
// This reads the configuration on a thread of its own while the application connects to the
// display, and builds the list there too once told that the application exists (Qt needs it).
// The list is guarded by Qt, so the window's thread need not wait for it: if it measures a
// text first, it builds the list itself or waits for the half-built one. The configuration is
// not: a second reader at the same time would read it all again. Without fontconfig in the
// process the thread does nothing.
class FontWarmUp {
 public:
  FontWarmUp();
  ~FontWarmUp();
  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;

  void applicationExists();
  // Call before the first text is measured.
  void awaitConfiguration();
  // Call before the application object goes.
  void join();

 private:
  std::promise<void> application_;
  bool applicationTold_ = false;
  std::future<void> configuration_;
  std::thread thread_;
};

}  // namespace vendoria
