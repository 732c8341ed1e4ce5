// SPDX-License-Identifier: GPL-3.0-or-later

// Saves killed at random moments, as by a power cut or the session ending: the file must
// always be the old table or the new one, with everything past it, and the next save must
// leave no temporary file behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "core/file_bytes.h"
#include "core/kill_seed.h"
#include "core/model/high_score_file.h"
#include "core/temp_dir.h"

namespace vendoria {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

int temporaries(const fs::path& folder) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    count += entry.path().filename().string().starts_with(".Lemons.dat.");
  return count;
}

TEST(HighScoreFileKill, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewTable) {
  // In memory where there is such a folder: a kill, unlike a power cut, does not need the disk,
  // and flushes to a disk would make the rounds few.
  std::error_code ec;
  TempDir dir(false, fs::is_directory("/dev/shm", ec) ? "/dev/shm" : "");
  const fs::path file = dir / "Lemons.dat";
  HighScoreTable tables[2];
  RepairHighScores(tables[0]);
  tables[1] = tables[0];
  tables[1][0] = {entryName("Ana"), 20000000};

  // Past the table: data, a hole, and data again, so that a save takes a while.
  std::string data(64 * 1024, '\0');
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>('a' + i % 26);
  {
    std::ofstream out(file, std::ios::binary);
    out << highScoreRecords(tables[0]) << data;
    out.seekp(2 << 20) << "end";
  }
  const std::string tail = readAll(file).substr(kHighScoreFileSize);
  const std::string contents[2] = {highScoreRecords(tables[0]) + tail,
                                   highScoreRecords(tables[1]) + tail};

  // Kills land anywhere from before the save starts to after it ends.
  const auto before = Clock::now();
  ASSERT_TRUE(SaveHighScores(tables[0], file));
  const auto oneSave = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - before);
  const unsigned seed = killSeed();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<long> delay(0, 2 * oneSave.count() + 500);

  int current = 0, rounds = 0, killed = 0, midway = 0;
  // A loaded machine makes fewer rounds rather than a slow test.
  const auto deadline = Clock::now() + std::chrono::seconds(25);
  for (; rounds < 300 && Clock::now() < deadline; ++rounds) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(SaveHighScores(tables[1 - current], file) ? 0 : 1);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    killed += WIFSIGNALED(status);
    if (WIFEXITED(status)) {
      ASSERT_EQ(WEXITSTATUS(status), 0);
    }

    const std::string now = readAll(file);
    ASSERT_TRUE(now == contents[0] || now == contents[1]) << "round " << rounds;
    current = now == contents[0] ? 0 : 1;
    midway += temporaries(dir.path()) > 0;
    ASSERT_TRUE(SaveHighScores(tables[current], file));
    ASSERT_EQ(temporaries(dir.path()), 0) << "round " << rounds;
  }
  std::cout << rounds << " saves, " << killed << " killed, " << midway
            << " of them between creating and renaming the new file (one save: " << oneSave.count()
            << " us)\n";
}

}  // namespace
}  // namespace vendoria
