// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widgets/check_box_view.h"

#include <QSignalBlocker>

#include "qt/widgets/widget_look.h"

namespace vendoria {

CheckBoxView::CheckBoxView(CheckBox& control, const Twips& place, const Look& look, QWidget* parent)
    : QCheckBox(parent), control_(control) {
  setObjectName(QString::fromStdString(control.name()));
  applyLook(*this, place, look);
  // The destructor clears this observer again, so no callback reaches a destroyed view.
  control_.setObserver([this] { refresh(); });
  refresh();
}

CheckBoxView::~CheckBoxView() {
  control_.setObserver(nullptr);
}

void CheckBoxView::refresh() {
  const QString caption = QString::fromStdString(control_.caption());
  if (text() != caption) setText(caption);
  if (isChecked() != control_.checked()) {
    // Blocking signals keeps this programmatic change from emitting toggled or stateChanged as if
    // the player had clicked.
    const QSignalBlocker blocker(this);
    setChecked(control_.checked());
  }
  mirrorState(control_, *this);
}

void CheckBoxView::nextCheckState() {
  // The mark changes only through the control's click.
  control_.click();
  // The handler may have refused or undone the change; show whatever the control holds.
  refresh();
}

}  // namespace vendoria
