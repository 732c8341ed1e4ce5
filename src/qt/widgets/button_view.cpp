// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widgets/button_view.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "qt/widgets/mouse.h"
#include "qt/widgets/widget_look.h"

namespace vendoria {

ButtonView::ButtonView(Captioned& control, const Twips& place, const Look& look, QWidget* parent)
    : QPushButton(parent), control_(control) {
  setObjectName(QString::fromStdString(control.name()));
  applyLook(*this, place, look, QPalette::Button, QPalette::ButtonText);
  // Background filling is switched off after applyLook, leaving the button's face to the style.
  setAutoFillBackground(false);
  // clicked fires for a mouse release inside the button, for Space, and for the click() in
  // keyPressEvent, so each of these reaches control_.click().
  connect(this, &QPushButton::clicked, this, [this] { control_.click(); });
  // The destructor clears this observer, so the control never calls back into a destroyed view.
  control_.setObserver([this] { refresh(); });
  refresh();
}

ButtonView::~ButtonView() {
  control_.setObserver(nullptr);
}

void ButtonView::refresh() {
  const QString caption = QString::fromStdString(control_.caption());
  // Setting the text only on change avoids needless repaints and relayouts.
  if (text() != caption) setText(caption);
  mirrorState(control_, *this);
}

// The desktop's order: mouse down, mouse up, then the click of a left-button release.
void ButtonView::mousePressEvent(QMouseEvent* event) {
  // A button that toMouseButton cannot name skips the control's handler but still reaches
  // QPushButton.
  if (const auto button = toMouseButton(event->button())) control_.mouseDown(*button);
  QPushButton::mousePressEvent(event);
  // The event is accepted even if the base class ignored it, so the press does not travel on to
  // the parent.
  event->accept();
}

void ButtonView::mouseReleaseEvent(QMouseEvent* event) {
  if (const auto button = toMouseButton(event->button())) control_.mouseUp(*button);
  QPushButton::mouseReleaseEvent(event);
  event->accept();
}

void ButtonView::keyPressEvent(QKeyEvent* event) {
  // Enter clicks the button that has the focus, as Space does.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // The keypad modifier is masked off so keypad Enter counts. Enter with Shift, Ctrl or Alt goes
  // to QPushButton unchanged.
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace vendoria
