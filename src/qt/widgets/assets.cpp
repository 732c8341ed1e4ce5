// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widgets/assets.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <array>
#include <utility>

#include "qt/platform/resources.h"

namespace vendoria {

void ensureAssets() {
  static const bool registered = (initResources(), true);
  (void)registered;
}

namespace {

QString fromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Which asset draws the picture of each picture source of the windows.
constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kPictures{{
    {"Fig1", "sugar"},
    {"Fig2", "lemons"},
    {"Fig3", "water"},
    {"Fig4", "snacks"},
    {"Image4", "snacks"},
    {"Image3", "lemonade"},
    {"Image2(0)", "staff0"},
    {"Image2(1)", "staff1"},
    {"Image2(2)", "staff2"},
    {"Image2(3)", "staff3"},
    {"Image2(4)", "staff4"},
    {"Image2(5)", "staff5"},
    {"Image6(1)", "sun"},
    {"Image6(2)", "cloudy"},
    {"Image6(3)", "fog"},
    {"Image6(4)", "storm"},
    {"frmAbout.Icon", "page"},
}};

}  // namespace

QString pictureResource(std::string_view picture) {
  ensureAssets();
  if (picture.empty()) return {};
  std::string_view asset = picture;
  for (const auto& [name, file] : kPictures)
    if (name == picture) asset = file;
  QString path = QStringLiteral(":/pictures/") + fromView(asset) + QStringLiteral(".svg");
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
