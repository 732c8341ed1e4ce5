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
#include "qt/widgets/control_view.h"
#include "qt/widgets/fonts.h"
#include "qt/widgets/look.h"

namespace vendoria {

DialogView::DialogView(Dialog& dialog, QWidget* parent) : QDialog(parent), dialog_(dialog) {
  ensureAssets();
  setObjectName(QString::fromStdString(dialog.name()));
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

QWidget* DialogView::widgetFor(std::string_view name) const {
  const auto found = widgets_.find(name);
  return found == widgets_.end() ? nullptr : found->second;
}

void DialogView::setClient(int widthTwips, int heightTwips, const FontSpec& font,
                           int backgroundColor, int border) {
  border_ = border;
  const QSize size(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
  setFixedSize(size + QSize(2 * border, 2 * border));
  setFont(toQFont(font));
  QPalette background = palette();
  background.setColor(QPalette::Window, systemColor(backgroundColor));
  setPalette(background);
  setAutoFillBackground(true);
  if (border > 0) {
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setGeometry(QRect(QPoint(border, border), size));
  }
}

QWidget* DialogView::container(std::string_view name) const {
  if (name.empty()) return client_;
  QWidget* found = widgetFor(name);
  if (!found) throw std::logic_error("no container " + std::string(name));
  return found;
}

QWidget* DialogView::remember(std::string_view name, QWidget* widget) {
  widgets_.emplace(std::string(name), widget);
  return widget;
}

void DialogView::addControls(std::initializer_list<DialogControl> rows) {
  for (const DialogControl& row : rows) {
    Control* control = dialog_.find(row.name);
    if (!control)
      throw std::logic_error(dialog_.name() + " has no control " + std::string(row.name));
    remember(row.name,
             makeControlView(*control, row.kind, row.place, row.look, container(row.container)));
  }
}

void DialogView::stackTopFirst(std::initializer_list<std::string_view> names) {
  for (auto name = std::rbegin(names); name != std::rend(names); ++name)
    if (QWidget* widget = widgetFor(*name)) widget->raise();
}

void DialogView::setCancelButton(QPushButton* button) {
  cancel_ = button;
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
    setGeometry(
        QRect(desk.topLeft() + QPoint(twipsToPixels(clientAt_->x()), twipsToPixels(clientAt_->y())),
              size()));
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
