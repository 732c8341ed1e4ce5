#include "script_runner.h"

#include <charconv>
#include <istream>
#include <ostream>

#include "platform/transcript_text.h"
#include "ui/controls/report_area.h"
#include "ui/controls/text_box.h"

namespace vendoria {
namespace {

constexpr long kMostTicks = 1'000'000;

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

std::string currencyText(Currency amount) {
  const std::int64_t ticks = amount.ticks();
  const unsigned long long magnitude =
      ticks < 0 ? 0ULL - static_cast<unsigned long long>(ticks) : static_cast<unsigned long long>(ticks);
  std::string fraction = std::to_string(magnitude % 10000);
  fraction.insert(0, 4 - fraction.size(), '0');
  return (ticks < 0 ? "-" : "") + std::to_string(magnitude / 10000) + "." + fraction;
}

std::string floatText(float value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Cuts a UTF-8 text after `most` characters (0: no limit).
std::string limitCharacters(const std::string& text, int most) {
  if (most <= 0) return text;
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == most) return text.substr(0, i);
  }
  return text;
}

std::string describe(const Control& control) {
  std::string text;
  if (auto* report = dynamic_cast<const ReportArea*>(&control)) {
    (void)report;
  } else if (auto* box = dynamic_cast<const TextBox*>(&control)) {
    text = box->text();
  } else if (auto* image = dynamic_cast<const Image*>(&control)) {
    text = image->picture();
  } else if (auto* captioned = dynamic_cast<const Captioned*>(&control)) {
    text = captioned->caption();
  }
  std::string line = control.name() + " = " + quoted(text);
  if (!control.visible()) line += " hidden";
  if (!control.enabled()) line += " disabled";
  if (auto* check = dynamic_cast<const CheckBox*>(&control); check && check->checked()) line += " checked";
  if (auto* option = dynamic_cast<const OptionButton*>(&control); option && option->selected())
    line += " checked";
  if (auto* link = dynamic_cast<const Link*>(&control); link && link->underlined())
    line += " underlined";
  return line;
}

}  // namespace

ScriptRunner::ScriptRunner(std::ostream& out) : out_(out), random_(RandomSource::fromSeed(1)) {
  platform_.onLine = [this](const std::string& line) { say(line); };
  platform_.modalDriver = [this](Dialog& dialog) { driveDialog(dialog); };
}

ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::say(const std::string& line) { out_ << line << '\n'; }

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
    if (name == "pt_BR") locale_ = LocaleFacts::ptBR();
    else if (name == "en_US") locale_ = LocaleFacts::enUS();
    else throw Failure{"unknown locale " + std::string(name)};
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
        if (!a || (*a != 1 && *a != 2 && *a != 6 && *a != 7)) throw Failure{"bad answer " + std::string(word)};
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
    if (level != "easy" && level != "hard" && level != "sandbox") throw Failure{"unknown level " + level};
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
    if (which == "right") button = MouseButton::Right;
    else if (which == "middle") button = MouseButton::Middle;
    else if (!which.empty() && which != "left") throw Failure{"unknown button " + std::string(which)};
    if (command == "down") target.mouseDown(button);
    else target.mouseUp(button);
  } else if (command == "key") {
    const auto kind = takeWord(args);
    const auto code = static_cast<int>(whole(0, 65535));
    requireEnd();
    auto& main = form();
    if (kind == "down") main.keyDown(code);
    else if (kind == "up") main.keyUp(code);
    else if (kind == "press") main.keyPress(code);
    else throw Failure{"key down, key up or key press"};
  } else if (command == "type") {
    auto* box = dynamic_cast<TextBox*>(&control(takeWord(args)));
    if (!box) throw Failure{"only a text box takes typing"};
    const auto value = text();
    requireEnd();
    if (box->acceptsInput()) box->setText(limitCharacters(value, box->maxLength()));
  } else if (command == "tick") {
    const long count = trimmed(args).empty() ? 1 : whole(0, kMostTicks);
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
  } else {
    throw Failure{"unknown command " + std::string(command)};
  }
}

void ScriptRunner::startProgram() {
  program_ = std::make_unique<Program>(platform_, random_, locale_);
  program_->start();
}

