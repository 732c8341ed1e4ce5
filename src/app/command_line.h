// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vendoria {

// What the command line asks for. It is read before any window system is touched, so that
// --help and --version work without a display.
struct CommandLine {
  enum class Action { Play, Help, Version, Refuse };
  Action action = Action::Play;
  std::string error;  // why it was refused
  // --seed N: the game draws as the driver's "seed N" does; otherwise the clock seeds it.
  std::optional<std::uint64_t> seed;
};

// Our own options, and the window-system options Qt reads itself (-platform xcb, -style ...),
// which are let through to it; anything else is refused.
CommandLine readCommandLine(int argc, const char* const* argv);

std::string helpText();
std::string versionText(const std::string& version);

}  // namespace vendoria
