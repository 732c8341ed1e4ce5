// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/model/file_update.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <memory>
#include <optional>
#include <string>

namespace vendoria {
namespace fs = std::filesystem;
namespace {

// The kept bytes go through one buffer of this size, however long the file.
constexpr std::size_t kBlock = 64 * 1024;

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  bool open() const { return fd_ >= 0; }
  // Closes now, so that a failing close is seen.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool writeAt(int fd, const char* data, std::size_t size, off_t at) {
  while (size > 0) {
    const ssize_t n = ::pwrite(fd, data, size, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
    at += n;
  }
  return true;
}

// Up to `size` bytes at `at`; fewer only at the end of the file, -1 on an error.
ssize_t readAt(int fd, char* data, std::size_t size, off_t at) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd, data + done, size - done, at + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

// Where data begins at or after `at`, and where the hole after it begins. A platform without
// holes answers as a file system that knows none (EINVAL): then the copy is a plain block copy.
#if defined(SEEK_DATA) && defined(SEEK_HOLE)
off_t seekData(int fd, off_t at) {
  return ::lseek(fd, at, SEEK_DATA);
}
off_t seekHole(int fd, off_t at) {
  return ::lseek(fd, at, SEEK_HOLE);
}
#else
off_t seekData(int, off_t) {
  errno = EINVAL;
  return -1;
}
off_t seekHole(int, off_t) {
  errno = EINVAL;
  return -1;
}
#endif

// Copies bytes [from, size) of `in` to the same places of `out`, which is already `size` bytes
// long and reads as zeros there. Holes and blocks of zeros are not written, so they stay holes.
bool copyTail(int in, int out, off_t from, off_t size) {
  const auto block = std::make_unique<char[]>(kBlock);
  for (off_t at = from; at < size;) {
    off_t data = seekData(in, at);
    off_t hole = -1;
    if (data < 0) {
      if (errno == ENXIO) return true;  // nothing but a hole up to the end
      if (errno != EINVAL) return false;
      data = at;  // a file system that knows no holes: all of it is data
    } else {
      hole = seekHole(in, data);
    }
    const off_t end = hole > data ? std::min(hole, size) : size;
    for (at = data; at < end;) {
      const auto want = static_cast<std::size_t>(std::min<off_t>(end - at, kBlock));
      const ssize_t got = readAt(in, block.get(), want, at);
      if (got < 0) return false;
      if (got == 0) return true;  // the file shrank meanwhile
      const char* const first = block.get();
      const bool zeros = std::all_of(first, first + got, [](char c) { return c == 0; });
      if (!zeros && !writeAt(out, first, static_cast<std::size_t>(got), at)) return false;
      at += got;
    }
  }
  return true;
}

std::string temporaryPrefix(const fs::path& target) {
  return "." + target.filename().string() + ".";
}

fs::path folderOf(const fs::path& target) {
  return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// The writer's process id of one of our temporary files, from its name ".NAME.PID.N".
std::optional<pid_t> writerOf(std::string_view name, std::string_view prefix) {
  if (name.substr(0, prefix.size()) != prefix) return std::nullopt;
  name.remove_prefix(prefix.size());
  const auto dot = name.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return std::nullopt;
  const auto attempt = name.substr(dot + 1);
  if (attempt.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  pid_t pid = 0;
  const auto result = std::from_chars(name.data(), name.data() + dot, pid);
  if (result.ec != std::errc() || result.ptr != name.data() + dot || pid <= 0) return std::nullopt;
  return pid;
}

// A write killed between creating its temporary file and renaming it leaves that file behind.
// Only files of our own pattern whose writer no longer runs are removed.
void removeAbandoned(const fs::path& target) {
  const std::string prefix = temporaryPrefix(target);
  std::error_code ec;
  fs::directory_iterator entries(folderOf(target), ec);
  for (; !ec && entries != fs::directory_iterator(); entries.increment(ec)) {
    const auto pid = writerOf(entries->path().filename().string(), prefix);
    if (!pid || *pid == ::getpid()) continue;
    if (::kill(*pid, 0) == 0 || errno != ESRCH) continue;
    std::error_code ignored;
    if (fs::is_regular_file(entries->symlink_status(ignored))) fs::remove(entries->path(), ignored);
  }
}

// Creates a new file beside `target` under a name of its own; the mode is narrowed by the
// process's umask as for any new file.
FileDescriptor createBeside(const fs::path& target, std::string& name) {
  const std::string stem = temporaryPrefix(target) + std::to_string(::getpid()) + ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = (folderOf(target) / (stem + std::to_string(attempt))).string();
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return FileDescriptor(fd);
  }
  return FileDescriptor(-1);
}

// So that the rename itself survives a power cut. A folder that cannot be flushed changes
// nothing: the file is already in place.
void flushFolder(const fs::path& target) {
  FileDescriptor folder(::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.open()) ::fsync(folder.get());
}

// The new content in a file of its own beside `target`, renamed over it. `old`: the file being
// replaced, or none; with `keepTail` its bytes past the head stay.
bool replaceWhole(const fs::path& target, std::string_view head, int old, const struct stat* was,
                  bool keepTail) {
  std::string temporary;
  FileDescriptor fd = createBeside(target, temporary);
  if (!fd.open()) return false;
  bool ok = true;
  if (old >= 0) {
    // Owner first: a change of owner clears the set-id bits that the mode then restores. A
    // new file that cannot take the old owner and group would hand the table to this player.
    ok = ::fchown(fd.get(), was->st_uid, was->st_gid) == 0 &&
         ::fchmod(fd.get(), was->st_mode & 07777) == 0;
    const auto length = static_cast<off_t>(head.size());
    if (ok && keepTail && was->st_size > length)
      ok =
          ::ftruncate(fd.get(), was->st_size) == 0 && copyTail(old, fd.get(), length, was->st_size);
  }
  ok = ok && writeAt(fd.get(), head.data(), head.size(), 0) && ::fsync(fd.get()) == 0;
  ok = fd.close() && ok;
  if (ok) ok = ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  flushFolder(target);
  return true;
}

// The file a write goes to: a link is followed to the file it names rather than replaced.
// Temporary files of killed writers are removed first. Empty when it cannot be learned.
std::optional<fs::path> writeTarget(const fs::path& file) {
  std::error_code ec;
  fs::path target = file;
  if (fs::is_symlink(file, ec)) {
    target = fs::canonical(file, ec);
    if (ec) return std::nullopt;
  }
  removeAbandoned(target);
  return target;
}

// The file being replaced, opened for writing too so that a read-only file stays as it is;
// closed (-1) when there is none. False when something else is there.
bool openOld(const FileDescriptor& old, struct stat& was) {
  if (old.open()) return ::fstat(old.get(), &was) == 0 && S_ISREG(was.st_mode);
  return errno == ENOENT;
}

int openForUpdate(const fs::path& target) {
  return ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
}

}  // namespace

bool updateFileHead(const fs::path& file, std::string_view head) {
  const auto target = writeTarget(file);
  if (!target) return false;
  FileDescriptor old(openForUpdate(*target));
  struct stat was {};
  if (!openOld(old, was)) return false;
  if (replaceWhole(*target, head, old.get(), &was, true)) return true;
  // The folder would not take a new file, or the new file not the old owner, but the file
  // itself is writable.
  return old.open() && writeAt(old.get(), head.data(), head.size(), 0) && ::fsync(old.get()) == 0;
}

bool replaceFile(const fs::path& file, std::string_view content) {
  const auto target = writeTarget(file);
  if (!target) return false;
  FileDescriptor old(openForUpdate(*target));
  struct stat was {};
  return openOld(old, was) && replaceWhole(*target, content, old.get(), &was, false);
}

bool overwriteFile(const fs::path& file, std::string_view content) {
  FileDescriptor fd(
      ::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
  struct stat st {};
  if (!fd.open() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return writeAt(fd.get(), content.data(), content.size(), 0) &&
         ::ftruncate(fd.get(), static_cast<off_t>(content.size())) == 0 && ::fsync(fd.get()) == 0 &&
         fd.close();
}

HeadTarget headTargetOf(const fs::path& file, std::size_t length) {
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0)
    return errno == ENOENT ? HeadTarget::Missing : HeadTarget::NotAFile;
  if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return HeadTarget::NotAFile;
  FileDescriptor fd(::open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!fd.open() || ::fstat(fd.get(), &st) != 0) return HeadTarget::ReadOnly;
  return st.st_size >= static_cast<off_t>(length) ? HeadTarget::Holds : HeadTarget::Short;
}

}  // namespace vendoria
