// SPDX-License-Identifier: GPL-3.0-or-later

// The player's part in each modal dialog, played by name.
#include "core/controls/text_box.h"
#include "script_runner.h"
#include "script_text.h"

namespace vendoria {

void ScriptRunner::driveDialog(Dialog& dialog) {
  // Names the dialog lacks are skipped without an error.
  const auto click = [&](std::string_view name) {
    if (Control* c = dialog.find(name)) c->click();
  };
  const std::string& name = dialog.name();
  if (name == "Form3") {
    // 60, 90 and 120 days pick Option1 to Option3. A sandbox setup clicks neither level option,
    // hard picks Option5 and easy picks Option4.
    click(setupDays_ == 60 ? "Option1" : setupDays_ == 90 ? "Option2" : "Option3");
    if (setupLevel_ != "sandbox") click(setupLevel_ == "hard" ? "Option5" : "Option4");
    // Label3 is clicked the configured number of times before Command1 confirms.
    for (int i = 0; i < setupAddressClicks_; ++i) click("Label3");
    click("Command1");
  } else if (name == "MarcaDor") {
    // With no queued name, the box keeps whatever text it has and the dialog is still confirmed.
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
  // Moving out and clearing means queued actions play in this About dialog only. A later About
  // dialog starts with none.
  auto actions = std::move(aboutActions_);
  aboutActions_.clear();
  for (const auto& [action, target] : actions) {
    // Actions left after the dialog closes are dropped.
    if (about.closed()) break;
    Control* over = about.find(target);
    if (!over) continue;
    say("about " + action + " " + target);
    if (action == "move")
      about.mouseMove(*over);
    else
      over->click();
    // After each action, every lblWeb entry is printed, so the effect of a move or click shows in
    // the transcript.
    for (int i = about.lblWeb.first(); i <= about.lblWeb.last(); ++i)
      show(about, about.lblWeb[i].name(), "frmAbout.");
  }
}

}  // namespace vendoria
