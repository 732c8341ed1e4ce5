// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <deque>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/game/program.h"
#include "core/model/locale_facts.h"
#include "core/model/random_source.h"
#include "core/platform/scripted_platform.h"
#include "core/windows/frm_about.h"
#include "script_arguments.h"

namespace vendoria {

// Runs the game headless from script commands and writes the transcript. See README.md for
// the command language; a line it cannot carry out gives an `error` line and is skipped.
class ScriptRunner {
 public:
  // The high-score table is `tableFile`: by default the file of that name in the working
  // directory at the time the runner is made.
  explicit ScriptRunner(std::ostream& out, std::string tableFile = defaultTableFile());
  ~ScriptRunner();

  void run(std::istream& in);
  // Returns false once the program has ended.
  bool runLine(std::string_view line, int number);
  // The most ticks one `tick` command may ask for; more is an error line. The fuzz target
  // lowers it so that one input stays short.
  void setMostTicks(long most) { mostTicks_ = most; }

  // One command of the script language: its name, the forms of its arguments as README.md
  // lists them (alternatives separated by " | "), and the member that carries it out.
  struct Command {
    std::string_view name;
    std::string_view forms;
    void (ScriptRunner::*run)(ScriptArguments&);
  };
  static std::span<const Command> commands();
  static std::string defaultTableFile();

 private:
  using Failure = ScriptFailure;

  // The commands, in the order README.md lists them (script_commands.cpp).
  void locale(ScriptArguments& args);
  void seed(ScriptArguments& args);
  void draws(ScriptArguments& args);
  void answer(ScriptArguments& args);
  void name(ScriptArguments& args);
  void setup(ScriptArguments& args);
  void setting(ScriptArguments& args);
  void screen(ScriptArguments& args);
  void start(ScriptArguments& args);
  void click(ScriptArguments& args);
  void down(ScriptArguments& args);
  void up(ScriptArguments& args);
  void key(ScriptArguments& args);
  void type(ScriptArguments& args);
  void tick(ScriptArguments& args);
  void close(ScriptArguments& args);
  void stop(ScriptArguments& args);
  void window(ScriptArguments& args);
  void about(ScriptArguments& args);
  void desktop(ScriptArguments& args);
  void show(ScriptArguments& args);
  void state(ScriptArguments& args);
  void history(ScriptArguments& args);

  void beforeStart(std::string_view command);
  void press(ScriptArguments& args, bool down);
  void startProgram();
  void driveDialog(Dialog& dialog);
  void driveAbout(frmAbout& about);
  void show(Form& form, std::string_view name, const std::string& prefix);
  void printState();
  void printHistory();
  Form1& form();
  Control& control(std::string_view name);
  void say(const std::string& line);

  std::ostream& out_;
  LocaleFacts locale_ = LocaleFacts::ptBR();
  ScriptedPlatform platform_;
  RandomSource random_;
  std::string tableFile_;
  std::unique_ptr<Program> program_;
  std::deque<std::string> names_;
  // What the next About dialog does before its OK: "move" or "click", and the control.
  std::deque<std::pair<std::string, std::string>> aboutActions_;
  int setupDays_ = 60;
  std::string setupLevel_ = "easy";
  int setupAddressClicks_ = 0;
  long mostTicks_ = 1'000'000;
  std::uint64_t lastSeed_ = 1;
};

}  // namespace vendoria
