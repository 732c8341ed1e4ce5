// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "qt/platform/qt_platform.h"
#include "qt/platform/qt_translations.h"

namespace vendoria {
namespace {

// The texts of the next box's buttons, in alphabetical order; the box is then cancelled.
QStringList buttonsOfNextBox(QtPlatform& platform, int style) {
  QStringList texts;
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, &texts] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    for (QAbstractButton* button : box->buttons()) texts << button->text().remove('&');
    texts.sort();
    box->reject();
  });
  poll->start();
  platform.showMessage("Deseja continuar?", style);
  return texts;
}

// Every box speaks the game's language: Qt's own button texts follow the player's Portuguese,
// and Brazilian Portuguese for any other locale, the game having no other.
TEST(QtTranslations, StandardButtonsReadInPortugueseWhateverTheLocale) {
  for (const char* locale : {"pt_BR", "pt_PT", "en_US", "C"}) {
    const std::unique_ptr<QTranslator> texts = loadQtTranslations(QLocale(locale));
    if (!texts) GTEST_SKIP() << "Qt's translations (qt6-translations-l10n) are not installed";
    QCoreApplication::installTranslator(texts.get());
    QtPlatform platform;
    const QStringList yesNoCancel = buttonsOfNextBox(platform, 35);
    const QStringList ok = buttonsOfNextBox(platform, 0);
    QCoreApplication::removeTranslator(texts.get());
    EXPECT_EQ(yesNoCancel, (QStringList{"Cancelar", "Não", "Sim"})) << locale;
    EXPECT_EQ(ok, QStringList{"OK"}) << locale;
  }
}

// A box's buttons are the game's own captions: Portuguese even where Qt has no translation.
TEST(QtTranslations, BoxButtonsAreTheGamesOwnWithoutATranslation) {
  QtPlatform platform;
  EXPECT_EQ(buttonsOfNextBox(platform, 35), (QStringList{"Cancelar", "Não", "Sim"}));
  EXPECT_EQ(buttonsOfNextBox(platform, 4), (QStringList{"Não", "Sim"}));
}

}  // namespace
}  // namespace vendoria
