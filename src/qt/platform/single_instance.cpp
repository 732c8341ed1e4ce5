// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/platform/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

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

}  // namespace

SingleInstance::SingleInstance(const QString& runtimeFolder, const QString& key) {
  if (runtimeFolder.isEmpty()) return;
  const QString base = QDir(runtimeFolder).filePath(QStringLiteral("vendoria-") + key);
  lockPath_ = QFile::encodeName(base + QStringLiteral(".lock"));
  socketPath_ = QFile::encodeName(base + QStringLiteral(".socket"));
  if (!socketAddress(socketPath_)) return;  // a folder too deep for a socket: play unguarded
  // The lock file is never removed: a start that opened it before the removal would lock a file
  // that no later start sees, and two games would hold "the" lock.
  lockFd_ = ::open(lockPath_.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lockFd_ < 0) return;

  const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
  while (true) {
    if (claimLock()) {
      listen();
      return;
    }
    if (const std::optional<bool> answered = askToFront()) {
      role_ = *answered ? Role::Raised : Role::Silent;
      break;
    }
    // The holder has not listened yet, or is ending: look again shortly.
    if (std::chrono::steady_clock::now() > deadline) {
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
  // The socket goes while the lock is still held, so it never removes a newer game's socket.
  if (listenFd_ >= 0) {
    ::close(listenFd_);
    ::unlink(socketPath_.constData());
  }
  if (lockFd_ >= 0) ::close(lockFd_);
}

bool SingleInstance::claimLock() {
  while (true) {
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EINTR) return false;
  }
}

// A socket found here now is a killed game's: only the lock's holder removes or makes it.
void SingleInstance::listen() {
  ::unlink(socketPath_.constData());
  const sockaddr_un address = *socketAddress(socketPath_);
  listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (listenFd_ < 0) return;
  if (::bind(listenFd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listenFd_, 8) != 0) {
    ::close(listenFd_);
    listenFd_ = -1;
  }
}

std::optional<bool> SingleInstance::askToFront() const {
  const sockaddr_un address = *socketAddress(socketPath_);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  std::optional<bool> answered;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    pollfd wait{fd, POLLIN, 0};
    const int ready =
        ::poll(&wait, 1, static_cast<int>(std::chrono::milliseconds(kAnswerWait).count()));
    char answer = 0;
    if (ready == 0)
      answered = false;
    else if (ready > 0 && ::recv(fd, &answer, 1, 0) == 1 && answer == kAnswer)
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
    // Nothing is read: a connection is the whole request.
    ::send(fd, &kAnswer, 1, MSG_NOSIGNAL);
    ::close(fd);
    asked = true;
  }
  if (asked && toFront_) toFront_();
}

QString instanceFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString instanceKey(const QString& dataFolder) {
  const QByteArray path = QFile::encodeName(QDir::cleanPath(QDir(dataFolder).absolutePath()));
  return QString::fromLatin1(
      QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(16));
}

}  // namespace vendoria
