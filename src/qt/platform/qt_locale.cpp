// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/platform/qt_locale.h"

#include <QByteArray>
#include <QString>

namespace vendoria {
namespace {

struct AroundDigits {
  std::string prefix;
  std::string suffix;
  QString digits;  // the digits with their separators
};

// Splits a formatted amount into what stands before its first digit and after its last one.
AroundDigits splitAroundDigits(const QString& text) {
  qsizetype first = 0;
  while (first < text.size() && !text[first].isDigit()) ++first;
  qsizetype last = text.size() - 1;
  while (last >= first && !text[last].isDigit()) --last;
  if (first > last) return {};
  return {text.left(first).toStdString(), text.mid(last + 1).toStdString(),
          text.mid(first, last - first + 1)};
}

}  // namespace

LocaleFacts localeFactsFromQt(const QLocale& locale) {
  LocaleFacts facts;
  facts.decimalSeparator = locale.decimalPoint().toStdString();
  facts.groupSeparator = locale.groupSeparator().toStdString();
  // A sample with a decimal digit: the locale rounds it to its own number of decimals.
  const AroundDigits positive = splitAroundDigits(locale.toCurrencyString(1234.5));
  const AroundDigits negative = splitAroundDigits(locale.toCurrencyString(-1234.5));
  facts.currencyPositivePrefix = positive.prefix;
  facts.currencyPositiveSuffix = positive.suffix;
  facts.currencyNegativePrefix = negative.prefix;
  facts.currencyNegativeSuffix = negative.suffix;
  const qsizetype point = positive.digits.lastIndexOf(locale.decimalPoint());
  facts.currencyDecimals =
      point < 0 ? 0
                : static_cast<int>(positive.digits.size() - point - locale.decimalPoint().size());
  return facts;
}

QLocale playerLocale() {
  const QLocale fallback(QLocale::Portuguese, QLocale::Brazil);
  // The first variable that is set decides, as the C library does for numbers.
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const QString name = QString::fromLocal8Bit(qgetenv(variable));
    if (name.isEmpty()) continue;
    if (name == "C" || name == "POSIX" || name.startsWith("C.")) return fallback;
    const QLocale named(name);
    return named.language() == QLocale::C ? fallback : named;
  }
  return fallback;
}

}  // namespace vendoria
