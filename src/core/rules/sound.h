// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace vendoria {
struct Stand;
class Platform;
struct Session;

// The player's sound switch, kept in the per-user settings under StoredNames::SoundKey: "0" is
// off, anything else (or nothing stored) is on.
namespace SoundSetting {
inline constexpr const char* Off = "0";
inline constexpr const char* On = "1";
}  // namespace SoundSetting

// Reads the stored switch into the session; nothing is written.
void loadSoundSetting(Session& session, Platform& platform);
// Turns the clips on or off and stores the choice.
void setSoundOn(Session& session, Platform& platform, bool on);
// Plays one of the weather clips, unless the player switched the clips off.
void playClip(Stand& stand, const std::string& name);

}  // namespace vendoria
