// SPDX-License-Identifier: GPL-3.0-or-later

// A lock file may lie in a folder that someone else can write: whatever lies at its name, the
// lock makes nothing elsewhere, locks nothing elsewhere and opens nothing but a regular file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "core/file_bytes.h"
#include "core/model/file_lock.h"
#include "core/temp_dir.h"

namespace vendoria {
namespace {

namespace fs = std::filesystem;

TEST(FileLock, OnlyARegularFileAtTheNameIsLocked) {
  struct Case {
    const char* what;
    // Puts something at `name`; `target` is where a link points.
    std::function<void(const fs::path& name, const fs::path& target)> place;
    FileLock::State state;
  } cases[] = {
      {"nothing: the file is made", [](const fs::path&, const fs::path&) {}, FileLock::State::Held},
      {"a link to a missing file",
       [](const fs::path& name, const fs::path& target) { fs::create_symlink(target, name); },
       FileLock::State::Unavailable},
      {"a link to an existing file",
       [](const fs::path& name, const fs::path& target) {
         writeAll(target, "someone's");
         fs::create_symlink(target, name);
       },
       FileLock::State::Unavailable},
      {"a pipe",
       [](const fs::path& name, const fs::path&) { ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0); },
       FileLock::State::Unavailable},
      {"a folder", [](const fs::path& name, const fs::path&) { fs::create_directory(name); },
       FileLock::State::Unavailable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir folder;
    const fs::path name = folder / "Lemons.dat.lock";
    const fs::path target = folder / "elsewhere";
    c.place(name, target);
    const bool targetWasThere = fs::exists(target);
    const FileLock lock(name);
    EXPECT_EQ(lock.state(), c.state);
    if (lock.state() == FileLock::State::Held) {
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(name)));
    }
    EXPECT_EQ(fs::exists(target), targetWasThere) << "made through a link";
    if (targetWasThere) {
      EXPECT_EQ(FileLock(target).state(), FileLock::State::Held) << "locked through a link";
      EXPECT_EQ(readAll(target), "someone's");
    }
  }
}

}  // namespace
}  // namespace vendoria
