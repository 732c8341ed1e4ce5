// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/views/dialog_view.h"

#include <qdrawutil.h>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <stdexcept>

#include "qt/widgets/assets.h"
#include "qt/widgets/widget_look.h"

namespace vendoria {

DialogView::DialogView(Dialog& dialog, const WindowLayout& layout, QWidget* parent)
    : QDialog(parent), dialog_(dialog) {
  ensureAssets();
  setObjectName(QString::fromStdString(dialog.name()));
  setWindowFlags(windowFlagsFor(layout.frame));
  closable_ = closableByPlayer(layout.frame);
  if (!layout.centred) clientAt_ = QPoint(layout.left, layout.top);
  border_ = layout.frame == WindowFrame::Bare ? kBareBorder : 0;
  applyWindowLook(*this, layout, border_);
  if (border_ > 0) {
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setGeometry(QRect(QPoint(border_, border_), size() - 2 * QSize(border_, border_)));
  }
  widgets_.build(layout, dialog, *client_);
  setButtons(layout);

  dialog_.setObserver([this] {
    refreshWindow();
    dialogChanged();
  });
  dialog_.onFocus = [this](Control& control) {
    QWidget* widget = widgetFor(control.name());
    if (!widget) return;
    // Asked for during the load, before the window shows: kept until it does.
    focusOnShow_ = widget;
    widget->setFocus(Qt::OtherFocusReason);
  };
  refreshWindow();
}

DialogView::~DialogView() {
  dialog_.setObserver(nullptr);
  dialog_.onFocus = nullptr;
}

void DialogView::setButtons(const WindowLayout& layout) {
  for (const ControlPlace& row : layout.controls) {
    auto* button = qobject_cast<QPushButton*>(widgetFor(row.name));
    if (!button) continue;
    // A dialog's buttons would otherwise turn default as soon as the window shows.
    if (row.name == layout.defaultButton)
      button->setDefault(true);
    else
      button->setAutoDefault(false);
    if (row.name == layout.cancelButton) cancel_ = button;
  }
}

void DialogView::refreshWindow() {
  setWindowTitle(QString::fromStdString(dialog_.caption()));
  // The dialog hides itself just before it closes.
  if (!dialog_.visible()) hide();
}

void DialogView::place() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect desk = screen->geometry();
  if (clientAt_) {
    // A place on the screen, not a length of the window: at any window size the same.
    const QPoint at(qRound(clientAt_->x() / static_cast<double>(kTwipsPerPixel)),
                    qRound(clientAt_->y() / static_cast<double>(kTwipsPerPixel)));
    setGeometry(QRect(desk.topLeft() + at, size()));
    return;
  }
  const QSize outer = frameGeometry().size();
  move(desk.topLeft() +
       QPoint((desk.width() - outer.width()) / 2, (desk.height() - outer.height()) / 2));
}

void DialogView::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!placed_) {
    placed_ = true;
    place();
    // The desktop's frame is known only once the window is on screen; centring counts it.
    if (!clientAt_) {
      QTimer::singleShot(0, this, [this] {
        if (frameGeometry().size() != size()) place();
      });
    }
  }
  if (focusOnShow_) {
    focusOnShow_->setFocus(Qt::OtherFocusReason);
    focusOnShow_ = nullptr;
  }
}

void DialogView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    // Esc belongs to the cancel button; a dialog without one ignores it.
    if (cancel_ && cancel_->isVisible() && cancel_->isEnabled()) cancel_->click();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void DialogView::closeEvent(QCloseEvent* event) {
  if (dialog_.closed() || closable_)
    QDialog::closeEvent(event);
  else
    event->ignore();
}

void DialogView::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  if (border_ <= 0) return;
  QPainter painter(this);
  qDrawWinPanel(&painter, rect(), palette(), false);
}

}  // namespace vendoria
