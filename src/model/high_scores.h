#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vendoria {

struct HighScoreEntry {
  std::string Name;  // exactly 25 characters, padded with spaces
  std::int32_t Score = 0;
};

// Position 1 is the best; element 0 holds position 1.
using HighScoreTable = std::array<HighScoreEntry, 5>;

}  // namespace vendoria
