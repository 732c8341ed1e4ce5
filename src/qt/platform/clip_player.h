// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

namespace vendoria {

// What the sound module ("vendoria-sound.so") offers: it plays the embedded clips, one at a
// time, in the thread that made it (never the window's: the server may keep it waiting). It
// lives in a module so that the program starts without the audio libraries; they are loaded
// with the first clip.
class ClipPlayer {
 public:
  virtual ~ClipPlayer() = default;
  // Cuts off the clip still playing and starts the one at the resource path `clip`.
  virtual void play(const QString& clip) = 0;
  virtual void stop() = 0;
  // Whether the clip at `clip` is playing; without an audio device it plays in silence.
  virtual bool playing(const QString& clip) const = 0;

  // Heard when a clip starts or ends on its own, in the player's thread.
  std::function<void()> onChange;
};

// The module's entry: a new player, owned by the caller.
using CreateClipPlayer = ClipPlayer*();
inline constexpr const char* kSoundModule = "sound";
inline constexpr const char* kCreateClipPlayer = "vendoria_create_clip_player";

}  // namespace vendoria
