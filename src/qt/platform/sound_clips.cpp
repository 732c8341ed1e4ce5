// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/platform/sound_clips.h"

#include <QDirIterator>
#include <QFileInfo>
#include <chrono>

namespace vendoria {

namespace {

// A clip the server cannot start within this long after the game asked is not worth hearing.
// Long enough for the first clip's loading of the audio libraries on a slow machine.
constexpr auto kPatience = std::chrono::seconds(5);
// At the end, how long the thread may take to let go of the server.
constexpr auto kLastWait = std::chrono::milliseconds(500);

}  // namespace

SoundClips::SoundClips() = default;

SoundClips::~SoundClips() {
  finish();
}

bool SoundClips::finish() {
  if (thread_) {
    // A thread the server holds up is not deleted: deleting a running thread aborts.
    if (thread_->finish(kLastWait))
      delete thread_;
    else
      heldUp_ = true;
    thread_ = nullptr;
  }
  return !heldUp_;
}

QString SoundClips::resourceFor(const std::string& name) {
  const QString wanted = QString::fromStdString(name);
  if (wanted.isEmpty()) return {};
  QDirIterator clips(":/sounds", {"*.wav"}, QDir::Files);
  while (clips.hasNext()) {
    const QString path = clips.next();
    if (QFileInfo(path).completeBaseName().compare(wanted, Qt::CaseInsensitive) == 0) return path;
  }
  return {};
}

void SoundClips::play(const std::string& name) {
  const QString path = resourceFor(name);
  if (path.isEmpty() || heldUp_) return;
  if (!thread_) {
    thread_ = new ClipThread(kPatience);
    thread_->start();
  }
  currentPath_ = path;
  thread_->request(path);
}

bool SoundClips::playing(const QString& path) const {
  return thread_ && !path.isEmpty() && path == currentPath_ && thread_->playingNow() == path;
}

void SoundClips::stop() {
  if (thread_) thread_->request({});
}

}  // namespace vendoria
