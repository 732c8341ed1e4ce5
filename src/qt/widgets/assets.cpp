// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widgets/assets.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "core/controls/stand_ins.h"
#include "qt/platform/resources.h"

namespace vendoria {

void ensureAssets() {
  // The static local runs initResources() once, on the first call, and its initialisation is
  // thread-safe. Later calls only touch the flag.
  static const bool registered = (initResources(), true);
  (void)registered;
}

namespace {

QString fromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString pictureResource(std::string_view picture) {
  ensureAssets();
  // An empty name returns an empty path at once, before any lookup.
  if (picture.empty()) return {};
  // The name the controls use is first mapped to its asset's file name by pictureAsset.
  QString path =
      QStringLiteral(":/pictures/") + fromView(pictureAsset(picture)) + QStringLiteral(".svg");
  // A name without a resource yields an empty string, not a dangling path, so callers test
  // isEmpty().
  return QFile::exists(path) ? path : QString();
}

QString cursorResource(std::string_view pointer) {
  ensureAssets();
  QString path = QStringLiteral(":/cursors/") + fromView(pointer) + QStringLiteral(".svg");
  return QFile::exists(path) ? path : QString();
}

QIcon pictureIcon(std::string_view picture) {
  QSvgRenderer renderer(pictureResource(picture));
  QIcon icon;
  if (!renderer.isValid()) return icon;
  // Each size gets its own pixmap so the desktop can pick the closest one. A missing or invalid
  // picture gives an empty icon.
  for (int size : {16, 24, 32, 48, 64, 128}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace vendoria
