// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/model/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace vendoria {

int openLockFile(const std::filesystem::path& file, mode_t mode) {
  constexpr int kFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW;
  // Twice at most: a file another program makes between the two opens is opened as it is.
  for (int attempt = 0; attempt < 2; ++attempt) {
    int fd = ::open(file.c_str(), O_RDONLY | kFlags);
    if (fd < 0 && errno == ENOENT) {
      // O_EXCL makes a new file or nothing: it never opens what is there, nor a link's target.
      fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | kFlags, mode);
      if (fd < 0 && errno == EEXIST) continue;
    }
    if (fd < 0) return -1;
    struct stat opened {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode)) return fd;
    ::close(fd);
    return -1;
  }
  return -1;
}

FileLock::FileLock(const std::filesystem::path& file, int waitMilliseconds) {
  fd_ = openLockFile(file);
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
