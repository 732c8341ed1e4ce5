// SPDX-License-Identifier: GPL-3.0-or-later

// Two programs on one data folder, as two drivers or a driver beside the game: each holds the
// kept period it plays and the table only while it writes it, and a killed holder never blocks.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <vector>

#include "core/file_bytes.h"
#include "core/model/high_score_file.h"
#include "core/model/stored_names.h"
#include "core/platform/kept_period.h"
#include "core/platform/scripted_platform.h"
#include "core/script_runs.h"
#include "core/temp_dir.h"

namespace vendoria {
namespace {

namespace fs = std::filesystem;

TEST(SharedFolder, AKeptPeriodIsClaimedByOneLiveProgramAtATime) {
  TempDir folder;
  const std::string place = (folder / StoredNames::KeptPeriodFile).string();
  ScriptedPlatform one, other;
  EXPECT_NE(one.claimKeptPeriod(""), nullptr) << "nothing kept, nothing to share";
  {
    const auto held = one.claimKeptPeriod(place);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(other.claimKeptPeriod(place), nullptr);
    EXPECT_NE(other.claimHighScores((folder / StoredNames::HighScoreFile).string()), nullptr)
        << "the table has a lock of its own";
  }
  EXPECT_NE(other.claimKeptPeriod(place), nullptr) << "let go with its claim";

  // A holder killed while it holds never blocks the next.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const auto held = one.claimKeptPeriod(place);
    const char word = held ? 'y' : 'n';
    if (::write(ready[1], &word, 1) != 1) ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  char word = 0;
  ASSERT_EQ(::read(ready[0], &word, 1), 1);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_EQ(word, 'y');
  EXPECT_EQ(other.claimKeptPeriod(place), nullptr);
  ::kill(child, SIGKILL);
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  EXPECT_NE(other.claimKeptPeriod(place), nullptr);
}

// The whole period of the scenario whole_period, cut before the last day's click: each of four
// drivers plays it in one folder, then each plays its last day in turn. The first three scores
// (25235 each) take places 3, 4 and 5 of the table in the folder, and none is written over by a
// driver that read the table before it; the fourth no longer beats the table as stored, so it
// is offered no name entry.
TEST(SharedFolder, DriversEndingPeriodsInOneFolderKeepEveryRecord) {
  TempDir folder;
  const fs::path scenarios = fs::path(VENDORIA_SOURCE_DIR) / "tests" / "scenarios";
  fs::copy_file(scenarios / "whole_period.Lemons.dat", folder / StoredNames::HighScoreFile);
  std::ifstream in(scenarios / "whole_period.vsc");
  std::string script, line, lastDay;
  while (std::getline(in, line) && !line.starts_with("# The 60th day")) {
    if (line.starts_with("name ")) continue;
    script += lastDay;
    lastDay = line + "\n";
  }
  ASSERT_EQ(lastDay, "click Command1\n");

  const std::vector<std::string> names{"Ana", "Bia", "Caio", "Davi"};
  std::vector<std::unique_ptr<Runs>> drivers;
  for (std::size_t i = 0; i < names.size(); ++i) {
    drivers.push_back(std::make_unique<Runs>(folder.path()));
    const std::string transcript = drivers.back()->play(script);
    ASSERT_EQ(transcript.find("error "), std::string::npos) << transcript;
    EXPECT_EQ(transcript.find("outro Vendoria") != std::string::npos, i > 0)
        << "the period is the first driver's";
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string transcript = drivers[i]->play("name \"" + names[i] + "\"\n" + lastDay);
    EXPECT_EQ(transcript.find("dialog MarcaDor") != std::string::npos, i < 3) << transcript;
  }
  const HighScoreTable table =
      tableFromRecords(readAll(folder / StoredNames::HighScoreFile).substr(0, kHighScoreFileSize));
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(table[i + 2].Name, entryName(names[i])) << "place " << i + 3;
    EXPECT_EQ(table[i + 2].Score, 25235) << "place " << i + 3;
  }
  EXPECT_FALSE(fs::exists(folder / StoredNames::KeptPeriodFile)) << "ended and discarded";
}

// A second driver in the folder neither offers, nor keeps over, nor discards the period the first
// plays; once the first is gone, the period is offered again.
TEST(SharedFolder, AKeptPeriodIsLeftToTheRunThatPlaysIt) {
  TempDir folder;
  const fs::path kept = folder / StoredNames::KeptPeriodFile;
  Runs first(folder.path()), second(folder.path());
  first.play("start\nclick Command1\n");
  const std::string firsts = readAll(kept);
  ASSERT_FALSE(firsts.empty());

  const std::string transcript = second.play("start\nclick Command1\nclick Command1\nstop close\n");
  EXPECT_EQ(transcript.find("Continuar"), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("message 48 \"O período guardado está sendo jogado em outro Vendoria"),
            std::string::npos)
      << transcript;
  EXPECT_EQ(readAll(kept), firsts);

  first.play("stop kill\n");
  EXPECT_NE(second.play("answer 6\nstart\n").find("Continuar o período de 60 dias, no dia 2?"),
            std::string::npos);
}

}  // namespace
}  // namespace vendoria
