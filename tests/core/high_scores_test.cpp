// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "core/model/high_scores.h"

namespace vendoria {
namespace {

// Names the entries P1, P2 and onward in list order, each with its given score. Entries past the
// end of the list keep the table's default contents.
HighScoreTable table(std::initializer_list<std::int32_t> scores) {
  HighScoreTable t;
  std::size_t i = 0;
  for (const auto score : scores) {
    t[i] = {entryName("P" + std::to_string(i + 1)), score};
    ++i;
  }
  return t;
}

std::vector<std::int32_t> scoresOf(const HighScoreTable& t) {
  std::vector<std::int32_t> scores;
  for (const auto& entry : t) scores.push_back(entry.Score);
  return scores;
}

// Only scores below 10000 are replaced: 9999, -5, INT32_MIN and 0 change here, while 10000 stays.
// Each replacement takes the default score for that position, for example index 3 becomes 500000,
// along with the padded default name. The second call returns false because nothing is left to
// repair.
TEST(HighScores, RepairReplacesOnlyScoresBelowTheFloor) {
  auto t = table({50000, 40000, 0, 20000, 10000});
  EXPECT_TRUE(RepairHighScores(t));
  EXPECT_EQ(scoresOf(t), (std::vector<std::int32_t>{50000, 40000, 1000000, 20000, 10000}));
  EXPECT_EQ(t[2].Name, "Karvelino                ");
  EXPECT_EQ(t[1].Name, "P2                       ");
  EXPECT_FALSE(RepairHighScores(t));

  auto low = table({9999, -5, 10000, INT32_MIN, 0});
  EXPECT_TRUE(RepairHighScores(low));
  EXPECT_EQ(scoresOf(low), (std::vector<std::int32_t>{10000000, 5000000, 10000, 500000, 100000}));
}

TEST(HighScores, InsertPlacesBelowEqualScoresAndDropsTheLast) {
  struct Case {
    std::vector<std::int32_t> before;
    std::int32_t score;
    std::vector<std::int32_t> after;
    // Positions are one-based ranks. An equal score goes below the existing one, so 400 lands
    // third. A score equal to or below the last one is not placed, and the table stays unchanged.
    int position;  // 0: not placed
  } cases[] = {
      {{500, 400, 300, 200, 100}, 600, {600, 500, 400, 300, 200}, 1},
      {{500, 400, 300, 200, 100}, 400, {500, 400, 400, 300, 200}, 3},
      {{500, 400, 300, 200, 100}, 101, {500, 400, 300, 200, 101}, 5},
      {{500, 400, 300, 200, 100}, 100, {500, 400, 300, 200, 100}, 0},
      {{500, 400, 300, 200, 100}, -7, {500, 400, 300, 200, 100}, 0},
      // A repaired table is out of order; the first lower entry decides.
      {{50000, 40000, 1000000, 20000, 10000}, 45000, {50000, 45000, 40000, 1000000, 20000}, 2},
  };
  for (const auto& c : cases) {
    HighScoreTable t;
    for (std::size_t i = 0; i < 5; ++i)
      t[i] = {entryName("P" + std::to_string(i + 1)), c.before[i]};
    // qualifiesForHighScores must agree with whether InsertHighScore actually places the score.
    EXPECT_EQ(qualifiesForHighScores(t, c.score), c.position != 0);
    InsertHighScore(t, "Novo", c.score);
    EXPECT_EQ(scoresOf(t), c.after) << c.score;
    if (c.position != 0) {
      EXPECT_EQ(t[static_cast<std::size_t>(c.position - 1)].Name, entryName("Novo"));
      // Name and score move together.
      if (c.position < 5) {
        // The entry that held the new score's position moves down one place together with its own
        // name.
        EXPECT_EQ(t[static_cast<std::size_t>(c.position)].Name,
                  entryName("P" + std::to_string(c.position)));
      }
    }
  }
}

TEST(HighScores, NamesAreHeldAsTwentyFiveCharactersTheFileCanStore) {
  struct Case {
    const char* typed;
    const char* held;
  } cases[] = {
      {"Vencedor", "Vencedor                 "},
      {"", "                         "},
      {"  Ana", "  Ana                    "},
      {"Dezoito caracteres", "Dezoito caracteres       "},
      {"abcdefghijklmnopqrstuvwxyz0123", "abcdefghijklmnopqrstuvwxy"},
      {"João Conceição €", "João Conceição €         "},
      {"Ωmega 😀 ok", "?mega ? ok               "},
      {"bad \xff\xfe byte", "bad ?? byte              "},
  };
  for (const auto& c : cases) EXPECT_EQ(entryName(c.typed), c.held) << c.typed;
}

}  // namespace
}  // namespace vendoria
