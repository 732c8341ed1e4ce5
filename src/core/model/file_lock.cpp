// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/model/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace vendoria {

FileLock::FileLock(const std::filesystem::path& file, int waitMilliseconds) {
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  // A lock file left by someone else may be read-only to this player; a lock needs no writing.
  if (fd_ < 0) fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd_ < 0) return;
  constexpr auto kPause = std::chrono::milliseconds(5);
  int error = 0;
  for (int waited = 0;; waited += static_cast<int>(kPause.count())) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
      state_ = State::Held;
      return;
    }
    error = errno;
    if (error == EINTR) continue;
    if (error != EWOULDBLOCK || waited >= waitMilliseconds) break;
    std::this_thread::sleep_for(kPause);
  }
  state_ = error == EWOULDBLOCK ? State::Busy : State::Unavailable;
  ::close(fd_);
  fd_ = -1;
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace vendoria
