// SPDX-License-Identifier: GPL-3.0-or-later

#include "script_runner.h"

#include <charconv>
#include <istream>
#include <ostream>

#include "core/controls/report_area.h"
#include "core/controls/text_box.h"
#include "core/platform/transcript_text.h"
#include "script_text.h"

namespace vendoria {
namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

std::string_view takeWord(std::string_view& in) {
  in = trimmed(in);
  const auto end = in.find_first_of(" \t");
  const auto word = in.substr(0, end);
  in.remove_prefix(word.size());
  in = trimmed(in);
  return word;
}

template <typename T>
std::optional<T> number(std::string_view word) {
  T value{};
  const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
  if (result.ec != std::errc() || result.ptr != word.data() + word.size()) return std::nullopt;
  return value;
}

}  // namespace

ScriptRunner::ScriptRunner(std::ostream& out) : out_(out), random_(RandomSource::fromSeed(1)) {
  platform_.onLine = [this](const std::string& line) { say(line); };
  platform_.modalDriver = [this](Dialog& dialog) { driveDialog(dialog); };
}

ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::say(const std::string& line) {
  out_ << line << '\n';
}

void ScriptRunner::run(std::istream& in) {
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!runLine(line, number)) break;
  }
  out_.flush();
}

bool ScriptRunner::runLine(std::string_view line, int number) {
  line = trimmed(line);
  if (line.empty() || line.front() == '#') return true;
  say("> " + std::string(line));
  std::string_view args = line;
  const std::string_view command = takeWord(args);
  try {
    execute(command, args);
  } catch (const Failure& failure) {
    say("error " + std::to_string(number) + " " + quoted(failure.why));
  } catch (const std::exception& e) {
    say("error " + std::to_string(number) + " " + quoted(e.what()));
  }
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

void ScriptRunner::execute(std::string_view command, std::string_view args) {
  const auto requireEnd = [&] {
    if (!trimmed(args).empty()) throw Failure{"unexpected " + std::string(trimmed(args))};
  };
  const auto beforeStart = [&] {
    if (program_) throw Failure{std::string(command) + " comes before start"};
  };
  const auto text = [&]() {
    auto value = takeQuoted(args);
    if (!value) throw Failure{"expected a quoted text"};
    args = trimmed(args);
    return *value;
  };
  const auto whole = [&](long low, long high) {
    const auto word = takeWord(args);
    const auto value = number<long>(word);
    if (!value || *value < low || *value > high) throw Failure{"bad number " + std::string(word)};
    return *value;
  };

  if (command == "locale") {
    beforeStart();
    const auto name = takeWord(args);
    requireEnd();
    if (name == "pt_BR")
      locale_ = LocaleFacts::ptBR();
    else if (name == "en_US")
      locale_ = LocaleFacts::enUS();
    else
      throw Failure{"unknown locale " + std::string(name)};
  } else if (command == "seed") {
    const auto first = static_cast<std::uint64_t>(whole(0, 4'000'000'000L));
    requireEnd();
    random_.setSeedSource(RandomSource::countingFrom(first));
  } else if (command == "draws" || command == "answer") {
    if (trimmed(args).empty()) throw Failure{"nothing to queue"};
    std::deque<double> draws;
    std::deque<int> answers;
    while (!trimmed(args).empty()) {
      const auto word = takeWord(args);
      if (command == "draws") {
        const auto r = number<double>(word);
        if (!r || !(*r >= 0 && *r < 1)) throw Failure{"a draw lies in [0,1): " + std::string(word)};
        draws.push_back(*r);
      } else {
        const auto a = number<int>(word);
        if (!a || (*a != 1 && *a != 2 && *a != 6 && *a != 7))
          throw Failure{"bad answer " + std::string(word)};
        answers.push_back(*a);
      }
    }
    for (double r : draws) random_.queue(r);
    for (int a : answers) platform_.queueAnswer(a);
  } else if (command == "name") {
    names_.push_back(text());
    requireEnd();
  } else if (command == "setup") {
    const auto days = whole(60, 120);
    const auto level = std::string(takeWord(args));
    const long clicks = trimmed(args).empty() ? (level == "sandbox" ? 1 : 0) : whole(0, 100);
    requireEnd();
    if (days != 60 && days != 90 && days != 120) throw Failure{"days are 60, 90 or 120"};
    if (level != "easy" && level != "hard" && level != "sandbox")
      throw Failure{"unknown level " + level};
    setupDays_ = static_cast<int>(days);
    setupLevel_ = level;
    setupAddressClicks_ = static_cast<int>(clicks);
  } else if (command == "setting") {
    const auto key = std::string(takeWord(args));
    const auto value = text();
    requireEnd();
    if (key.empty()) throw Failure{"expected a key"};
    platform_.settings[ScriptedPlatform::settingKey("Tavrenko", "Vendoria", key)] = value;
  } else if (command == "screen") {
    const auto width = whole(1, 10'000'000);
    const auto height = whole(1, 10'000'000);
    requireEnd();
    platform_.screen = {static_cast<int>(width), static_cast<int>(height)};
  } else if (command == "start") {
    requireEnd();
    beforeStart();
    startProgram();
  } else if (command == "click") {
    auto& target = control(takeWord(args));
    requireEnd();
    target.click();
  } else if (command == "down" || command == "up") {
    auto& target = control(takeWord(args));
    MouseButton button = MouseButton::Left;
    const auto which = takeWord(args);
    requireEnd();
    if (which == "right")
      button = MouseButton::Right;
    else if (which == "middle")
      button = MouseButton::Middle;
    else if (!which.empty() && which != "left")
      throw Failure{"unknown button " + std::string(which)};
    if (command == "down")
      target.mouseDown(button);
    else
      target.mouseUp(button);
  } else if (command == "key") {
    const auto kind = takeWord(args);
    const auto code = static_cast<int>(whole(0, 65535));
    requireEnd();
    auto& main = form();
    if (kind == "down")
      main.keyDown(code);
    else if (kind == "up")
      main.keyUp(code);
    else if (kind == "press")
      main.keyPress(code);
    else
      throw Failure{"key down, key up or key press"};
  } else if (command == "type") {
    auto* box = dynamic_cast<TextBox*>(&control(takeWord(args)));
    if (!box) throw Failure{"only a text box takes typing"};
    const auto value = text();
    requireEnd();
    if (box->acceptsInput()) box->setText(limitCharacters(value, box->maxLength()));
  } else if (command == "tick") {
    const long count = trimmed(args).empty() ? 1 : whole(0, mostTicks_);
    requireEnd();
    auto& main = form();
    for (long i = 0; i < count && !platform_.ended; ++i)
      if (main.Timer1.enabled() && main.Timer1.onTick) main.Timer1.onTick();
  } else if (command == "close") {
    requireEnd();
    auto& main = form();
    if (!main.onCloseRequest) throw Failure{"the window cannot be closed yet"};
    main.onCloseRequest();
  } else if (command == "window") {
    auto& main = form();
    const auto first = takeWord(args);
    if (first == "normal" || first == "minimized" || first == "maximized") {
      requireEnd();
      main.setWindowState(first == "normal"      ? WindowState::Normal
                          : first == "minimized" ? WindowState::Minimized
                                                 : WindowState::Maximized);
    } else {
      const auto top = number<long>(first);
      if (!top || *top < -10'000'000 || *top > 10'000'000)
        throw Failure{"bad number " + std::string(first)};
      const auto left = whole(-10'000'000, 10'000'000);
      requireEnd();
      main.setTop(static_cast<float>(*top));
      main.setLeft(static_cast<float>(left));
    }
    // The desktop reports every change of place or state as a resize.
    main.resize();
  } else if (command == "about") {
    const auto action = std::string(takeWord(args));
    const auto target = std::string(takeWord(args));
    requireEnd();
    if (action != "move" && action != "click") throw Failure{"about move or about click"};
    frmAbout probe(platform_, locale_);
    if (!probe.find(target)) throw Failure{"no control " + target};
    aboutActions_.emplace_back(action, target);
  } else if (command == "desktop") {
    OpenResult result;
    if (std::string_view rest = args; takeWord(rest) == "error") {
      args = rest;
      result.errorNumber = static_cast<int>(whole(1, 65535));
      result.errorText = text();
    } else {
      result.code = static_cast<int>(whole(-2'147'483'647L, 2'147'483'647L));
    }
    requireEnd();
    platform_.openResult = result;
  } else if (command == "show") {
    if (trimmed(args).empty()) throw Failure{"show what?"};
    auto& main = form();
    while (!trimmed(args).empty()) show(main, takeWord(args), "");
  } else if (command == "state") {
    requireEnd();
    printState();
  } else if (command == "history") {
    requireEnd();
    printHistory();
  } else {
    throw Failure{"unknown command " + std::string(command)};
  }
}

void ScriptRunner::startProgram() {
  program_ = std::make_unique<Program>(platform_, random_, locale_);
  program_->start();
}

}  // namespace vendoria
