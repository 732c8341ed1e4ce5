// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "script_runner.h"

namespace vendoria {

// Plays the scripts one after another in `folder`, as runs of the driver there, and gives the
// transcript of the last one.
class Runs {
 public:
  explicit Runs(const std::filesystem::path& folder)
      : runner_(out_, (folder / "Lemons.dat").string()) {}
  std::string play(std::string_view script) {
    const auto from = out_.str().size();
    int number = 0;
    for (std::string_view rest = script; !rest.empty();) {
      const auto newline = rest.find('\n');
      runner_.runLine(rest.substr(0, newline), ++number);
      rest.remove_prefix(newline == std::string_view::npos ? rest.size() : newline + 1);
    }
    return out_.str().substr(from);
  }

 private:
  std::ostringstream out_;
  ScriptRunner runner_;
};

}  // namespace vendoria
