// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/file_bytes.h"
#include "core/model/high_score_file.h"

namespace vendoria {

// Files for the tests of the high-score file and its saves.

// The user that plays "someone else" when the tests run as the superuser.
inline constexpr uid_t kOtherUser = 65534;

inline HighScoreTable defaults() {
  HighScoreTable t;
  RepairHighScores(t);
  return t;
}

// A file of five entries; filler bytes are 'f' so that a rewrite would show.
inline std::string fileOf(const std::vector<std::pair<std::string, std::int32_t>>& entries,
                          char filler = 'f') {
  std::string bytes(250, filler);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::string name = entries[i].first;
    name.resize(25, ' ');
    bytes.replace(i * 25, 25, name);
    const auto score = static_cast<std::uint32_t>(entries[i].second);
    for (std::size_t b = 0; b < 4; ++b)
      bytes[125 + i * 25 + b] = static_cast<char>(score >> (8 * b));
  }
  return bytes;
}

// Runs `work` as another user in a child process; its result (0 to 255), or -1 when the child
// could not become that user or did not end normally.
inline int runAs(uid_t user, const std::function<int()>& work) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(::setgid(user) == 0 && ::setuid(user) == 0 ? work() : 255);
  int status = 0;
  if (child <= 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status) == 255 ? -1 : WEXITSTATUS(status);
}

inline bool savedAs(uid_t user, const std::function<bool()>& save) {
  return runAs(user, [&] { return save() ? 0 : 1; }) == 0;
}

}  // namespace vendoria
