// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widgets/option_button_view.h"

#include <QSignalBlocker>

#include "qt/widgets/widget_look.h"

namespace vendoria {

OptionButtonView::OptionButtonView(OptionButton& control, const Twips& place, const Look& look,
                                   QWidget* parent)
    : QRadioButton(parent), control_(control) {
  setObjectName(QString::fromStdString(control.name()));
  // Qt would otherwise uncheck sibling buttons on its own; the control's selection alone decides.
  setAutoExclusive(false);
  applyLook(*this, place, look);
  control_.setObserver([this] { refresh(); });
  refresh();
}

OptionButtonView::~OptionButtonView() {
  control_.setObserver(nullptr);
}

void OptionButtonView::refresh() {
  const QString caption = QString::fromStdString(control_.caption());
  if (text() != caption) setText(caption);
  if (isChecked() != control_.selected()) {
    // Blocking stops toggled from announcing a change the program made, so no listener takes it
    // for the player's.
    const QSignalBlocker blocker(this);
    setChecked(control_.selected());
  }
  mirrorState(control_, *this);
}

// Qt calls this on a click instead of toggling; the control decides the selection, and refresh
// then reads it back.
void OptionButtonView::nextCheckState() {
  control_.click();
  refresh();
}

}  // namespace vendoria
