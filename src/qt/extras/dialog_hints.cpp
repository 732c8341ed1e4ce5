// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/extras/dialog_hints.h"

#include <QLineEdit>
#include <initializer_list>
#include <string>

#include "qt/extras/accessible_names.h"
#include "qt/views/dialog_view.h"
#include "qt/widgets/image_view.h"

namespace vendoria {
namespace {

// What each asset shows.
QString pictureName(const std::string& picture) {
  // Any name beginning with "frmAbout" is read as the icon; every other unlisted picture is read
  // as "Figura".
  if (picture == "Image3") return QStringLiteral("Limonada");
  if (picture.rfind("frmAbout", 0) == 0) return QStringLiteral("Ícone do Vendoria");
  return QStringLiteral("Figura");
}

void describeSetup(DialogView& view) {
  // The options keep their own marks (the core decides), which the toolkit would read as
  // check boxes.
  for (const char* option : {"Option1", "Option2", "Option3", "Option4", "Option5"})
    if (QWidget* widget = view.widgetFor(option))
      setAccessibleRole(*widget, QAccessible::RadioButton);
  // Each frame becomes a named group, so a screen reader announces what the options inside it
  // choose.
  if (QWidget* periods = view.widgetFor("Periods")) {
    setAccessibleRole(*periods, QAccessible::Grouping);
    periods->setAccessibleName(QStringLiteral("Período do jogo"));
  }
  if (QWidget* levels = view.widgetFor("Frame1")) {
    setAccessibleRole(*levels, QAccessible::Grouping);
    levels->setAccessibleName(QStringLiteral("Dificuldade"));
  }
  if (QWidget* address = view.widgetFor("Label3")) {
    const QString tip = QStringLiteral(
        "Um clique no endereço liga ou desliga o modo livre (sandbox), para treinar: os "
        "botões de dificuldade ficam cinza, o jogo começa com mais dinheiro e não conta "
        "pontos. Outro clique volta ao normal.");
    address->setToolTip(tip);
    // The same text serves as tooltip and spoken description, so mouse and screen-reader players
    // learn of the switch alike.
    address->setAccessibleDescription(tip);
  }
}

// The light copies drawn behind a text, one pixel off, by dialog.
void hideShadows(DialogView& view, std::initializer_list<const char*> names) {
  // Names with no widget in this dialog are skipped.
  for (const char* name : names)
    if (QWidget* widget = view.widgetFor(name)) hideFromScreenReaders(*widget);
}

// Read as a list, top to bottom, each entry once: its place, the name and the score.
void describeHighScores(DialogView& view) {
  QWidget* frame = view.widgetFor("Frame1");
  if (!frame) return;
  QList<QObject*> rows;
  // Rows are numbered 1 to 5, and each row's controls carry that number in parentheses, for
  // example "Label4(2)".
  for (int i = 1; i <= 5; ++i) {
    const std::string index = "(" + std::to_string(i) + ")";
    QWidget* name = view.widgetFor("Label4" + index);
    QWidget* score = view.widgetFor("Label6" + index);
    // A missing name or score stops before setAccessibleChildren, so the frame keeps its toolkit
    // children and no list name; rows already done keep their row reading.
    if (!name || !score) return;
    for (const char* copy : {"Label5", "Label7"})
      if (QWidget* shadow = view.widgetFor(copy + index)) hideFromScreenReaders(*shadow);
    // The score is read with its name.
    hideFromScreenReaders(*score);
    // For example, i = 2 gives the prefix "2º lugar:", followed by the name's and the score's
    // texts.
    setAccessibleRow(*name, QStringLiteral("%1º lugar:").arg(i), {name, score});
    rows << name;
  }
  setAccessibleChildren(*frame, QAccessible::List, rows);
  frame->setAccessibleName(QStringLiteral("Placar"));
}

}  // namespace

// The per-dialog descriptions run first, so the loop below, which skips widgets that already have
// a name, never overrides them.
void describeDialog(DialogView& view) {
  const std::string& name = view.dialog().name();
  if (name == "Form3") {
    describeSetup(view);
    hideShadows(view, {"Label1(1)"});
  } else if (name == "frmAbout") {
    hideShadows(view, {"Label1(3)"});
  } else if (name == "Form2") {
    describeHighScores(view);
  }
  for (QWidget* widget : view.findChildren<QWidget*>()) {
    if (!widget->accessibleName().isEmpty()) continue;
    // An unnamed picture becomes a graphic named from its picture asset, or from the control's
    // name when it has no picture.
    if (auto* image = dynamic_cast<ImageView*>(widget)) {
      setAccessibleRole(*image, QAccessible::Graphic);
      image->setAccessibleName(pictureName(image->control().picture().empty()
                                               ? image->control().name()
                                               : image->control().picture()));
    } else if (qobject_cast<QLineEdit*>(widget) && view.dialog().name() == "MarcaDor") {
      widget->setAccessibleName(QStringLiteral("Seu nome"));
    }
  }
}

}  // namespace vendoria