void ScriptRunner::driveDialog(Dialog& dialog) {
  const auto click = [&](std::string_view name) {
    if (Control* c = dialog.find(name)) c->click();
  };
  const std::string& name = dialog.name();
  if (name == "Form3") {
    click(setupDays_ == 60 ? "Option1" : setupDays_ == 90 ? "Option2" : "Option3");
    if (setupLevel_ != "sandbox") click(setupLevel_ == "hard" ? "Option5" : "Option4");
    for (int i = 0; i < setupAddressClicks_; ++i) click("Label3");
    click("Command1");
  } else if (name == "MarcaDor") {
    if (!names_.empty()) {
      if (auto* box = dynamic_cast<TextBox*>(dialog.find("Text1")))
        box->setText(limitCharacters(names_.front(), box->maxLength()));
      names_.pop_front();
    }
    click("Command1");
  } else if (name == "Form2") {
    for (int i = 1; i <= 5; ++i) {
      show(dialog, "Label4(" + std::to_string(i) + ")", "Form2.");
      show(dialog, "Label6(" + std::to_string(i) + ")", "Form2.");
    }
    click("Command1");
  } else if (name == "frmAbout") {
    show(dialog, "lblApp", "frmAbout.");
    if (auto* about = dynamic_cast<frmAbout*>(&dialog)) driveAbout(*about);
    click("cmdOK");
  }
}

void ScriptRunner::driveAbout(frmAbout& about) {
  auto actions = std::move(aboutActions_);
  aboutActions_.clear();
  for (const auto& [action, target] : actions) {
    if (about.closed()) break;
    Control* over = about.find(target);
    if (!over) continue;
    say("about " + action + " " + target);
    if (action == "move") about.mouseMove(*over);
    else over->click();
    for (int i = about.lblWeb.first(); i <= about.lblWeb.last(); ++i)
      say("frmAbout." + describe(about.lblWeb[i]));
  }
}

void ScriptRunner::show(Form& form, std::string_view name, const std::string& prefix) {
  Control* found = form.find(name);
  if (!found) throw Failure{"no control " + std::string(name)};
  if (auto* report = dynamic_cast<ReportArea*>(found)) {
    int i = 0;
    for (const auto& line : report->lines())
      say(prefix + found->name() + "(" + std::to_string(++i) + ") = " + quoted(line));
    return;
  }
  say(prefix + describe(*found));
}

void ScriptRunner::printState() {
  auto& main = form();
  const StandState& s = main.State;
  const auto field = [&](const char* name, const std::string& value) { say(std::string(name) + " = " + value); };
  field("SugarPrice", currencyText(s.SugarPrice));
  field("LemonPrice", currencyText(s.LemonPrice));
  field("WaterPrice", currencyText(s.WaterPrice));
  field("SnackPrice", currencyText(s.SnackPrice));
  field("DailyWage", currencyText(s.DailyWage));
  field("SugarStock", floatText(s.SugarStock));
  field("LemonStock", floatText(s.LemonStock));
  field("WaterStock", floatText(s.WaterStock));
  field("SnackStock", std::to_string(s.SnackStock));
  field("Cash", currencyText(s.Cash));
  field("TemperatureForecast", std::to_string(s.TemperatureForecast));
  field("RainChance", std::to_string(s.RainChance));
  field("Employees", std::to_string(s.Employees));
  field("CupsMade", std::to_string(s.CupsMade));
  field("HoldBuySugar", std::to_string(s.HoldBuySugar));
  field("HoldBuyLemon", std::to_string(s.HoldBuyLemon));
  field("HoldBuyWater", std::to_string(s.HoldBuyWater));
  field("HoldBuySnacks", std::to_string(s.HoldBuySnacks));
  field("HoldProduce", std::to_string(s.HoldProduce));
  field("SugarShortageDays", std::to_string(s.SugarShortageDays));
  field("LemonShortageDays", std::to_string(s.LemonShortageDays));
  field("WaterShortageDays", std::to_string(s.WaterShortageDays));
  field("SnackShortageDays", std::to_string(s.SnackShortageDays));
  field("EventCupPrice", currencyText(s.EventCupPrice));
  const Session& session = program_->session;
  field("Score", std::to_string(session.Score));
  field("PeriodDays", std::to_string(session.Settings.PeriodDays));
  field("Difficulty", std::to_string(session.Settings.Difficulty));
  for (int i = 0; i < 5; ++i) {
    const auto& entry = session.HighScores[static_cast<std::size_t>(i)];
    say("HighScores(" + std::to_string(i + 1) + ") = " + quoted(entry.Name) + " " + std::to_string(entry.Score));
  }
}

}  // namespace vendoria
