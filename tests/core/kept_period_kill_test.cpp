// SPDX-License-Identifier: GPL-3.0-or-later

// The game killed at random moments while it plays a day and keeps the period, as by a power
// cut: the kept period is always the previous day's or the new one, never a mix, and a run
// that ends normally leaves no temporary file behind. Killed while it plays the last day and
// stores its record (the name entry's Ok included), the next start never plays the ended period
// again, and the table holds the record once: a name the player had not confirmed yet is asked
// for again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/file_bytes.h"
#include "core/kill_seed.h"
#include "core/model/high_score_file.h"
#include "core/model/stored_names.h"
#include "core/platform/kept_period.h"
#include "core/temp_dir.h"
#include "script_runner.h"

namespace vendoria {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

int temporaries(const fs::path& folder) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    count += name.starts_with(".Periodo.txt.") || name.starts_with(".Lemons.dat.");
  }
  return count;
}

// One run of the driver in `folder`; its transcript.
std::string play(const fs::path& folder, const std::string& script) {
  std::ostringstream transcript;
  ScriptRunner runner(transcript, (folder / StoredNames::HighScoreFile).string());
  std::istringstream in(script);
  runner.run(in);
  return transcript.str();
}

// In memory where there is such a folder: a kill, unlike a power cut, does not need the disk.
fs::path killFolderBase() {
  std::error_code ec;
  return fs::is_directory("/dev/shm", ec) ? "/dev/shm" : "";
}

// Forks a run of `script` in `folder` and kills it after `delay`; whether it was killed.
bool playKilled(const fs::path& folder, const std::string& script,
                std::chrono::microseconds delay) {
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("no fork");
  if (child == 0) {
    play(folder, script);
    ::_exit(0);
  }
  std::this_thread::sleep_for(delay);
  ::kill(child, SIGKILL);
  int status = 0;
  if (::waitpid(child, &status, 0) != child) throw std::runtime_error("no child");
  return WIFSIGNALED(status);
}

constexpr const char* kNextDay = "seed 40\nanswer 6\nstart\nclick Command5\nclick Command1\n";

TEST(KeptPeriodKill, ARunKilledWhileItKeepsTheDayLeavesThePreviousOrTheNewPeriod) {
  const fs::path base = killFolderBase();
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
    const bool wasKilled =
        playKilled(dir.path(), kNextDay, std::chrono::microseconds(delay(random)));
    killed += wasKilled;

    const std::string now = readAll(kept);
    ASSERT_TRUE(now == periods[current] || now == periods[current + 1])
        << "round " << rounds << ", day " << current << ":\n"
        << now;
    if (!wasKilled) {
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

TEST(KeptPeriodKill, ARunKilledAtThePeriodsEndNeitherRepeatsNorLosesAConfirmedRecord) {
  const fs::path base = killFolderBase();
  TempDir dir(false, base);
  const fs::path kept = dir / StoredNames::KeptPeriodFile;
  const fs::path file = dir / StoredNames::HighScoreFile;

  // The last day of a period, made a record by a fortune in cash.
  std::string days = "seed 40\nstart\n";
  for (int day = 1; day < 60; ++day) days += "click Command1\n";
  play(dir.path(), days);
  std::string lastDay = readAll(kept);
  const auto cash = lastDay.find("\nCash ");
  ASSERT_NE(cash, std::string::npos);
  lastDay.replace(cash, lastDay.find('\n', cash + 1) - cash, "\nCash 100000.0000");
  ASSERT_TRUE(readKeptPeriodText(lastDay));
  HighScoreTable defaults;
  RepairHighScores(defaults);
  const std::string before = highScoreRecords(defaults);

  const std::string script = "seed 40\nanswer 6\nname \"Ana\"\nstart\nclick Command1\n";
  const auto reset = [&] {
    writeAll(kept, lastDay);
    writeAll(file, before);
  };
  reset();
  const auto start = Clock::now();
  ASSERT_NE(play(dir.path(), script).find("dialog MarcaDor"), std::string::npos);
  const auto oneRun = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
  const std::string after = readAll(file);
  ASSERT_NE(after, before);
  ASSERT_FALSE(fs::exists(kept));
  const HighScoreTable recorded = tableFromRecords(after);
  const auto record = std::find_if(recorded.begin(), recorded.end(), [](const HighScoreEntry& e) {
    return e.Name == entryName("Ana");
  });
  ASSERT_NE(record, recorded.end());
  const std::string named = endedPeriodText({record->Score, "Ana"});
  const std::string unnamed = endedPeriodText({record->Score, std::nullopt});

  const unsigned seed = killSeed();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // Around the end of a run, where the last day's saves and the record's are.
  std::uniform_int_distribution<long> delay(oneRun.count() / 2, 3 * oneRun.count() / 2 + 500);
  std::map<std::string, int> seen;
  const auto deadline = Clock::now() + std::chrono::seconds(25);
  int rounds = 0;
  for (; rounds < 300 && Clock::now() < deadline; ++rounds) {
    SCOPED_TRACE("round " + std::to_string(rounds));
    reset();
    const bool killed = playKilled(dir.path(), script, std::chrono::microseconds(delay(random)));
    const std::string period = fs::exists(kept) ? readAll(kept) : "none";
    const std::string table = readAll(file);
    ASSERT_TRUE(table == before || table == after);
    ASSERT_TRUE(period == lastDay || period == unnamed || period == named || period == "none")
        << period;
    // Before the name is confirmed the record is not in the table; once the period is gone, it is.
    if (period == lastDay || period == unnamed) {
      ASSERT_EQ(table, before);
    }
    if (period == "none") {
      ASSERT_EQ(table, after);
    }
    if (!killed) {
      ASSERT_EQ(temporaries(dir.path()), 0);
    }
    ++seen[period == lastDay   ? "the last day"
           : period == unnamed ? "ended"
           : period == named   ? "named"
                               : "gone"];

    // The next start offers only a period whose last day is still to be played, shows the name
    // entry only for a record whose name was never confirmed, and then the record is in the
    // table once.
    const std::string next = play(dir.path(), script);
    ASSERT_EQ(next.find("Continuar") != std::string::npos, period == lastDay) << next;
    ASSERT_EQ(next.find("dialog MarcaDor") != std::string::npos,
              period == lastDay || period == unnamed)
        << next;
    ASSERT_EQ(readAll(file), after) << next;
  }
  std::cout << rounds << " runs killed at the period's end:";
  for (const auto& [what, count] : seen) std::cout << " " << what << " " << count;
  std::cout << "\n";
}

}  // namespace
}  // namespace vendoria
