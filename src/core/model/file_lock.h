// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <filesystem>

namespace vendoria {

// Opens `file` to be locked, made empty (with `mode`, less the umask) when missing. A lock file
// may lie in a folder that others can write, so a link at its name is never followed and only a
// regular file is opened: never a pipe, a device or a folder, and an existing file only for
// reading (a lock needs no writing, and one left by someone else may be read-only to this
// player). The descriptor, closed on exec; -1 when no such file can be had.
int openLockFile(const std::filesystem::path& file, mode_t mode = 0666);

// An exclusive advisory lock (flock) on `file`, made empty when missing, held until destroyed.
// Only programs that ask for the same lock are kept apart; a program killed lets go at once.
class FileLock {
 public:
  enum class State {
    Held,
    Busy,         // another holder has it
    Unavailable,  // no regular file can be made or opened there (a read-only folder, a link)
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
