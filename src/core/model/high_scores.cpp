// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/model/high_scores.h"

#include "core/model/windows1252.h"

namespace vendoria {
namespace {

// Keeps the five-place high-score table. Repair swaps each entry below the floor for its
// position's default. A new score goes above the first lower entry, and the entries below it shift
// down. Names pass through entryName, which round-trips them through Windows-1252 and pads or cuts
// them to 25 characters.
constexpr std::array<std::int32_t, 5> kDefaultScores = {10000000, 5000000, 1000000, 500000, 100000};
constexpr std::string_view kDefaultName = "Karvelino";

}  // namespace

std::string entryName(std::string_view name) {
  std::string bytes = toWindows1252(name);
  bytes.resize(kHighScoreNameLength, ' ');
  return fromWindows1252(bytes);
}

bool RepairHighScores(HighScoreTable& table) {
  bool changed = false;
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i].Score >= kHighScoreFloor) continue;
    table[i] = {entryName(kDefaultName), kDefaultScores[i]};
    changed = true;
  }
  return changed;
}

bool qualifiesForHighScores(const HighScoreTable& table, std::int32_t score) {
  for (const auto& entry : table)
    if (entry.Score < score) return true;
  return false;
}

void InsertHighScore(HighScoreTable& table, std::string_view name, std::int32_t score) {
  for (std::size_t p = 0; p < table.size(); ++p) {
    if (table[p].Score >= score) continue;
    // Copies from the bottom up so that no entry is overwritten before it has moved, and the last
    // entry drops out. With p = 1 the moves are 3→4, then 2→3, then 1→2.
    for (std::size_t j = table.size() - 1; j > p; --j) table[j] = table[j - 1];
    table[p] = {entryName(name), score};
    return;
  }
}

}  // namespace vendoria
