// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/high_scores.h"

namespace vendoria {

// The high-score file (named in stored_names.h): five 25-byte name records (Windows-1252,
// space padded) then five 25-byte score records (int32 little-endian, 21 zero bytes), 250
// bytes in all. Bytes past 250 are never read and are kept by every write.
inline constexpr std::size_t kHighScoreFileSize = 250;

// Fills the table from the file (a file that is missing or short reads as zero bytes beyond
// its end), repairs it, and writes it back only when the repair changed something. False when
// a file of that name is there but cannot be read (a folder, say): the table then holds the
// defaults and the file is left as it is. A missing file is not unreadable. A link counts as
// unreadable when what it names needs a repair (or is missing): the start never writes
// through a link.
bool LoadHighScores(HighScoreTable& table, const std::filesystem::path& file);

// Writes the whole table; bytes past 250 stay (see updateFileHead). False when the table
// could not be stored (the file is then as it was), and always for an empty path (a table kept
// in memory only).
bool SaveHighScores(const HighScoreTable& table, const std::filesystem::path& file);

// The 250 bytes of the table as the file holds them, and the table they hold (unrepaired).
std::string highScoreRecords(const HighScoreTable& table);
HighScoreTable tableFromRecords(std::string_view records);

// The table a file's bytes hold when they are a high-score table as the game keeps it: at least
// 250 bytes, of which the first 250 read back unchanged, with names of printable characters and
// every entry at or above the floor (a kept table is always repaired). None for anything else,
// so that a table brought from elsewhere replaces the player's only when it is one. Bytes past
// 250 are never read, as in the file.
std::optional<HighScoreTable> keptTableFromBytes(std::string_view bytes);

}  // namespace vendoria
