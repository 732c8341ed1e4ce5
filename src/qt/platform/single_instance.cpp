// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/platform/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>
#include <utility>

#include "core/model/file_lock.h"

namespace vendoria {
namespace {

using namespace std::chrono_literals;

// A start that finds the lock held waits this long, at most, for the game holding it to answer.
constexpr auto kAnswerWait = 5s;
constexpr char kAnswer = 'k';

std::optional<sockaddr_un> socketAddress(const QByteArray& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
    return std::nullopt;
  std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
  return address;
}

// Takes the exclusive lock on `fd` if nobody holds it.
bool lockNow(int fd) {
  int locked = 0;
  while ((locked = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  return locked == 0;
}

// Whether `fd` is the file that `path` names now.
bool isAt(int fd, const char* path) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::lstat(path, &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

// Removes what games that could not end by themselves (killed ones) left in `folder`: each lock
// file that nobody holds and the socket beside it, under that lock, as a game removes its own.
void removeLeftovers(const QByteArray& folder) {
  std::error_code failed;
  for (std::filesystem::directory_iterator file(folder.toStdString(), failed), end;
       !failed && file != end; file.increment(failed)) {
    const std::filesystem::path lock = file->path();
    const std::string name = lock.filename().string();
    if (!name.starts_with("vendoria-") || !name.ends_with(".lock")) continue;
    const int fd = openLockFile(lock, 0600);
    if (fd < 0) continue;
    if (lockNow(fd) && isAt(fd, lock.c_str())) {
      const std::filesystem::path socket = std::filesystem::path(lock).replace_extension(".socket");
      struct stat found {};
      if (::lstat(socket.c_str(), &found) == 0 && S_ISSOCK(found.st_mode)) ::unlink(socket.c_str());
      ::unlink(lock.c_str());
    }
    ::close(fd);
  }
}

// Waits until `fd` is ready for `events` or `deadline` passes; what it is ready for, 0 then.
short awaitReady(int fd, short events, std::chrono::steady_clock::time_point deadline) {
  while (true) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd wait{fd, events, 0};
    const int ready = ::poll(&wait, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
    if (ready > 0) return wait.revents;
    if (ready == 0 || errno != EINTR) return 0;
  }
}

// Moves what is not a socket at the socket's name aside, to "<name>.bad" (".bad2" ... when
// that is taken): a folder or a file there would keep every later start from the game.
void moveAside(const QByteArray& path) {
  for (int n = 1; n < 10; ++n) {
    const QByteArray aside = path + ".bad" + (n > 1 ? QByteArray::number(n) : QByteArray());
    const int moved =
        ::renameat2(AT_FDCWD, path.constData(), AT_FDCWD, aside.constData(), RENAME_NOREPLACE);
    if (moved == 0 || errno != EEXIST) return;
  }
}

// Whether `path` is a folder of this user's, not a link, that no one else may enter. With
// `make`, it is made when missing, and closed to others when it is this user's.
bool isPrivateFolder(const QByteArray& path, bool make) {
  if (make) ::mkdir(path.constData(), 0700);
  const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat folder {};
  bool mine = ::fstat(fd, &folder) == 0 && folder.st_uid == ::geteuid();
  if (mine && make && (folder.st_mode & 0777) != 0700)
    mine = ::fchmod(fd, 0700) == 0;
  else if (mine)
    mine = (folder.st_mode & 0777) == 0700;
  ::close(fd);
  return mine;
}

}  // namespace

SingleInstance::SingleInstance(const QString& runtimeFolder, const QString& key) {
  if (runtimeFolder.isEmpty()) return;
  const QString base = QDir(runtimeFolder).filePath(QStringLiteral("vendoria-") + key);
  lockPath_ = QFile::encodeName(base + QStringLiteral(".lock"));
  socketPath_ = QFile::encodeName(base + QStringLiteral(".socket"));
  if (!socketAddress(socketPath_)) return;  // a folder too deep for a socket: play unguarded

  // One deadline for the whole claim: a game that holds the lock and never answers (a stopped
  // one) is given up on in time, however many starts wait on it.
  const auto deadline = Clock::now() + kAnswerWait;
  while (true) {
    if (claimLock()) {
      removeLeftovers(QFile::encodeName(runtimeFolder));
      listen();
      return;
    }
    if (lockFd_ < 0) return;  // no lock file can be had there at all: play unguarded
    if (const std::optional<bool> answered = askToFront(deadline)) {
      role_ = *answered ? Role::Raised : Role::Silent;
      break;
    }
    // The holder has not listened yet, takes no more starts for now, or is ending: look again
    // shortly.
    if (Clock::now() >= deadline) {
      role_ = Role::Silent;
      break;
    }
    std::this_thread::sleep_for(10ms);
  }
  ::close(lockFd_);
  lockFd_ = -1;
}

SingleInstance::~SingleInstance() {
  notifier_.reset();
  // The socket and the lock file go while the lock is still held, so a game never removes a
  // newer game's; a start that opened the file before, and locks it after, opens the name anew.
  if (listenFd_ >= 0) {
    ::close(listenFd_);
    ::unlink(socketPath_.constData());
  }
  if (lockFd_ >= 0) {
    ::unlink(lockPath_.constData());
    ::close(lockFd_);
  }
}

// Whether this start holds the lock on the file its name now gives. A file is removed from its
// name only under its lock (by the game that held it, as it ended, or by a later game that found
// it left by a killed one): one locked here after it went is no guard, and the name is opened
// again. With no lock file to be had at all, lockFd_ stays -1.
bool SingleInstance::claimLock() {
  while (true) {
    if (lockFd_ < 0) lockFd_ = openLockFile(lockPath_.constData(), 0600);
    if (lockFd_ < 0 || !lockNow(lockFd_)) return false;
    if (isAt(lockFd_, lockPath_.constData())) return true;
    ::close(lockFd_);
    lockFd_ = -1;
  }
}

// Only the lock's holder removes or makes the socket. A socket found at its name now is a killed
// game's; anything else there is moved aside.
void SingleInstance::listen() {
  struct stat found {};
  if (::lstat(socketPath_.constData(), &found) == 0) {
    if (S_ISSOCK(found.st_mode))
      ::unlink(socketPath_.constData());
    else
      moveAside(socketPath_);
  }
  const sockaddr_un address = *socketAddress(socketPath_);
  listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (listenFd_ < 0) return;
  if (::bind(listenFd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listenFd_, 8) != 0) {
    ::close(listenFd_);
    listenFd_ = -1;
  }
}

// Nothing here blocks past the deadline: a stopped game's full backlog would hold a blocking
// connect until the game runs again.
std::optional<bool> SingleInstance::askToFront(Clock::time_point deadline) const {
  const sockaddr_un address = *socketAddress(socketPath_);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  if (!connected && errno == EINPROGRESS && (awaitReady(fd, POLLOUT, deadline) & POLLOUT)) {
    int error = 0;
    socklen_t size = sizeof error;
    connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
  }
  // Not connected: nobody listens (a killed game's socket, or none yet), or the game takes no
  // more starts for now (EAGAIN).
  std::optional<bool> answered;
  if (connected) {
    char answer = 0;
    if (awaitReady(fd, POLLIN, deadline) == 0)
      answered = false;
    else if (::recv(fd, &answer, 1, 0) == 1 && answer == kAnswer)
      answered = true;
    // Otherwise the game closed the connection unanswered: it is ending, and the lock with it.
  }
  ::close(fd);
  return answered;
}

void SingleInstance::serve(std::function<void()> toFront) {
  if (listenFd_ < 0) return;
  toFront_ = std::move(toFront);
  notifier_ = std::make_unique<QSocketNotifier>(listenFd_, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { acceptAll(); });
  // Starts that came before the application existed wait in the backlog.
  acceptAll();
}

void SingleInstance::acceptAll() {
  bool asked = false;
  while (true) {
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) {
      if (errno == EINTR) continue;
      break;
    }
    // Nothing is read: a connection is the whole request. A start that gave up waiting (while
    // this game was stopped, say) has closed its end, and brings nothing to the front.
    char none = 0;
    if (::recv(fd, &none, 1, MSG_PEEK) < 0 && errno == EAGAIN) {
      ::send(fd, &kAnswer, 1, MSG_NOSIGNAL);
      asked = true;
    }
    ::close(fd);
  }
  if (asked && toFront_) toFront_();
}

// Every start of one user must find the same folder, whatever its environment says: one started
// without $XDG_RUNTIME_DIR (from a terminal over ssh, a tool that clears it) would otherwise look
// elsewhere and play a second game. So the environment is not read. The login's runtime folder,
// /run/user/<uid>, when it is this user's own and private: it is kept in memory and goes with
// the last session. Else a folder of the game's own in /tmp, made private here; one that another
// user made first is refused rather than shared, and the game then plays unguarded.
QString instanceFolder() {
  const QByteArray user = QByteArray::number(::geteuid());
  for (const auto& [path, make] :
       {std::pair{"/run/user/" + user, false}, std::pair{"/tmp/vendoria-" + user, true}})
    if (isPrivateFolder(path, make)) return QFile::decodeName(path);
  return {};
}

QString instanceKey(const QString& dataFolder) {
  // Resolved through links as far as the folder exists (it may be made only after the claim).
  const QByteArray spelled = QFile::encodeName(QDir::cleanPath(QDir(dataFolder).absolutePath()));
  std::error_code failed;
  const std::filesystem::path resolved =
      std::filesystem::weakly_canonical(spelled.toStdString(), failed);
  const QByteArray path = failed ? spelled : QByteArray::fromStdString(resolved.string());
  return QString::fromLatin1(
      QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(16));
}

}  // namespace vendoria
