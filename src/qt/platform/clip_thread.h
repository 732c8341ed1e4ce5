// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QThread>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

#include "qt/platform/clip_player.h"

namespace vendoria {

// The sound clips' own thread. It loads the sound module, talks to the sound server and starts
// each clip, so that a server that is slow, stalled or gone never holds up the window: the
// window's thread only leaves a request and goes on. Only the newest request counts, and one
// the thread takes up later than `patience` after it was made is dropped. That clips are being
// dropped is said once on standard error, as soon as either side sees it, until a clip is on
// time again.
class ClipThread : public QThread {
 public:
  using Clock = std::chrono::steady_clock;

  explicit ClipThread(Clock::duration patience);
  ~ClipThread() override;

  // Plays the clip at resource path `clip`, cutting off the one playing; an empty path stops.
  void request(const QString& clip);
  // The clip the player last said was playing.
  QString playingNow() const;
  // Leaves the event loop once the player is gone; true when the thread has ended within
  // `wait`. A thread held up by the server is left to the end of the process.
  bool finish(std::chrono::milliseconds wait);

 protected:
  void run() override;

 private:
  struct Request {
    QString clip;
    Clock::time_point made;
  };
  void serve();
  void notePlaying();
  // Says once, until a clip is on time again, that clips are being dropped. Under the lock.
  void sayLate();

  const Clock::duration patience_;
  mutable std::mutex mutex_;
  std::optional<Request> pending_;
  std::optional<Clock::time_point> busySince_;
  QString playing_;
  bool late_ = false;
  // Only the thread itself touches these.
  QObject* context_;
  std::unique_ptr<ClipPlayer> player_;
  QString current_;
  bool asked_ = false;
};

}  // namespace vendoria
