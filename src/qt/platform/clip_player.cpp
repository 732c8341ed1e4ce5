// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/platform/clip_player.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace vendoria {

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

// Searches the :/sounds resources for a .wav file whose complete base name equals name, ignoring
// case. It returns the first match's path, or an empty string for an empty name or no match.
QString ClipPlayer::resourceFor(const std::string& name) {
  const QString wanted = QString::fromStdString(name);
  if (wanted.isEmpty()) return {};
  QDirIterator clips(":/sounds", {"*.wav"}, QDir::Files);
  while (clips.hasNext()) {
    const QString path = clips.next();
    if (QFileInfo(path).completeBaseName().compare(wanted, Qt::CaseInsensitive) == 0) return path;
  }
  return {};
}

void ClipPlayer::play(const std::string& name) {
  const QString path = resourceFor(name);
  if (path.isEmpty()) return;
  // Each path gets its effect once and keeps it in effects_, so replaying a clip reuses the loaded
  // source.
  std::unique_ptr<QSoundEffect>& effect = effects_[path];
  if (!effect) {
    // Without an audio device the effect reports an error and stays silent; nothing else.
    effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl("qrc" + path));
  }
  // Stops the effect current_ points at before switching to the new one, so only one clip sounds
  // at a time.
  stop();
  current_ = effect.get();
  currentPath_ = path;
  current_->play();
}

bool ClipPlayer::playing(const QString& path) const {
  const auto found = effects_.find(path);
  return found != effects_.end() && found->second->isPlaying();
}

void ClipPlayer::stop() {
  if (current_) current_->stop();
}

}  // namespace vendoria
