// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/windows/form2.h"

#include "core/model/high_scores.h"
#include "core/model/number_text.h"

namespace vendoria {

Form2::Form2(Session& session, LocaleFacts locale)
    : Dialog("Form2", "Vendoria"), session_(session), locale_(std::move(locale)) {
  addArray(Label4);
  addArray(Label5);
  addArray(Label6);
  addArray(Label7);
  add(Command1);
  Command1.onClick = [this] { close(); };
}

void Form2::load() {
  // Repaired first, because the loop below reads entries 0 to 4 by index.
  RepairHighScores(session_.HighScores);
  // The label arrays start at index 1, so row i shows entry i - 1.
  for (int i = 1; i <= 5; ++i) {
    const auto& entry = session_.HighScores[static_cast<std::size_t>(i - 1)];
    // Trailing spaces are cut. For "Ana   " the search gives 2, so 3 characters stay. An all-space
    // name gives npos, and npos + 1 wraps to 0, so the name is empty.
    const std::string name = entry.Name.substr(0, entry.Name.find_last_not_of(' ') + 1);
    const std::string score = formatPattern(std::int64_t{entry.Score}, Pattern::Score, locale_);
    Label4[i].setCaption(name);
    // The edge copies get the same text as the labels they outline.
    Label5[i].setCaption(name);
    Label6[i].setCaption(score);
    Label7[i].setCaption(score);
  }
}

}  // namespace vendoria
