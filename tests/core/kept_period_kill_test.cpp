// SPDX-License-Identifier: GPL-3.0-or-later

// The game killed at random moments while it plays a day and keeps the period, as by a power
// cut: the kept period is always the previous day's or the new one, never a mix, and a run
// that ends normally leaves no temporary file behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/file_bytes.h"
#include "core/kill_seed.h"
#include "core/model/stored_names.h"
#include "core/temp_dir.h"
#include "script_runner.h"

namespace vendoria {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

int temporaries(const fs::path& folder) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    count += entry.path().filename().string().starts_with(".Periodo.txt.");
  return count;
}

// One run of the driver in `folder`.
void play(const fs::path& folder, const std::string& script) {
  std::ostringstream transcript;
  ScriptRunner runner(transcript, (folder / StoredNames::HighScoreFile).string());
  std::istringstream in(script);
  runner.run(in);
}

constexpr const char* kNextDay = "seed 40\nanswer 6\nstart\nclick Command5\nclick Command1\n";

TEST(KeptPeriodKill, ARunKilledWhileItKeepsTheDayLeavesThePreviousOrTheNewPeriod) {
  // In memory where there is such a folder: a kill, unlike a power cut, does not need the disk.
  std::error_code ec;
  const fs::path base = fs::is_directory("/dev/shm", ec) ? "/dev/shm" : "";
  TempDir unbroken(false, base), dir(false, base);
  const fs::path kept = dir / StoredNames::KeptPeriodFile;

  // The periods an unbroken run keeps day after day: each run continues the last and plays
  // one day more, with the same draws as a run that never stopped.
  play(unbroken.path(), "seed 40\nstart\nclick Command1\n");
  std::vector<std::string> periods{readAll(unbroken / StoredNames::KeptPeriodFile)};
  const auto before = Clock::now();
  for (int day = 0; day < 12; ++day) {
    play(unbroken.path(), kNextDay);
    periods.push_back(readAll(unbroken / StoredNames::KeptPeriodFile));
    ASSERT_NE(periods.back(), periods[periods.size() - 2]);
  }
  const auto oneRun =
      std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - before) / 12;

  const unsigned seed = killSeed();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<long> delay(0, 2 * oneRun.count() + 500);

  std::size_t current = 0;
  writeAll(kept, periods[current]);
  int rounds = 0, killed = 0, advanced = 0;
  // A loaded machine makes fewer rounds rather than a slow test.
  const auto deadline = Clock::now() + std::chrono::seconds(25);
  for (; rounds < 300 && Clock::now() < deadline; ++rounds) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      play(dir.path(), kNextDay);
      ::_exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    killed += WIFSIGNALED(status);

    const std::string now = readAll(kept);
    ASSERT_TRUE(now == periods[current] || now == periods[current + 1])
        << "round " << rounds << ", day " << current << ":\n"
        << now;
    if (WIFEXITED(status)) {
      ASSERT_EQ(now, periods[current + 1]) << "round " << rounds;
      ASSERT_EQ(temporaries(dir.path()), 0) << "round " << rounds;
    }
    if (now == periods[current + 1]) {
      ++advanced;
      if (++current + 1 == periods.size()) current = 0;
      writeAll(kept, periods[current]);
    }
  }
  std::cout << rounds << " runs, " << killed << " killed, " << advanced
            << " kept the new day (one run: " << oneRun.count() << " us)\n";
}

}  // namespace
}  // namespace vendoria
