// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widgets/cursors.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QSvgRenderer>

#include "qt/widgets/assets.h"

namespace vendoria {

namespace {
// The side, in logical pixels, of the square the pointer is drawn into.
constexpr int kPointerSize = 32;
}

std::optional<QPoint> pointerHotSpot(const QString& svgText) {
  // The pattern is compiled once and matches only a comment at the very start of the text, after
  // optional whitespace: "<!-- hotspot 4 2 -->" gives QPoint(4, 2).
  static const QRegularExpression pattern(
      QStringLiteral(R"(^\s*<!--\s*hotspot\s+(\d+)\s+(\d+)\s*-->)"));
  const QRegularExpressionMatch match = pattern.match(svgText);
  if (!match.hasMatch()) return std::nullopt;
  return QPoint(match.captured(1).toInt(), match.captured(2).toInt());
}

QCursor pointerCursor(std::string_view pointer) {
  const QString resource = cursorResource(pointer);
  // A missing asset, an unreadable file or invalid SVG each fall back to the ordinary arrow.
  if (resource.isEmpty()) return QCursor(Qt::ArrowCursor);
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly)) return QCursor(Qt::ArrowCursor);
  const QByteArray svg = file.readAll();
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) return QCursor(Qt::ArrowCursor);

  // Drawn at the screen's density so the pointer stays crisp; the hot spot is in logical pixels.
  const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
  // At a ratio of 2 the pixmap is 64 × 64 device pixels. Setting its ratio keeps it 32 logical
  // pixels, so the render rectangle stays 32 × 32.
  QPixmap pixmap(QSize(kPointerSize, kPointerSize) * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter, QRectF(0, 0, kPointerSize, kPointerSize));
  painter.end();

  // Without a hotspot comment, the top left corner is the hot spot.
  const QPoint hotSpot = pointerHotSpot(QString::fromUtf8(svg)).value_or(QPoint(0, 0));
  return QCursor(pixmap, hotSpot.x(), hotSpot.y());
}

}  // namespace vendoria
