// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widgets/frame_view.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "qt/widgets/fonts.h"
#include "qt/widgets/widget_look.h"
#include "qt/widgets/window_scale.h"

namespace vendoria {

namespace {
// Where the caption starts, and the blank kept on either side of it over the etched line.
constexpr int kCaptionLeft = 8;
constexpr int kCaptionGap = 2;
}  // namespace

FrameView::FrameView(const QString& name, const QString& caption, const Twips& place,
                     const FontSpec& captionFont, QWidget* parent)
    : QWidget(parent), caption_(caption), captionFont_(toQFont(captionFont)) {
  setObjectName(name);
  setGeometry(toPixels(place));
}

void FrameView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(captionFont_);
  const QFontMetrics metrics(captionFont_);
  const int lineTop = metrics.height() / 2;
  const QRect box(0, lineTop, width() - 2, height() - lineTop - 2);

  // Etched edge: a shadow line with a highlight line one pixel down and right.
  painter.setPen(systemColor(SystemColor::ButtonHighlight));
  painter.drawRect(box.translated(1, 1));
  painter.setPen(systemColor(SystemColor::ButtonShadow));
  painter.drawRect(box);

  if (caption_.isEmpty()) return;
  const int textWidth = metrics.horizontalAdvance(caption_);
  const QRect captionRect(kCaptionLeft, 0, textWidth, metrics.height());
  painter.fillRect(captionRect.adjusted(-kCaptionGap, 0, kCaptionGap, 0),
                   palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(captionRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
}

LineView::LineView(const QString& name, int x1, int y1, int x2, int y2, const QColor& color,
                   QWidget* parent, int width)
    : QWidget(parent), color_(color), width_(std::max(1, scaledPixels(width))) {
  setObjectName(name);
  width = width_;
  const QPoint a(twipsToPixels(x1), twipsToPixels(y1));
  const QPoint b(twipsToPixels(x2), twipsToPixels(y2));
  const QRect bounds = QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                             QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
                           .adjusted(-(width - 1) / 2, -(width - 1) / 2, width / 2, width / 2);
  setGeometry(bounds);
  from_ = a - bounds.topLeft();
  to_ = b - bounds.topLeft();
  // A line draws nothing but itself and never takes the mouse from what lies under it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(color_, width_));
  painter.drawLine(from_, to_);
}

}  // namespace vendoria
