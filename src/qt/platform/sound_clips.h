// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <string>

#include "qt/platform/clip_thread.h"

namespace vendoria {

// The embedded sound clips (":/sounds/NAME.wav") played one at a time, without waiting. The
// player comes from the sound module, loaded at the first clip in the clips' own thread, which
// alone talks to the sound server; without the module the game goes on in silence.
class SoundClips {
 public:
  SoundClips();
  ~SoundClips();
  SoundClips(const SoundClips&) = delete;
  SoundClips& operator=(const SoundClips&) = delete;

  // The resource path of the clip called `name` in any case ("s01" finds S01.wav), or an
  // empty text when there is none.
  static QString resourceFor(const std::string& name);

  // Cuts off the clip still playing and starts `name`. An unknown name does nothing at all.
  void play(const std::string& name);
  void stop();
  // The resource path of the clip started last; empty before the first.
  QString current() const { return currentPath_; }
  // Whether `path` is the clip started last and the player says it is playing.
  bool playing(const QString& path) const;
  // Whether the sound module has been asked for yet (it is, at the first known clip).
  bool engineStarted() const { return thread_ != nullptr || heldUp_; }
  // Ends the clips' thread; false when the sound server holds it past a short while. The
  // thread is then left to the end of the process, and the process must end without its exit
  // handlers: Qt's audio engine would wait there for the thread.
  bool finish();

 private:
  ClipThread* thread_ = nullptr;
  bool heldUp_ = false;
  QString currentPath_;
};

}  // namespace vendoria
