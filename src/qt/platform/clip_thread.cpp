// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/platform/clip_thread.h"

#include <cstdio>
#include <utility>

#include "qt/platform/optional_module.h"

namespace vendoria {

ClipThread::ClipThread(Clock::duration patience) : patience_(patience), context_(new QObject) {
  setObjectName(QStringLiteral("vendoria-sound"));
  context_->moveToThread(this);
}

ClipThread::~ClipThread() {
  // Once run() has begun, it deletes the context in its own thread.
  if (!isFinished()) delete context_;
}

void ClipThread::request(const QString& clip) {
  {
    std::lock_guard lock(mutex_);
    const Clock::time_point now = Clock::now();
    // The thread has not taken up the last request, or not finished with one, in time.
    if ((pending_ && now - pending_->made > patience_) ||
        (busySince_ && now - *busySince_ > patience_))
      sayLate();
    pending_ = Request{clip, now};
  }
  // Requests queued behind a stalled clip are one each; the first to run takes the newest.
  QMetaObject::invokeMethod(
      context_, [this] { serve(); }, Qt::QueuedConnection);
}

QString ClipThread::playingNow() const {
  std::lock_guard lock(mutex_);
  return playing_;
}

bool ClipThread::finish(std::chrono::milliseconds wait) {
  if (!isRunning()) return true;
  QMetaObject::invokeMethod(
      context_,
      [this] {
        player_.reset();
        quit();
      },
      Qt::QueuedConnection);
  return QThread::wait(QDeadlineTimer(wait.count()));
}

void ClipThread::run() {
  exec();
  player_.reset();
  delete context_;
}

void ClipThread::serve() {
  QString clip;
  {
    std::lock_guard lock(mutex_);
    if (!pending_) return;
    const Request taken = *std::exchange(pending_, std::nullopt);
    if (Clock::now() - taken.made > patience_) {
      sayLate();
      return;
    }
    late_ = false;
    busySince_ = Clock::now();
    clip = taken.clip;
  }
  if (!asked_ && !clip.isEmpty()) {
    asked_ = true;
    if (auto* create = optionalModuleFunction<CreateClipPlayer>(kSoundModule, kCreateClipPlayer))
      player_.reset(create());
    if (player_) player_->onChange = [this] { notePlaying(); };
  }
  if (player_) {
    current_ = clip;
    if (clip.isEmpty())
      player_->stop();
    else
      player_->play(clip);
  }
  notePlaying();
  std::lock_guard lock(mutex_);
  busySince_.reset();
}

void ClipThread::sayLate() {
  if (!late_)
    std::fputs("vendoria: o servidor de som não respondeu a tempo; o jogo segue sem som.\n",
               stderr);
  late_ = true;
}

void ClipThread::notePlaying() {
  const QString now = player_ && player_->playing(current_) ? current_ : QString();
  std::lock_guard lock(mutex_);
  playing_ = now;
}

}  // namespace vendoria
