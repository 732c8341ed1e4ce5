// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/windows/form3.h"

#include "core/platform/attempt.h"
#include "core/windows/maker.h"

namespace vendoria {

Form3::Form3(GameSettings& settings, Platform& platform, std::function<void()> showMainWindow)
    : Dialog("Form3", ""),
      Label3("Label3", Maker::WebSiteText),
      settings_(settings),
      platform_(platform),
      showMainWindow_(std::move(showMainWindow)) {
  addArray(Label1);
  add(Image1);
  addArray(Label2);
  add(Option1, Option2, Option3, Option4, Option5, Label3, Command1);
  // One button of each group starts selected: 60 days and Easy.
  Option1.setSelected(true);
  Option4.setSelected(true);
  // Each group is handled by hand. A click clears only the other buttons of its own group, so a
  // period choice never clears a difficulty choice.
  for (auto* option : {&Option1, &Option2, &Option3})
    option->onClick = [this, option] { select(*option, {&Option1, &Option2, &Option3}); };
  for (auto* option : {&Option4, &Option5})
    option->onClick = [this, option] { select(*option, {&Option4, &Option5}); };
  // Flips the enabled state of both difficulty buttons together, so they never differ. ok() reads
  // a disabled Option4 as Sandbox.
  Label3.onClick = [this] {
    const bool enabled = !Option4.enabled();
    Option4.setEnabled(enabled);
    Option5.setEnabled(enabled);
    platform_.beep();
  };
  Command1.onClick = [this] { ok(); };
}

void Form3::load() {
  platform_.beep();
}

void Form3::select(OptionButton& chosen, std::initializer_list<OptionButton*> group) {
  for (auto* option : group) option->setSelected(option == &chosen);
}

void Form3::ok() {
  // The later checks win. The Sandbox test runs last, so disabled buttons override whichever
  // difficulty is still selected.
  if (Option1.selected()) settings_.PeriodDays = 60;
  if (Option2.selected()) settings_.PeriodDays = 90;
  if (Option3.selected()) settings_.PeriodDays = 120;
  if (Option4.selected()) settings_.Difficulty = DifficultyLevel::Easy;
  if (Option5.selected()) settings_.Difficulty = DifficultyLevel::Hard;
  if (!Option4.enabled()) settings_.Difficulty = DifficultyLevel::Sandbox;
  // When the main window is already showing the request changes nothing, and a failure it
  // reports is skipped like any other step of the Ok.
  if (showMainWindow_) attempt(platform_, showMainWindow_);
  setVisible(false);
  close();
}

}  // namespace vendoria
