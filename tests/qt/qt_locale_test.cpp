// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QByteArray>
#include <optional>

#include "qt/platform/qt_locale.h"

namespace vendoria {
namespace {

TEST(QtLocale, FactsOfBrazilAndTheUnitedStatesMatchTheCoresOwn) {
  EXPECT_EQ(localeFactsFromQt(QLocale("pt_BR")), LocaleFacts::ptBR());
  EXPECT_EQ(localeFactsFromQt(QLocale("en_US")), LocaleFacts::enUS());
  // The currency decimals and the separator come from Qt's locale data, so the yen gives 0
  // decimals while the decimal separator stays a dot.
  const LocaleFacts japan = localeFactsFromQt(QLocale("ja_JP"));  // a currency without cents
  EXPECT_EQ(japan.currencyDecimals, 0);
  EXPECT_EQ(japan.decimalSeparator, ".");
}

// Sets the three locale variables for one test and puts them back afterwards.
class LocaleEnvironment : public ::testing::Test {
 protected:
  // The cases list their values in this same order, and saved_ is indexed by it, so LC_ALL sits at
  // index 0 and LANG at 2.
  static constexpr const char* kNames[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      // Only a variable set before the test is remembered; an unset one leaves its slot empty, so
      // TearDown unsets it instead of setting it to an empty value.
      if (qEnvironmentVariableIsSet(kNames[i])) saved_[i] = qgetenv(kNames[i]);
      qunsetenv(kNames[i]);
    }
  }
  void TearDown() override {
    for (int i = 0; i < 3; ++i) {
      if (saved_[i])
        qputenv(kNames[i], *saved_[i]);
      else
        qunsetenv(kNames[i]);
    }
  }

 private:
  // One slot for each name in kNames, at the same index.
  std::optional<QByteArray> saved_[3];
};

TEST_F(LocaleEnvironment, TheFirstNamedLocaleWinsAndNoneMeansBrazil) {
  struct Case {
    const char *all, *numeric, *lang;
    const char* expected;
  } cases[] = {
      {nullptr, nullptr, nullptr, "pt_BR"},       {nullptr, nullptr, "C", "pt_BR"},
      {nullptr, nullptr, "POSIX", "pt_BR"},       {nullptr, nullptr, "C.UTF-8", "pt_BR"},
      {nullptr, nullptr, "en_US.UTF-8", "en_US"}, {nullptr, "de_DE.UTF-8", "en_US.UTF-8", "de_DE"},
      {"en_US", "de_DE", "pt_BR", "en_US"},       {"C", nullptr, "en_US", "pt_BR"},
  };
  // Each case sets or clears all three variables, so nothing carries over from the case before.
  for (const Case& c : cases) {
    const char* values[] = {c.all, c.numeric, c.lang};
    for (int i = 0; i < 3; ++i) {
      if (values[i])
        qputenv(kNames[i], values[i]);
      else
        qunsetenv(kNames[i]);
    }
    // Traced: LC_ALL "C" with LANG "en_US" still gives pt_BR, so a C locale named first counts as
    // none and does not fall through to LANG; with all three named, LC_ALL's en_US wins. The
    // message prints "-" for each unset variable.
    EXPECT_EQ(playerLocale().name(), c.expected)
        << (c.all ? c.all : "-") << " " << (c.numeric ? c.numeric : "-") << " "
        << (c.lang ? c.lang : "-");
  }
}

}  // namespace
}  // namespace vendoria
