// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widgets/shape_view.h"

#include <QPainter>

#include "qt/widgets/widget_look.h"

namespace vendoria {

ShapeView::ShapeView(const QString& name, const Twips& place, const Style& style, QWidget* parent)
    : QWidget(parent), style_(style) {
  setObjectName(name);
  setGeometry(toPixels(place));
  // Mouse events pass through to whatever lies beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Layers are painted in order: fill, then the hatch over it, then the border.
  if (style_.fill.isValid()) painter.fillRect(rect(), style_.fill);
  if (style_.hatch != Qt::NoBrush)
    painter.fillRect(rect(), QBrush(style_.hatchColor, style_.hatch));
  if (style_.border.isValid()) {
    painter.setPen(QPen(style_.border, 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen covers one pixel below and right of the rectangle, so it is shrunk by one; a
    // 100×50 widget draws from (0,0) to (99,49).
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

}  // namespace vendoria
