// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/platform/qt_translations.h"

#include <QLibraryInfo>

namespace vendoria {

std::unique_ptr<QTranslator> loadQtTranslations(const QLocale& player) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  QList<QLocale> wanted;
  // Only a Portuguese player locale is tried as itself; for any other language the list holds just
  // pt_BR.
  if (player.language() == QLocale::Portuguese) wanted << player;
  wanted << QLocale(QLocale::Portuguese, QLocale::Brazil);
  for (const QLocale& locale : wanted) {
    auto translator = std::make_unique<QTranslator>();
    // Loads qtbase_<locale> from Qt's translations folder; the first locale that has one wins.
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
      return translator;
  }
  return nullptr;
}

}  // namespace vendoria
