// SPDX-License-Identifier: GPL-3.0-or-later

// What the driver prints: controls for `show`, the game's state for `state`.
#include "core/controls/report_area.h"
#include "core/controls/text_box.h"
#include "core/model/float_chars.h"
#include "core/platform/transcript_text.h"
#include "script_runner.h"

namespace vendoria {
namespace {

std::string describe(const Control& control) {
  std::string text;
  // Picks the text by the control's most specific kind, and the first matching branch wins. A
  // ReportArea keeps empty text because `show` prints its lines one by one. A control that matches
  // none of the casts shows an empty quoted text.
  if (auto* report = dynamic_cast<const ReportArea*>(&control)) {
    (void)report;
  } else if (auto* box = dynamic_cast<const TextBox*>(&control)) {
    text = box->text();
  } else if (auto* image = dynamic_cast<const Image*>(&control)) {
    text = image->picture();
  } else if (auto* captioned = dynamic_cast<const Captioned*>(&control)) {
    text = captioned->caption();
  }
  // Flags follow in a fixed order: hidden, disabled, then checked or underlined. For example, a
  // hidden CheckBox named Box with caption Go that is ticked gives `Box = ` plus quoted("Go") plus
  // ` hidden checked`.
  std::string line = control.name() + " = " + quoted(text);
  if (!control.visible()) line += " hidden";
  if (!control.enabled()) line += " disabled";
  if (auto* check = dynamic_cast<const CheckBox*>(&control); check && check->checked())
    line += " checked";
  // A selected OptionButton is reported with the same word, "checked", as a ticked CheckBox.
  if (auto* option = dynamic_cast<const OptionButton*>(&control); option && option->selected())
    line += " checked";
  if (auto* link = dynamic_cast<const Link*>(&control); link && link->underlined())
    line += " underlined";
  return line;
}

// Gives the weather word used in each `history` line. "?" is returned only for a value outside the
// four listed cases.
const char* weatherWord(DayWeather weather) {
  switch (weather) {
    case DayWeather::Sunny:
      return "sunny";
    case DayWeather::Cloudy:
      return "cloudy";
    case DayWeather::Foggy:
      return "foggy";
    case DayWeather::Rain:
      return "rain";
  }
  return "?";
}

}  // namespace

// An unknown name throws a Failure, which runLine turns into an error line. A ReportArea prints
// one line per stored line, numbered from 1, so a report R holding two lines gives R(1) and R(2),
// and an empty report prints nothing.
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

// Needs a started game, since form() throws otherwise. Money values go through fourDecimals, the
// first three stocks through shortestText, and counts as plain integers. The field order is fixed,
// so transcripts compared line by line depend on it.
void ScriptRunner::printState() {
  auto& main = form();
  const StandState& s = main.State;
  const auto field = [&](const char* name, const std::string& value) {
    say(std::string(name) + " = " + value);
  };
  field("SugarPrice", fourDecimals(s.SugarPrice));
  field("LemonPrice", fourDecimals(s.LemonPrice));
  field("WaterPrice", fourDecimals(s.WaterPrice));
  field("SnackPrice", fourDecimals(s.SnackPrice));
  field("DailyWage", fourDecimals(s.DailyWage));
  field("SugarStock", shortestText(s.SugarStock));
  field("LemonStock", shortestText(s.LemonStock));
  field("WaterStock", shortestText(s.WaterStock));
  field("SnackStock", std::to_string(s.SnackStock));
  field("Cash", fourDecimals(s.Cash));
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
  field("EventCupPrice", fourDecimals(s.EventCupPrice));
  const Session& session = program_->session;
  field("Score", std::to_string(session.Score));
  field("PeriodDays", std::to_string(session.Settings.PeriodDays));
  field("Difficulty", std::to_string(session.Settings.Difficulty));
  // Always prints five entries, numbered 1 to 5, each as a quoted name followed by the score.
  for (int i = 0; i < 5; ++i) {
    const auto& entry = session.HighScores[static_cast<std::size_t>(i)];
    say("HighScores(" + std::to_string(i + 1) + ") = " + quoted(entry.Name) + " " +
        std::to_string(entry.Score));
  }
}

// Prints one line per recorded day, in the order days() yields them, with the same money
// formatting as `state`.
void ScriptRunner::printHistory() {
  form();  // the history belongs to a started game
  for (const DayRecord& d : program_->session.History.days()) {
    say("day " + std::to_string(d.Day) + " " + weatherWord(d.Weather) + " " +
        std::to_string(d.Temperature) + " made " + std::to_string(d.CupsMade) + " sold " +
        std::to_string(d.CupsSold) + " snacks " + std::to_string(d.SnacksSold) + " takings " +
        fourDecimals(d.Takings) + " costs " + fourDecimals(d.Costs) + " cash " +
        fourDecimals(d.Cash) + " score " + std::to_string(d.Score));
  }
}

}  // namespace vendoria
