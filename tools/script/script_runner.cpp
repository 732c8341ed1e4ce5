// SPDX-License-Identifier: GPL-3.0-or-later

#include "script_runner.h"

#include <filesystem>
#include <istream>
#include <ostream>

#include "core/model/stored_names.h"
#include "core/platform/transcript_text.h"

namespace vendoria {

// Game output lines go straight into the transcript, and modal dialogs are answered by
// driveDialog. The seed of 1 matches the initial lastSeed_.
ScriptRunner::ScriptRunner(std::ostream& out, std::string tableFile)
    : out_(out), random_(RandomSource::fromSeed(1)), tableFile_(std::move(tableFile)) {
  platform_.onLine = [this](const std::string& line) { say(line); };
  platform_.modalDriver = [this](Dialog& dialog) { driveDialog(dialog); };
}

ScriptRunner::~ScriptRunner() = default;

// If the absolute path cannot be formed, the bare relative name is used instead.
std::string ScriptRunner::defaultTableFile() {
  std::error_code ec;
  const auto file = std::filesystem::absolute(StoredNames::HighScoreFile, ec);
  return ec ? std::string(StoredNames::HighScoreFile) : file.string();
}

void ScriptRunner::say(const std::string& line) {
  out_ << line << '\n';
}

void ScriptRunner::run(std::istream& in) {
  std::string line;
  // Line numbers count every input line, blank and comment lines included, so an error line names
  // the real script line.
  for (int number = 1; std::getline(in, line); ++number) {
    if (!runLine(line, number)) break;
  }
  out_.flush();
}

bool ScriptRunner::runLine(std::string_view line, int number) {
  line = trimmed(line);
  // Blank lines and lines starting with # are skipped without being echoed.
  if (line.empty() || line.front() == '#') return true;
  say("> " + std::string(line));
  ScriptArguments args(line);
  const std::string_view name = args.word();
  try {
    const Command* command = nullptr;
    // The first command whose name matches is taken, and later duplicates are ignored.
    for (const Command& candidate : commands())
      if (!command && candidate.name == name) command = &candidate;
    if (!command) throw Failure{"unknown command " + std::string(name)};
    (this->*command->run)(args);
  } catch (const Failure& failure) {
    // Failures are reported as error lines and not rethrown, so the script continues with the next
    // line.
    say("error " + std::to_string(number) + " " + vendoria::quoted(failure.why));
  } catch (const std::exception& e) {
    say("error " + std::to_string(number) + " " + vendoria::quoted(e.what()));
  }
  // Once the platform reports the program ended, this returns false and run stops reading.
  return !platform_.ended;
}

Form1& ScriptRunner::form() {
  Form1* form = program_ ? program_->mainWindow() : nullptr;
  if (!form) throw Failure{"the program has not started"};
  return *form;
}

Control& ScriptRunner::control(std::string_view name) {
  Control* found = form().find(name);
  if (!found) throw Failure{"no control " + std::string(name)};
  return *found;
}

void ScriptRunner::startProgram() {
  // A new Program replaces any earlier one. The table file is set before start() runs.
  program_ = std::make_unique<Program>(platform_, random_, locale_);
  program_->session.HighScoreFile = tableFile_;
  program_->start();
}

}  // namespace vendoria
