// SPDX-License-Identifier: GPL-3.0-or-later

// Two programs on one data folder, as two drivers or a driver beside the game: each holds the
// kept period it plays and the table only while it writes it, and a killed holder never blocks.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <vector>

#include "core/file_bytes.h"
#include "core/model/file_lock.h"
#include "core/model/high_score_file.h"
#include "core/model/stored_names.h"
#include "core/platform/kept_period.h"
#include "core/platform/scripted_platform.h"
#include "core/rules/high_score_table.h"
#include "core/script_runs.h"
#include "core/temp_dir.h"

namespace vendoria {
namespace {

namespace fs = std::filesystem;

TEST(SharedFolder, AKeptPeriodIsClaimedByOneLiveProgramAtATime) {
  TempDir folder;
  const std::string place = (folder / StoredNames::KeptPeriodFile).string();
  ScriptedPlatform one, other;
  const auto state = [](ScriptedPlatform& program, const std::string& where) {
    return program.claimKeptPeriod(where).state;
  };
  EXPECT_EQ(state(one, ""), ClaimState::Held) << "nothing kept, nothing to share";
  {
    const Claim held = one.claimKeptPeriod(place);
    ASSERT_EQ(held.state, ClaimState::Held);
    EXPECT_EQ(state(other, place), ClaimState::Busy);
    EXPECT_EQ(other.claimHighScores((folder / StoredNames::HighScoreFile).string()).state,
              ClaimState::Held)
        << "the table has a lock of its own";
  }
  EXPECT_EQ(state(other, place), ClaimState::Held) << "let go with its claim";

  // A holder killed while it holds never blocks the next.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const Claim held = one.claimKeptPeriod(place);
    const char word = held.state == ClaimState::Held ? 'y' : 'n';
    if (::write(ready[1], &word, 1) != 1) ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  char word = 0;
  ASSERT_EQ(::read(ready[0], &word, 1), 1);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_EQ(word, 'y');
  EXPECT_EQ(state(other, place), ClaimState::Busy);
  ::kill(child, SIGKILL);
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  EXPECT_EQ(state(other, place), ClaimState::Held);
}

// A program whose save of the table is held up after it has read the table (stopped, swapped
// out, a slow disk) keeps the table's lock: another program never writes the table under it.
// Its player is asked to try again, and both records end in the table; a player who gives up
// hears so, and the table is left to its holder.
class HeldUpTable : public ScriptedPlatform {
 public:
  std::function<int()> onBusy;
  int showMessage(const std::string& text, int style, const std::string& title) override {
    if (text == kHighScoresBusy) queueAnswer(onBusy());
    return ScriptedPlatform::showMessage(text, style, title);
  }
};

TEST(SharedFolder, ARecordIsNeverWrittenUnderATableAnotherProgramHolds) {
  TempDir folder;
  const fs::path file = folder / StoredNames::HighScoreFile;
  HeldUpTable platform;
  Session session;
  session.HighScoreFile = file.string();
  HighScoreTable read;
  RepairHighScores(read);

  auto holder = std::make_unique<FileLock>(file.string() + StoredNames::LockEnding);
  ASSERT_EQ(holder->state(), FileLock::State::Held);
  int asked = 0;
  platform.onBusy = [&] {
    // Until the player answers, the holder goes on: its record goes into the table it read.
    if (++asked == 2) {
      InsertHighScore(read, "Bia", 30000000);
      EXPECT_TRUE(SaveHighScores(read, file));
      holder.reset();
    }
    return Answer::Retry;
  };
  ASSERT_TRUE(enterConfirmedHighScore(platform, session, "Ana", 20000000));
  EXPECT_EQ(asked, 2);
  const HighScoreTable both = tableFromRecords(readAll(file));
  EXPECT_EQ(both[0].Name, entryName("Bia"));
  EXPECT_EQ(both[1].Name, entryName("Ana"));

  holder = std::make_unique<FileLock>(file.string() + StoredNames::LockEnding);
  const std::string before = readAll(file);
  platform.onBusy = [] { return Answer::Cancel; };
  EXPECT_FALSE(enterConfirmedHighScore(platform, session, "Caio", 40000000));
  EXPECT_EQ(readAll(file), before);
}

// Makes a folder take no new file and let none go while its files stay writable, as a
// read-only folder or a disk without a free inode: the immutable flag for root (whom
// permissions do not stop), read-only permissions for anyone else.
class FrozenFolder {
 public:
  explicit FrozenFolder(const fs::path& folder) : folder_(folder) {
    if (::geteuid() != 0) {
      frozen_ = ::chmod(folder.c_str(), 0555) == 0;
      return;
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags |= FS_IMMUTABLE_FL;
      frozen_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (fd >= 0) ::close(fd);
  }
  ~FrozenFolder() {
    if (!frozen_) return;
    if (::geteuid() != 0) {
      ::chmod(folder_.c_str(), 0700);
      return;
    }
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags &= ~FS_IMMUTABLE_FL;
      ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    if (fd >= 0) ::close(fd);
  }
  FrozenFolder(const FrozenFolder&) = delete;
  FrozenFolder& operator=(const FrozenFolder&) = delete;
  bool frozen() const { return frozen_; }

 private:
  fs::path folder_;
  bool frozen_ = false;
};

// In such a folder the period's end is written over the kept period and the period emptied in
// place of its removal, so that a period that ended with a record is never offered again; where
// not even a lock file can be made, a kept period is offered to no program.
TEST(SharedFolder, AFolderThatTakesNoNewFileNeverGivesTwoRecordsForOnePeriod) {
  TempDir folder;
  const fs::path kept = folder / StoredNames::KeptPeriodFile;
  const fs::path file = folder / StoredNames::HighScoreFile;
  Runs runs(folder.path());
  // The last day of a period, made a record by a fortune in cash.
  std::string days = "seed 40\nstart\n";
  for (int day = 1; day < 60; ++day) days += "click Command1\n";
  runs.play(days + "stop kill\n");
  std::string lastDay = readAll(kept);
  const auto cash = lastDay.find("\nCash ");
  ASSERT_NE(cash, std::string::npos);
  lastDay.replace(cash, lastDay.find('\n', cash + 1) - cash, "\nCash 100000.0000");
  writeAll(kept, lastDay);
  const auto records = [&] {
    const HighScoreTable table = tableFromRecords(readAll(file));
    return std::count_if(table.begin(), table.end(),
                         [](const HighScoreEntry& e) { return e.Name == entryName("Ana"); });
  };
  const std::string playOn = "answer 6\nname \"Ana\"\nstart\nclick Command1\nstop kill\n";
  {
    const FrozenFolder frozen(folder.path());
    if (!frozen.frozen()) GTEST_SKIP() << "this file system cannot refuse new files";
    std::string transcript = runs.play(playOn);
    ASSERT_NE(transcript.find("dialog MarcaDor"), std::string::npos) << transcript;
    EXPECT_EQ(records(), 1);
    transcript = runs.play(playOn);
    EXPECT_EQ(transcript.find("Continuar"), std::string::npos) << transcript;
    EXPECT_EQ(transcript.find("dialog MarcaDor"), std::string::npos) << transcript;
    EXPECT_EQ(records(), 1);
  }
  fs::remove(folder / (std::string(StoredNames::KeptPeriodFile) + StoredNames::LockEnding));
  writeAll(kept, lastDay);
  const FrozenFolder frozen(folder.path());
  const std::string transcript = runs.play(playOn);
  EXPECT_EQ(transcript.find("Continuar"), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("Periodo.txt.lock"), std::string::npos) << transcript;
  EXPECT_EQ(readAll(kept), lastDay);
  EXPECT_EQ(records(), 1);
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
