// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widgets/text_box_view.h"

#include <QSignalBlocker>

#include "qt/widgets/widget_look.h"

namespace vendoria {

TextBoxView::TextBoxView(TextBox& control, const Twips& place, const Look& look, QWidget* parent)
    : QLineEdit(parent), control_(control) {
  setObjectName(QString::fromStdString(control.name()));
  // A line edit draws its background and text with the Base and Text roles, not Window and
  // WindowText.
  applyLook(*this, place, look, QPalette::Base, QPalette::Text);
  // Turned off whatever the look's opacity was, after applyLook set it.
  setAutoFillBackground(false);
  setAlignment(toQtAlignment(look.align) | Qt::AlignVCenter);
  // A limit of zero or less leaves Qt's default maximum length.
  if (control.maxLength() > 0) setMaxLength(control.maxLength());
  // textEdited fires only for the player's typing, never for setText, so writes from refresh do
  // not come back here.
  connect(this, &QLineEdit::textEdited, this,
          [this](const QString& text) { control_.setText(text.toStdString()); });
  control_.setObserver([this] { refresh(); });
  refresh();
}

TextBoxView::~TextBoxView() {
  control_.setObserver(nullptr);
}

void TextBoxView::refresh() {
  const QString current = QString::fromStdString(control_.text());
  // setText moves the caret and clears undo; comparing first keeps both when the observer fires
  // after the player's own edit has already set the same text.
  if (text() != current) {
    const QSignalBlocker blocker(this);
    setText(current);
  }
  mirrorState(control_, *this);
}

}  // namespace vendoria
