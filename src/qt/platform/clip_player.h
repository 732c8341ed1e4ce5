// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <map>
#include <memory>
#include <string>

class QSoundEffect;

namespace vendoria {

// Plays the embedded sound clips (":/sounds/NAME.wav") one at a time, without waiting.
class ClipPlayer {
 public:
  ClipPlayer();
  ~ClipPlayer();
  ClipPlayer(const ClipPlayer&) = delete;
  ClipPlayer& operator=(const ClipPlayer&) = delete;

  // The resource path of the clip called `name` in any case ("s01" finds S01.wav), or an
  // empty text when there is none.
  static QString resourceFor(const std::string& name);

  // Cuts off the clip still playing and starts `name`. An unknown name does nothing at all.
  void play(const std::string& name);
  void stop();
  // The resource path of the clip started last; empty before the first.
  QString current() const { return currentPath_; }
  // Whether the clip at `path` is playing; without an audio device it plays in silence.
  bool playing(const QString& path) const;

 private:
  // One effect per clip, made at its first use and kept so it is decoded only once.
  std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
  QSoundEffect* current_ = nullptr;
  QString currentPath_;
};

}  // namespace vendoria
