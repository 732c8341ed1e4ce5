// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/extras/dialog_extras.h"

#include <string>

#include "core/windows/dialog_hints.h"
#include "qt/extras/accessible_names.h"
#include "qt/views/dialog_view.h"

namespace vendoria {

namespace {

// Read as a list, top to bottom, each entry once: its place, the name and the score.
void describeHighScores(DialogView& view) {
  QWidget* frame = view.widgetFor("Frame1");
  if (!frame) return;
  QList<QObject*> rows;
  for (int i = 1; i <= 5; ++i) {
    const std::string index = "(" + std::to_string(i) + ")";
    QWidget* name = view.widgetFor("Label4" + index);
    QWidget* score = view.widgetFor("Label6" + index);
    if (!name || !score) return;
    // The score is read with its name.
    hideFromScreenReaders(*score);
    setAccessibleRow(*name, QStringLiteral("%1º lugar:").arg(i), {name, score});
    rows << name;
  }
  setAccessibleChildren(*frame, QAccessible::List, rows);
  frame->setAccessibleName(QStringLiteral("Placar"));
}

}  // namespace

void describeDialog(DialogView& view) {
  applyHints(dialogHints(view.dialog().name()),
             [&view](std::string_view control) { return view.widgetFor(control); });
  if (view.dialog().name() == "Form2") describeHighScores(view);
}

}  // namespace vendoria
