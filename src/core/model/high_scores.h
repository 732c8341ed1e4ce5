// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vendoria {

struct HighScoreEntry {
  std::string Name;  // exactly 25 characters, padded with spaces
  std::int32_t Score = 0;
};

// Position 1 is the best; element 0 holds position 1.
using HighScoreTable = std::array<HighScoreEntry, 5>;

inline constexpr std::size_t kHighScoreNameLength = 25;
// Scores below this floor are replaced by the default entry of their position.
inline constexpr std::int32_t kHighScoreFloor = 10000;

// A name as an entry holds it: cut after 25 characters or padded with spaces to 25. A name
// is kept as the file can store it, so a character outside the Windows-1252 code page
// becomes '?' here already and the table in memory always matches the file.
std::string entryName(std::string_view name);

// Replaces every entry below the floor by the default of its position, in memory only;
// true when it replaced any.
bool RepairHighScores(HighScoreTable& table);

// Places (name, score) above the first entry whose score is lower; the last entry drops
// out. Nothing changes when no entry is lower.
void InsertHighScore(HighScoreTable& table, std::string_view name, std::int32_t score);

// True when the score beats some entry, that is when InsertHighScore would place it.
bool qualifiesForHighScores(const HighScoreTable& table, std::int32_t score);

}  // namespace vendoria
