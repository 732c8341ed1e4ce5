// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QSocketNotifier;

namespace vendoria {

// One game at a time over one player's data: the first start holds a lock in the runtime folder
// and listens on a local socket beside it; a later start asks that game to come to the front
// and plays nothing itself. The kernel drops a killed game's lock, so nothing a killed game
// leaves behind stops a start, and of two starts at once exactly one gets the lock. A game that
// ends removes its socket and lock file, and one that starts removes those killed games left.
class SingleInstance {
 public:
  enum class Role {
    Play,    // this start is the game (also when no lock can be had at all: it plays unguarded)
    Raised,  // the running game was asked to the front; this start ends
    Silent,  // another game holds the lock and did not answer
  };

  // Claims the game for `key` in `runtimeFolder`. Needs no application: it runs before the
  // display is opened. Waits only while another start holds the lock without answering yet,
  // a few seconds at most, even when that game is stopped.
  SingleInstance(const QString& runtimeFolder, const QString& key);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  Role role() const { return role_; }

  // Once the application exists: `toFront` runs in the event loop after each later start.
  void serve(std::function<void()> toFront);

 private:
  using Clock = std::chrono::steady_clock;

  bool claimLock();
  void listen();
  // Whether a game answered the request by `deadline`; nullopt when nobody takes it (yet).
  std::optional<bool> askToFront(Clock::time_point deadline) const;
  void acceptAll();

  Role role_ = Role::Play;
  QByteArray lockPath_;
  QByteArray socketPath_;
  int lockFd_ = -1;
  int listenFd_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::function<void()> toFront_;
};

// Where the lock and socket lie: a folder of this user's alone, the same for every start
// whatever its environment; empty when there is none (the game then plays unguarded).
QString instanceFolder();

// The key of one player's data folder: two games over the same folder are one game, however
// its path is spelled (through links too).
QString instanceKey(const QString& dataFolder);

}  // namespace vendoria
