// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

namespace vendoria {

// An exclusive advisory lock (flock) on `file`, made empty when missing, held until destroyed.
// Only programs that ask for the same lock are kept apart; a program killed lets go at once.
class FileLock {
 public:
  enum class State {
    Held,
    Busy,         // another holder has it
    Unavailable,  // the file cannot be made or opened (a read-only folder, say)
  };

  // With `waitMilliseconds`, a busy lock is asked for again until then; the wait is bounded so
  // that a holder that never lets go (a stopped program) cannot freeze the caller.
  explicit FileLock(const std::filesystem::path& file, int waitMilliseconds = 0);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  State state() const { return state_; }

 private:
  int fd_ = -1;
  State state_ = State::Unavailable;
};

}  // namespace vendoria
