// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "core/model/high_score_file.h"
#include "core/table_files.h"
#include "core/temp_dir.h"

namespace vendoria {
namespace {

namespace fs = std::filesystem;

TEST(HighScoreFile, RecordsAreNamesThenLittleEndianScoresWithZeroFiller) {
  const std::string bytes = highScoreRecords(defaults());
  ASSERT_EQ(bytes.size(), 250u);
  EXPECT_EQ(bytes.substr(0, 25), "Karvelino                ");
  EXPECT_EQ(bytes.substr(100, 25), "Karvelino                ");
  EXPECT_EQ(bytes.substr(125, 25), std::string("\x80\x96\x98\x00", 4) + std::string(21, '\0'));
  EXPECT_EQ(bytes.substr(225, 4), std::string("\xa0\x86\x01\x00", 4));  // 100000
  HighScoreTable t = defaults();
  t[0] = {entryName("Zé"), -2};
  EXPECT_EQ(highScoreRecords(t).substr(0, 3), "Z\xe9 ");
  EXPECT_EQ(highScoreRecords(t).substr(125, 4), "\xfe\xff\xff\xff");

  // Read back, the records give the same table; missing bytes read as zeros, extra ones are
  // not read.
  const HighScoreTable back = tableFromRecords(highScoreRecords(t) + "tail");
  for (std::size_t i = 0; i < t.size(); ++i) {
    EXPECT_EQ(back[i].Name, t[i].Name);
    EXPECT_EQ(back[i].Score, t[i].Score);
  }
  const HighScoreTable shortOne = tableFromRecords("Ana");
  EXPECT_EQ(shortOne[0].Name, "Ana" + std::string(22, '\0'));
  EXPECT_EQ(shortOne[0].Score, 0);
  EXPECT_EQ(shortOne[4].Name, std::string(25, '\0'));
}

TEST(HighScoreFile, LoadRepairsAndWritesBackOnlyWhenSomethingWasRepaired) {
  const std::string good =
      fileOf({{"Ana", 50000}, {"Bia", 40000}, {"Caio", 30000}, {"Duda", 20000}, {"Edu", 10000}});
  struct Case {
    const char* what;
    std::optional<std::string> before;  // none: no file
    std::vector<std::int32_t> scores;
    std::optional<std::string> after;  // none: the repaired table, then any bytes past 250
  } cases[] = {
      {"no file",
       std::nullopt,
       {10000000, 5000000, 1000000, 500000, 100000},
       highScoreRecords(defaults())},
      {"empty file",
       std::string(),
       {10000000, 5000000, 1000000, 500000, 100000},
       highScoreRecords(defaults())},
      {"complete, nothing to repair", good, {50000, 40000, 30000, 20000, 10000}, good},
      // Only the first score record is in the file; the rest read as 0.
      {"short", good.substr(0, 150), {50000, 5000000, 1000000, 500000, 100000}, std::nullopt},
      {"longer, with a repair",
       fileOf({{"Ana", 50000}, {"Bia", 40000}, {"Caio", 0}, {"Duda", 20000}, {"Edu", 10000}}) +
           "TAIL",
       {50000, 40000, 1000000, 20000, 10000},
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path file = dir / "Lemons.dat";
    if (c.before) writeAll(file, *c.before);
    HighScoreTable t;
    LoadHighScores(t, file);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(t[i].Score, c.scores[i]) << i;
    const bool longer = c.before && c.before->size() > 250;
    EXPECT_EQ(readAll(file), c.after ? *c.after : highScoreRecords(t) + (longer ? "TAIL" : ""));
    EXPECT_EQ(t[0].Name.size(), 25u);
  }
}

TEST(HighScoreFile, BytesSurviveAReadAndAWrite) {
  // Names made of the bytes 129 to 253, the five the code page leaves undefined among them.
  std::string names;
  for (int b = 129; b <= 253; ++b) names.push_back(static_cast<char>(b));
  std::string bytes =
      fileOf({{"", 10000}, {"", 20000}, {"", 30000}, {"", 40000}, {"", 50000}}, '\0');
  bytes.replace(0, 125, names);
  TempDir dir;
  const fs::path file = dir / "Lemons.dat";
  writeAll(file, bytes + "extra bytes past the table");
  HighScoreTable t;
  LoadHighScores(t, file);
  EXPECT_EQ(t[0].Name.substr(0, 7), "\u0081\u201a\u0192");  // bytes 129, 130, 131
  EXPECT_EQ(t[4].Name.substr(0, 4), "\u00e5\u00e6");        // bytes 229, 230
  ASSERT_TRUE(SaveHighScores(t, file));
  EXPECT_EQ(readAll(file), bytes + "extra bytes past the table");
}

TEST(HighScoreFile, AFileThatCannotBeUsedNeverStopsTheGame) {
  // A folder or a pipe where the file should be: unreadable, so loaded as the defaults and
  // never written over.
  for (const bool pipe : {false, true}) {
    SCOPED_TRACE(pipe ? "pipe" : "folder");
    TempDir dir;
    const fs::path file = dir / "Lemons.dat";
    if (pipe)
      ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    else
      fs::create_directory(file);
    HighScoreTable t;
    EXPECT_FALSE(LoadHighScores(t, file));
    EXPECT_EQ(t[0].Score, 10000000);
    EXPECT_FALSE(SaveHighScores(t, file));
    EXPECT_EQ(fs::symlink_status(file).type(),
              pipe ? fs::file_type::fifo : fs::file_type::directory);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
  }

  // A folder that does not exist: a missing file, not an unreadable one.
  TempDir dir;
  HighScoreTable u;
  EXPECT_TRUE(LoadHighScores(u, dir / "missing" / "Lemons.dat"));
  EXPECT_EQ(u[4].Score, 100000);
  EXPECT_FALSE(SaveHighScores(u, dir / "missing" / "Lemons.dat"));
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

// A long file with holes, needing a repair: the save copies what lies past the table a block
// at a time and leaves the holes as holes.
TEST(HighScoreFile, ALongSparseFileKeepsItsTailAndItsHoles) {
  TempDir dir;
  const fs::path file = dir / "Lemons.dat";
  constexpr off_t kSize = 64 << 20, kMiddle = 32 << 20;
  {
    std::ofstream out(file, std::ios::binary);
    out << fileOf({{"Ana", 0}}) << "after the table";
    out.seekp(kMiddle) << "in the middle";
    out.seekp(kSize - 3) << "end";
  }
  HighScoreTable t;
  ASSERT_TRUE(LoadHighScores(t, file));
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, kSize);
  EXPECT_LT(st.st_blocks * 512, 1 << 20) << "the holes were filled";
  std::ifstream in(file, std::ios::binary);
  const auto at = [&in](off_t offset, std::size_t length) {
    std::string bytes(length, '\0');
    in.seekg(offset).read(bytes.data(), static_cast<std::streamsize>(length));
    return bytes;
  };
  EXPECT_EQ(t[0].Score, 10000000);
  EXPECT_EQ(at(0, 265), highScoreRecords(t) + "after the table");
  EXPECT_EQ(at(kMiddle - 1, 14), std::string(1, '\0') + "in the middle");
  EXPECT_EQ(at(kSize - 4, 4), std::string(1, '\0') + "end");
}

// A save killed before its rename leaves its temporary file; the next save of the same table
// removes it, and nothing else.
TEST(HighScoreFile, ASaveRemovesTheTemporaryFilesOfKilledSaves) {
  const pid_t dead = ::fork();
  if (dead == 0) ::_exit(0);
  ASSERT_GT(dead, 0);
  ASSERT_EQ(::waitpid(dead, nullptr, 0), dead);
  const std::string gone = std::to_string(dead), alive = std::to_string(::getppid());
  TempDir dir;
  const std::vector<std::string> kept = {
      ".Lemons.dat." + alive + ".0",   ".Lemons.dat." + gone + ".x", ".Lemons.dat." + gone,
      ".Other.dat." + gone + ".0",     "Lemons.dat." + gone + ".0",  ".Lemons.dat.-1.0",
      ".Lemons.dat.00" + gone + "x.0",
  };
  for (const auto& name : kept) writeAll(dir / name, "kept");
  writeAll(dir / (".Lemons.dat." + gone + ".0"), "left by a killed save");
  writeAll(dir / (".Lemons.dat." + gone + ".12"), "left by a killed save");
  ASSERT_TRUE(SaveHighScores(defaults(), dir / "Lemons.dat"));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  std::vector<std::string> wanted = kept;
  wanted.push_back("Lemons.dat");
  std::sort(wanted.begin(), wanted.end());
  EXPECT_EQ(names, wanted);
}

// Someone else's file: the new one keeps its owner and group; where the folder refuses a new
// file (a shared folder with the sticky bit, a folder of someone else's) or the new file could
// not take the old owner or group, a file the player may write is written in place, bytes
// past the table untouched.
TEST(HighScoreFile, SomeoneElsesFileKeepsItsOwnerAndAWritableFileIsNeverRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to play two users";
  TempDir dir;
  fs::permissions(dir.path(),
                  fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  const std::string tail = "past the table";

  const fs::path owned = dir / "Lemons.dat";
  writeAll(owned, fileOf({{"Ana", 50000}}) + tail);
  ASSERT_EQ(::chown(owned.c_str(), kOtherUser, kOtherUser), 0);
  ASSERT_TRUE(SaveHighScores(defaults(), owned));
  struct stat st {};
  ASSERT_EQ(::stat(owned.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, kOtherUser);
  EXPECT_EQ(st.st_gid, kOtherUser);
  EXPECT_EQ(readAll(owned), highScoreRecords(defaults()) + tail);

  constexpr auto kShared = fs::perms::all, kOwnersOnly = fs::perms::owner_all |
                                                         fs::perms::group_exec |
                                                         fs::perms::others_exec;
  const struct {
    const char* what;
    fs::perms folder;
    uid_t owner;
    gid_t group;
    bool replaced;  // by a new file, rather than written in place
  } cases[] = {
      {"sticky shared folder", kShared | fs::perms::sticky_bit, 0, 0, false},
      {"someone else's folder", kOwnersOnly, 0, 0, false},
      {"shared folder, someone else's file", kShared, 0, 0, false},
      {"shared folder, the player's file in a group not theirs", kShared, kOtherUser, 0, false},
      {"shared folder, the player's own file", kShared, kOtherUser, kOtherUser, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = dir / "shared";
    fs::remove_all(folder);
    fs::create_directory(folder);
    fs::permissions(folder, c.folder);
    const fs::path file = folder / "Lemons.dat";
    writeAll(file, fileOf({{"Ana", 50000}}) + tail);
    ASSERT_EQ(::chown(file.c_str(), c.owner, c.group), 0);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read |
                              fs::perms::others_write);
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    const ino_t before = st.st_ino;
    HighScoreTable t = defaults();
    t[0] = {entryName("Bia"), 20000000};
    EXPECT_TRUE(savedAs(kOtherUser, [&] { return SaveHighScores(t, file); }));
    EXPECT_EQ(readAll(file), highScoreRecords(t) + tail);
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, c.owner);
    EXPECT_EQ(st.st_gid, c.group);
    EXPECT_EQ(st.st_ino != before, c.replaced);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  }
}

// No folder could hold the file: the table lives in memory and nothing is written anywhere,
// not even in the working directory.
TEST(HighScoreFile, WithoutAFileTheTableLivesInMemoryOnly) {
  TempDir here(true);
  HighScoreTable t;
  LoadHighScores(t, {});
  EXPECT_EQ(highScoreRecords(t), highScoreRecords(defaults()));
  InsertHighScore(t, "Ana", 20000000);
  EXPECT_FALSE(SaveHighScores(t, {}));
  EXPECT_EQ(t[0].Name, entryName("Ana"));
  EXPECT_TRUE(fs::is_empty(here.path()));
}

TEST(HighScoreFile, AReadOnlyFileLoadsAndIsLeftAsItWas) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  TempDir dir;
  const fs::path file = dir / "Lemons.dat";
  const std::string before = fileOf({{"Ana", 50000}, {"Bia", 0}});
  writeAll(file, before);
  fs::permissions(file, fs::perms::owner_read);
  HighScoreTable t;
  LoadHighScores(t, file);
  EXPECT_EQ(t[0].Score, 50000);
  EXPECT_EQ(t[1].Score, 5000000);
  EXPECT_EQ(readAll(file), before);
  EXPECT_FALSE(SaveHighScores(t, file));
}

TEST(HighScoreFile, AWriteKeepsTheFilesPermissionsAndFollowsALink) {
  TempDir dir;
  const fs::path real = dir / "real.dat";
  writeAll(real, std::string(300, 'x'));
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("real.dat", dir / "Lemons.dat");
  ASSERT_TRUE(SaveHighScores(defaults(), dir / "Lemons.dat"));
  EXPECT_TRUE(fs::is_symlink(dir / "Lemons.dat"));
  EXPECT_EQ(readAll(real), highScoreRecords(defaults()) + std::string(50, 'x'));
  EXPECT_EQ(fs::status(real).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// What a table brought from elsewhere may replace the player's with: a table exactly as the game
// writes it, and nothing else.
TEST(HighScoreFile, OnlyBytesOfATableTheGameWouldKeepReadAsOne) {
  // Names as the file holds them: one Windows-1252 byte a character.
  const std::string good = fileOf(
      {{"Ana", 50000}, {"Z\xe9", 40000}, {"Caio", 30000}, {"Duda", 20000}, {"Edu", 10000}}, '\0');
  std::string undefinedByte = good;
  undefinedByte[3] = '\x81';
  std::string tab = good;
  tab[3] = '\t';
  struct Case {
    const char* what;
    std::string bytes;
    bool taken;
  };
  const Case cases[] = {
      {"a table the game wrote", good, true},
      {"the defaults", highScoreRecords(defaults()), true},
      {"bytes past 250, never read", good + "more", true},
      {"one byte short", good.substr(0, 249), false},
      {"nothing", "", false},
      {"zero bytes", std::string(250, '\0'), false},
      {"a text", std::string(300, 'a'), false},
      {"filler that is not zero",
       fileOf({{"Ana", 50000}, {"Bia", 40000}, {"Caio", 30000}, {"Duda", 20000}, {"Edu", 10000}}),
       false},
      {"a byte the code page leaves undefined", undefinedByte, false},
      {"a control character in a name", tab, false},
      {"a score below the floor, which a kept table never holds",
       fileOf({{"Ana", 50000}, {"Bia", 40000}, {"Caio", 30000}, {"Duda", 20000}, {"Edu", 9999}},
              '\0'),
       false},
  };
  for (const Case& c : cases) {
    const auto table = keptTableFromBytes(c.bytes);
    EXPECT_EQ(table.has_value(), c.taken) << c.what;
    if (table) {
      EXPECT_EQ(highScoreRecords(*table), c.bytes.substr(0, 250)) << c.what;
    }
  }
}

}  // namespace
}  // namespace vendoria
