// SPDX-License-Identifier: GPL-3.0-or-later

// The script language: one table row per command, and the member that carries it out.
#include <deque>

#include "core/controls/text_box.h"
#include "core/model/seed_text.h"
#include "core/model/stored_names.h"
#include "script_runner.h"
#include "script_text.h"

namespace vendoria {

// Each row pairs a command word with its argument pattern, as written in the script language, and
// the member that carries it out. The array is static, so the returned span stays valid for the
// whole run.
std::span<const ScriptRunner::Command> ScriptRunner::commands() {
  // clang-format off
  static constexpr Command kCommands[] = {
    {"locale",  "pt_BR|en_US",                            &ScriptRunner::locale},
    {"seed",    "N",                                      &ScriptRunner::seed},
    {"draws",   "R ...",                                  &ScriptRunner::draws},
    {"answer",  "N ...",                                  &ScriptRunner::answer},
    {"name",    "\"TEXT\"",                               &ScriptRunner::name},
    {"setup",   "DAYS LEVEL [N]",                         &ScriptRunner::setup},
    {"setting", "KEY \"TEXT\"",                           &ScriptRunner::setting},
    {"screen",  "W H",                                    &ScriptRunner::screen},
    {"start",   "",                                       &ScriptRunner::start},
    {"click",   "CONTROL",                                &ScriptRunner::click},
    {"down",    "CONTROL [BUTTON]",                       &ScriptRunner::down},
    {"up",      "CONTROL",                                &ScriptRunner::up},
    {"key",     "down CODE | up CODE | press CHARCODE",   &ScriptRunner::key},
    {"type",    "CONTROL \"TEXT\"",                       &ScriptRunner::type},
    {"tick",    "[N]",                                    &ScriptRunner::tick},
    {"close",   "",                                       &ScriptRunner::close},
    {"stop",    "close|kill",                             &ScriptRunner::stop},
    {"window",  "normal|minimized|maximized | TOP LEFT",  &ScriptRunner::window},
    {"about",   "move|click CONTROL",                     &ScriptRunner::about},
    {"desktop", "CODE | error N \"TEXT\"",                &ScriptRunner::desktop},
    {"show",    "CONTROL ...",                            &ScriptRunner::show},
    {"state",   "",                                       &ScriptRunner::state},
    {"history", "",                                       &ScriptRunner::history},
  };
  // clang-format on
  return kCommands;
}

void ScriptRunner::beforeStart(std::string_view command) {
  // This allows a command only while no program is running. Once `stop` resets `program_`, such
  // commands are accepted again before the next `start`.
  if (program_) throw Failure{std::string(command) + " comes before start"};
}

void ScriptRunner::locale(ScriptArguments& args) {
  beforeStart("locale");
  const auto name = args.word();
  // Trailing words are rejected before the name is checked. So `locale pt_BR x` reports
  // "unexpected x", not an unknown locale.
  args.end();
  if (name == "pt_BR")
    locale_ = LocaleFacts::ptBR();
  else if (name == "en_US")
    locale_ = LocaleFacts::enUS();
  else
    throw Failure{"unknown locale " + std::string(name)};
}

void ScriptRunner::seed(ScriptArguments& args) {
  // Any seed the program or the page takes, so that their games replay here.
  const auto word = args.word();
  // A word `seedFromText` cannot read is reported as a bad number.
  const auto first = seedFromText(word);
  if (!first) throw Failure{"bad number " + std::string(word)};
  args.end();
  // The generator restarts from this seed. `lastSeed_` keeps it so that `stop` can restart the
  // next run from the same place.
  random_.countFrom(*first);
  lastSeed_ = *first;
}

void ScriptRunner::draws(ScriptArguments& args) {
  if (args.empty()) throw Failure{"nothing to queue"};
  // The draws are collected first and queued only after every word passes. In `draws 0.2 1 0.5`,
  // the 1 fails and nothing from the line is queued.
  std::deque<double> draws;
  while (!args.empty()) {
    const auto word = args.word();
    const auto r = number<double>(word);
    // The negated test also rejects NaN, because every comparison with NaN is false.
    if (!r || !(*r >= 0 && *r < 1)) throw Failure{"a draw lies in [0,1): " + std::string(word)};
    draws.push_back(*r);
  }
  for (double r : draws) random_.queue(r);
}

void ScriptRunner::answer(ScriptArguments& args) {
  if (args.empty()) throw Failure{"nothing to queue"};
  std::deque<int> answers;
  while (!args.empty()) {
    const auto word = args.word();
    const auto a = number<int>(word);
    // Only the four `Answer` values are accepted. As with `draws`, one bad word queues none of the
    // line.
    if (!a || (*a != Answer::Ok && *a != Answer::Cancel && *a != Answer::Yes && *a != Answer::No))
      throw Failure{"bad answer " + std::string(word)};
    answers.push_back(*a);
  }
  for (int a : answers) platform_.queueAnswer(a);
}

void ScriptRunner::name(ScriptArguments& args) {
  // Each name waits in a queue. Each MarcaDor dialog that `driveDialog` meets takes one from the
  // front.
  names_.push_back(args.text());
  args.end();
}

void ScriptRunner::setup(ScriptArguments& args) {
  const auto days = args.whole(60, 120);
  const auto level = std::string(args.word());
  // The click count is optional and defaults to 1 for sandbox and 0 otherwise. For example, `setup
  // 90 sandbox` stores 1 click, while `setup 90 easy 3` stores 3.
  const auto clicks = args.empty() ? (level == "sandbox" ? 1 : 0) : args.whole(0, 100);
  args.end();
  if (days != 60 && days != 90 && days != 120) throw Failure{"days are 60, 90 or 120"};
  if (level != "easy" && level != "hard" && level != "sandbox")
    throw Failure{"unknown level " + level};
  // The values are stored only after every check passes, so a failing line leaves the previous
  // setup untouched.
  setupDays_ = static_cast<int>(days);
  setupLevel_ = level;
  setupAddressClicks_ = static_cast<int>(clicks);
}

void ScriptRunner::setting(ScriptArguments& args) {
  const auto key = std::string(args.word());
  const auto value = args.text();
  args.end();
  if (key.empty()) throw Failure{"expected a key"};
  // The value is stored under the key `settingKey` builds from organisation, application and the
  // script's key. It is not stored under the bare key.
  platform_.settings[ScriptedPlatform::settingKey(StoredNames::Organisation,
                                                  StoredNames::Application, key)] = value;
}

void ScriptRunner::screen(ScriptArguments& args) {
  // Both limits of 1 and 10,000,000 fit in an int, which makes the casts below lossless.
  const auto width = args.whole(1, 10'000'000);
  const auto height = args.whole(1, 10'000'000);
  args.end();
  platform_.screen = {static_cast<int>(width), static_cast<int>(height)};
}

void ScriptRunner::start(ScriptArguments& args) {
  // Trailing words are checked before the start check. So `start x` reports "unexpected x" even
  // when a program is already running.
  args.end();
  beforeStart("start");
  startProgram();
}

void ScriptRunner::click(ScriptArguments& args) {
  auto& target = control(args.word());
  args.end();
  target.click();
}

void ScriptRunner::down(ScriptArguments& args) {
  press(args, true);
}

void ScriptRunner::up(ScriptArguments& args) {
  press(args, false);
}

void ScriptRunner::press(ScriptArguments& args, bool down) {
  auto& target = control(args.word());
  // The button word is optional. Empty or `left` means the left button, so `down Command1` and
  // `down Command1 left` do the same.
  MouseButton button = MouseButton::Left;
  const auto which = args.word();
  args.end();
  if (which == "right")
    button = MouseButton::Right;
  else if (which == "middle")
    button = MouseButton::Middle;
  else if (!which.empty() && which != "left")
    throw Failure{"unknown button " + std::string(which)};
  if (down)
    target.mouseDown(button);
  else
    target.mouseUp(button);
}

void ScriptRunner::key(ScriptArguments& args) {
  const auto kind = args.word();
  // The code must lie in 0 to 65535. Key events go to the main form, not to any one control.
  const auto code = static_cast<int>(args.whole(0, 65535));
  args.end();
  auto& main = form();
  if (kind == "down")
    main.keyDown(code);
  else if (kind == "up")
    main.keyUp(code);
  else if (kind == "press")
    main.keyPress(code);
  else
    throw Failure{"key down, key up or key press"};
}

void ScriptRunner::type(ScriptArguments& args) {
  auto* box = dynamic_cast<TextBox*>(&control(args.word()));
  // A target that is not a text box fails before its quoted text is read.
  if (!box) throw Failure{"only a text box takes typing"};
  const auto value = args.text();
  args.end();
  // A box that does not accept input ignores the line without an error. Otherwise the text is cut
  // to the box's `maxLength` by `limitCharacters`.
  if (box->acceptsInput()) box->setText(limitCharacters(value, box->maxLength()));
}

void ScriptRunner::tick(ScriptArguments& args) {
  // The count defaults to 1 and is capped at `mostTicks_`.
  const auto count = args.empty() ? 1 : args.whole(0, mostTicks_);
  args.end();
  auto& main = form();
  // A tick with Timer1 disabled or without a handler does nothing but still counts. The loop ends
  // early once the platform reports the program ended.
  for (std::int64_t i = 0; i < count && !platform_.ended; ++i)
    if (main.Timer1.enabled() && main.Timer1.onTick) main.Timer1.onTick();
}

void ScriptRunner::close(ScriptArguments& args) {
  args.end();
  auto& main = form();
  // This requires the form to have set a close handler, so closing before the form is ready fails
  // instead of being ignored.
  if (!main.onCloseRequest) throw Failure{"the window cannot be closed yet"};
  main.onCloseRequest();
}

void ScriptRunner::stop(ScriptArguments& args) {
  const auto how = args.word();
  args.end();
  auto& main = form();
  if (how == "close") {
    if (!main.onCloseRequest) throw Failure{"the window cannot be closed yet"};
    main.onCloseRequest();
  } else if (how != "kill") {
    throw Failure{"stop close or stop kill"};
  }
  // The run is over; a later start is a new run of the program, whose generator counts from
  // the script's seed again. What a run keeps (settings, the table, a period) stays.
  program_.reset();
  // Clearing `ended` lets `tick` loops run again in the next run.
  platform_.ended = false;
  random_.countFrom(lastSeed_);
}

void ScriptRunner::window(ScriptArguments& args) {
  auto& main = form();
  const auto first = args.word();
  if (first == "normal" || first == "minimized" || first == "maximized") {
    args.end();
    main.setWindowState(first == "normal"      ? WindowState::Normal
                        : first == "minimized" ? WindowState::Minimized
                                               : WindowState::Maximized);
  } else {
    // The first word is already taken, so TOP is parsed here with the same range `whole` uses for
    // LEFT. The order on the line is TOP, then LEFT.
    const auto top = number<std::int64_t>(first);
    if (!top || *top < -10'000'000 || *top > 10'000'000)
      throw Failure{"bad number " + std::string(first)};
    const auto left = args.whole(-10'000'000, 10'000'000);
    args.end();
    main.setTop(static_cast<float>(*top));
    main.setLeft(static_cast<float>(left));
  }
  // The desktop reports every change of place or state as a resize.
  main.resize();
}

void ScriptRunner::about(ScriptArguments& args) {
  const auto action = std::string(args.word());
  const auto target = std::string(args.word());
  args.end();
  if (action != "move" && action != "click") throw Failure{"about move or about click"};
  // A throwaway About dialog is built only to check that the target exists. A misspelt name fails
  // on this line, and the action is kept for the next About dialog.
  frmAbout probe(platform_, locale_);
  if (!probe.find(target)) throw Failure{"no control " + target};
  aboutActions_.emplace_back(action, target);
}

void ScriptRunner::desktop(ScriptArguments& args) {
  OpenResult result;
  // `take` consumes the word only if it is `error`. Any other word stays to be read as a code in
  // the signed 32-bit range, excluding its lowest value.
  if (args.take("error")) {
    result.errorNumber = static_cast<int>(args.whole(1, 65535));
    result.errorText = args.text();
  } else {
    // A plain code leaves the error fields of `result` untouched.
    result.code = static_cast<int>(args.whole(-2'147'483'647, 2'147'483'647));
  }
  args.end();
  platform_.openResult = result;
}

void ScriptRunner::show(ScriptArguments& args) {
  if (args.empty()) throw Failure{"show what?"};
  auto& main = form();
  while (!args.empty()) show(main, args.word(), "");
}

void ScriptRunner::state(ScriptArguments& args) {
  args.end();
  printState();
}

void ScriptRunner::history(ScriptArguments& args) {
  args.end();
  printHistory();
}

}  // namespace vendoria
