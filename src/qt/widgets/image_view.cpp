// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widgets/image_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "qt/widgets/assets.h"
#include "qt/widgets/mouse.h"
#include "qt/widgets/widget_look.h"
#include "qt/widgets/window_scale.h"

namespace vendoria {

ImageView::ImageView(Image& control, const Twips& place, const Look& look, QWidget* parent)
    : QWidget(parent), control_(control) {
  setObjectName(QString::fromStdString(control.name()));
  applyLook(*this, place, look);
  control_.setObserver([this] { refresh(); });
  refresh();
}

ImageView::~ImageView() {
  control_.setObserver(nullptr);
}

void ImageView::refresh() {
  // The renderer is rebuilt only when the picture's name changes. A refresh with the same picture
  // just mirrors the control's state.
  if (shown_ != control_.picture()) {
    shown_ = control_.picture();
    const QString resource = pictureResource(shown_);
    // With no asset the renderer is null, and paintEvent then draws nothing.
    renderer_.reset(resource.isEmpty() ? nullptr : new QSvgRenderer(resource));
    update();
  }
  mirrorState(control_, *this);
}

void ImageView::paintEvent(QPaintEvent*) {
  if (!renderer_ || !renderer_->isValid()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Drawn from the vector picture at the window's size, so it stays sharp when larger.
  const QSizeF size = QSizeF(renderer_->defaultSize()) * (windowScale() / 100.0);
  renderer_->render(&painter, QRectF(QPointF(0, 0), size));
}

void ImageView::mousePressEvent(QMouseEvent* event) {
  // forwardMousePress reports whether the control took the press. An untaken press gets QWidget's
  // default handling, which lets it reach the parent.
  if (forwardMousePress(control_, *event))
    event->accept();
  else
    QWidget::mousePressEvent(event);
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
  // A release the control does not take falls back to QWidget's handling in the same way.
  if (forwardMouseRelease(control_, *event, *this))
    event->accept();
  else
    QWidget::mouseReleaseEvent(event);
}

}  // namespace vendoria
