#pragma once

#include <deque>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/locale_facts.h"
#include "model/random_source.h"
#include "platform/scripted_platform.h"
#include "ui/main/program.h"

namespace vendoria {

// Runs the game headless from script commands and writes the transcript. See README.md for
// the command language; a line it cannot carry out gives an `error` line and is skipped.
class ScriptRunner {
 public:
  explicit ScriptRunner(std::ostream& out);
  ~ScriptRunner();

  void run(std::istream& in);
  // Returns false once the program has ended.
  bool runLine(std::string_view line, int number);

 private:
  struct Failure {
    std::string why;
  };

  void execute(std::string_view command, std::string_view args);
  void startProgram();
  void driveDialog(Dialog& dialog);
  void show(Form& form, std::string_view name, const std::string& prefix);
  void printState();
  Form1& form();
  Control& control(std::string_view name);
  void say(const std::string& line);

  std::ostream& out_;
  LocaleFacts locale_ = LocaleFacts::ptBR();
  ScriptedPlatform platform_;
  RandomSource random_;
  std::unique_ptr<Program> program_;
  std::deque<std::string> names_;
  int setupDays_ = 60;
  std::string setupLevel_ = "easy";
};

}  // namespace vendoria
