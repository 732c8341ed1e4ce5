// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "script_runner.h"

namespace vendoria {
namespace {

std::set<std::string> splitUsages(std::string_view prefix, std::string_view forms) {
  std::set<std::string> usages;
  for (;;) {
    const auto bar = forms.find(" | ");
    usages.insert(std::string(prefix) + std::string(forms.substr(0, bar)));
    if (bar == std::string_view::npos) return usages;
    forms.remove_prefix(bar + 3);
  }
}

// The command list of README.md: the code block opened by its comment line. A line's left
// column (up to two blanks) holds its usages; indented lines continue the line before.
std::set<std::string> readmeUsages() {
  std::ifstream readme(VENDORIA_SOURCE_DIR "/README.md");
  EXPECT_TRUE(readme) << "README.md";
  std::set<std::string> usages;
  std::string line;
  bool inList = false;
  while (std::getline(readme, line)) {
    if (!inList) {
      inList = line.starts_with("# comment;");
      continue;
    }
    if (line.starts_with("```")) break;
    if (line.empty() || line.front() == ' ') continue;
    usages.merge(splitUsages("", std::string_view(line).substr(0, line.find("  "))));
  }
  return usages;
}

// Adding a command is a table row and its handler; README.md must list it in the same forms.
TEST(ScriptCommands, ReadmeListsEveryCommandInTheFormsOfTheTable) {
  std::set<std::string> table;
  for (const auto& command : ScriptRunner::commands()) {
    const std::string name(command.name);
    table.merge(splitUsages(command.forms.empty() ? name : name + " ", command.forms));
  }
  EXPECT_EQ(readmeUsages(), table);
}

}  // namespace
}  // namespace vendoria
