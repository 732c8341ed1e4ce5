// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QTranslator>
#include <memory>

namespace vendoria {

// Qt's own texts (the standard buttons Yes, No, Cancel...) in the game's language, so that no
// box mixes two: the player's own Portuguese when the locale names one Qt has, else Brazilian
// Portuguese, whatever the locale. Null when no translation is installed on this machine.
// The caller installs it and keeps it while the application lives.
std::unique_ptr<QTranslator> loadQtTranslations(const QLocale& player);

}  // namespace vendoria
