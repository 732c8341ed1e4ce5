// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/platform/sound_clips.h"

#include <QDirIterator>
#include <QFileInfo>

#include "qt/platform/optional_module.h"

namespace vendoria {

SoundClips::SoundClips() = default;
SoundClips::~SoundClips() = default;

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
  if (path.isEmpty()) return;
  if (!asked_) {
    asked_ = true;
    if (auto* create = optionalModuleFunction<CreateClipPlayer>(kSoundModule, kCreateClipPlayer))
      player_.reset(create());
  }
  currentPath_ = path;
  if (player_) player_->play(path);
}

bool SoundClips::playing(const QString& path) const {
  return player_ && player_->playing(path);
}

void SoundClips::stop() {
  if (player_) player_->stop();
}

}  // namespace vendoria
