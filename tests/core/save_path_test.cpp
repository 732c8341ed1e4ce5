// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "core/model/file_update.h"
#include "core/model/high_score_file.h"
#include "core/table_files.h"
#include "core/temp_dir.h"

namespace vendoria {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Lemons.dat as a link to some file of the player's. The start never writes through it: what
// does not read as a table is left byte for byte, told as unreadable, and the table is the
// defaults; a table behind a link is read and later saved through it.
TEST(SavePath, TheStartNeverWritesThroughALink) {
  const std::string table =
      fileOf({{"Ana", 50000}, {"Bia", 40000}, {"Caio", 30000}, {"Duda", 20000}, {"Edu", 10000}});
  const struct {
    const char* what;
    std::optional<std::string> target;  // none: the link names nothing
    bool readable;
  } cases[] = {
      {"a table", table, true},
      {"a table and more", table + "more", true},
      {"an empty file", std::string(), false},
      {"a short file", std::string(100, 'x'), false},
      {"a table with a score to repair",
       fileOf({{"Ana", 50000}, {"Bia", 0}, {"Caio", 30000}, {"Duda", 20000}, {"Edu", 10000}}),
       false},
      {"binary bytes", std::string(4096, '\0'), false},
      {"nothing", std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path target = dir / "system.conf";
    if (c.target) writeAll(target, *c.target);
    fs::create_symlink("system.conf", dir / "Lemons.dat");
    const auto before = namesIn(dir.path());
    HighScoreTable t;
    EXPECT_EQ(LoadHighScores(t, dir / "Lemons.dat"), c.readable);
    EXPECT_EQ(namesIn(dir.path()), before);
    EXPECT_TRUE(fs::is_symlink(dir / "Lemons.dat"));
    if (c.target) {
      EXPECT_EQ(readAll(target), *c.target);
    }
    if (!c.readable) {
      EXPECT_EQ(highScoreRecords(t), highScoreRecords(defaults()));
      continue;
    }
    EXPECT_EQ(t[0].Name, entryName("Ana"));
    InsertHighScore(t, "Zé", 60000);
    ASSERT_TRUE(SaveHighScores(t, dir / "Lemons.dat"));
    EXPECT_TRUE(fs::is_symlink(dir / "Lemons.dat"));
    EXPECT_EQ(readAll(target), highScoreRecords(t) + c.target->substr(250));
  }
}

// What a save would meet, as the player sees it: run as someone else when the tests run as
// the superuser, whom no permission binds.
TEST(SavePath, TheFileASaveWouldMeetIsKnownWithoutWritingIt) {
  TempDir dir;
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  const auto writable = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read |
                        fs::perms::others_write;
  const auto readOnly = fs::perms::owner_read | fs::perms::others_read;
  // Makes a file of `size` bytes that the player may or may not write.
  const auto fileOfSize = [](std::size_t size, fs::perms perms) {
    return [=](const fs::path& f) {
      writeAll(f, std::string(size, 't'));
      fs::permissions(f, perms);
    };
  };
  const struct {
    const char* name;
    std::function<void(const fs::path&)> make;
    HeadTarget seen;
  } cases[] = {
      {"nothing", [](const fs::path&) {}, HeadTarget::Missing},
      {"table", fileOfSize(250, writable), HeadTarget::Holds},
      {"longer", fileOfSize(4000, writable), HeadTarget::Holds},
      {"short", fileOfSize(249, writable), HeadTarget::Short},
      {"read-only", fileOfSize(250, readOnly), HeadTarget::ReadOnly},
      {"folder", [](const fs::path& f) { fs::create_directory(f); }, HeadTarget::NotAFile},
      {"pipe", [](const fs::path& f) { ::mkfifo(f.c_str(), 0666); }, HeadTarget::NotAFile},
      {"link to nothing", [](const fs::path& f) { fs::create_symlink("gone", f); },
       HeadTarget::NotAFile},
      {"link to a table",
       [&](const fs::path& f) {
         fileOfSize(250, writable)(f.string() + ".real");
         fs::create_symlink(f.filename().string() + ".real", f);
       },
       HeadTarget::Holds},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = dir / c.name;
    c.make(file);
    const std::string before = fs::is_regular_file(file) ? readAll(file) : "";
    const auto seen = [&] { return static_cast<int>(headTargetOf(file, 250)); };
    EXPECT_EQ(::geteuid() == 0 ? runAs(kOtherUser, seen) : seen(), static_cast<int>(c.seen));
    if (fs::is_regular_file(file)) {
      EXPECT_EQ(readAll(file), before);
    }
  }
  EXPECT_FALSE(fs::exists(dir / "nothing"));
}

}  // namespace
}  // namespace vendoria
