// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace vendoria {

// The names of what the game keeps between runs. The per-user settings live under the
// organisation and application below (the Qt platform's QSettings, the driver's "setting"
// command); the desktop's data folder, which holds the high-score file, is named after the
// same two ($XDG_DATA_HOME/Tavrenko/Vendoria).
namespace StoredNames {
inline constexpr const char* Organisation = "Tavrenko";
inline constexpr const char* Application = "Vendoria";
// The main window's outer top and left, as the locale writes numbers.
inline constexpr const char* TopKey = "Top";
inline constexpr const char* LeftKey = "Left";
// The sound switch (sound.h).
inline constexpr const char* SoundKey = "Som";
// The windows' size in percent (window_size.h); written only when the player picks one.
inline constexpr const char* WindowSizeKey = "Tamanho";
// The high-score table's file, in the data folder (the driver: its working directory).
inline constexpr const char* HighScoreFile = "Lemons.dat";
// A running period kept between runs, beside the high-score file; one that could not be read
// is moved aside under the same name with this ending.
inline constexpr const char* KeptPeriodFile = "Periodo.txt";
inline constexpr const char* SetAsideEnding = ".bad";
// Beside the table and the kept period, the files whose advisory locks say who is writing the
// one and who plays the other; they stay, empty, and are never removed while in use.
inline constexpr const char* LockEnding = ".lock";

// Where a store of keys and values (a browser's) keeps everything: under the same two names,
// "ORGANISATION/APPLICATION/".
inline std::string keyPrefix() {
  return std::string(Organisation) + "/" + Application + "/";
}
}  // namespace StoredNames

}  // namespace vendoria
