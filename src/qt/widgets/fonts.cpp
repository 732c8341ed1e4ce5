// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widgets/fonts.h"

#include <QtGlobal>
#include <array>
#include <utility>

#include "qt/widgets/window_scale.h"

namespace vendoria {

QString substituteFamily(std::string_view family) {
  static constexpr std::array<std::pair<std::string_view, const char*>, 5> kSubstitutes{{
      {"MS Sans Serif", "Liberation Sans"},
      {"Arial", "Liberation Sans"},
      {"Tahoma", "Liberation Sans"},
      {"Times New Roman", "Liberation Serif"},
      {"Verdana", "DejaVu Sans"},
  }};
  for (const auto& [classic, stand_in] : kSubstitutes)
    if (family == classic) return QString::fromLatin1(stand_in);
  return QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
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
