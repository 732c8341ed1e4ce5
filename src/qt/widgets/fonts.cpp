// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widgets/fonts.h"

#include <QtGlobal>

#include "core/controls/stand_ins.h"
#include "qt/widgets/window_scale.h"

namespace vendoria {

QString substituteFamily(std::string_view family) {
  const std::string_view standIn = fontStandIn(family);
  return QString::fromUtf8(standIn.data(), static_cast<qsizetype>(standIn.size()));
}

int fontPixelSize(double points) {
  return qRound(points * 96.0 / 72.0);
}

QFont toQFont(const FontSpec& wanted) {
  QFont font(substituteFamily(wanted.family));
  font.setPixelSize(scaledPixels(wanted.points * 96.0 / 72.0));
  font.setBold(wanted.bold);
  // The stand-ins are scalable faces; hinting keeps the small sizes sharp as the originals were.
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

}  // namespace vendoria
