// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/model/high_scores.h"
#include "core/model/period_history.h"
#include "core/model/stored_names.h"

namespace vendoria {

namespace DifficultyLevel {
inline constexpr std::uint8_t Easy = 0;
inline constexpr std::uint8_t Hard = 5;
inline constexpr std::uint8_t Sandbox = 8;
}  // namespace DifficultyLevel

// The period and difficulty chosen in the setup dialog.
struct GameSettings {
  std::uint8_t PeriodDays = 60;
  std::uint8_t Difficulty = DifficultyLevel::Easy;
};

// What lives for the whole run of the program, whatever game is being played.
struct Session {
  GameSettings Settings;
  std::int32_t Score = 0;
  HighScoreTable HighScores;
  PeriodHistory History;
  // Whether the weather clips play; the refusals' beep is not a clip and always sounds.
  bool SoundOn = true;
  // The high-score file was there at start-up but could not be read: it is never written over
  // in this run, so the defaults standing in for it cannot replace the player's table.
  bool HighScoreFileUnreadable = false;
  // Where the table is read and stored (the platform's place, an absolute path for a file),
  // set before the program starts; empty while no folder can hold it: it lives in memory only.
  std::string HighScoreFile;
  // Another live program plays the period kept beside the table: this run neither offers,
  // keeps over nor discards it, and its own period is not kept.
  bool KeptPeriodHeldElsewhere = false;
  // The player has heard that the running period could not be kept; once a run is enough.
  bool PeriodNotKeptTold = false;
  // While a record's name entry is open: confirms it with the name it holds.
  std::function<void()> ConfirmNameEntry;
};

}  // namespace vendoria
