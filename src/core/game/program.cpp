// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/program.h"

#include "core/game/form1_events.h"
#include "core/model/number_text.h"
#include "core/platform/attempt.h"
#include "core/rules/period_keeping.h"
#include "core/rules/sound.h"
#include "core/windows/form3.h"

namespace vendoria {
namespace {

inline constexpr const char* kCannotContinue =
    "Não foi possível continuar o período guardado.\n"
    "Ele foi posto de lado (Periodo.txt.bad), e o jogo começa do início.";

}  // namespace

Program::Program(Platform& platform, RandomSource& random, LocaleFacts locale)
    : platform_(platform), random_(random), locale_(std::move(locale)) {}

void Program::start() {
  loadSoundSetting(session, platform_);
  if (const auto kept = keptPeriodToContinue()) {
    showMainWindow(&*kept);
    return;
  }
  Form3 setup(session.Settings, platform_, [this] { showMainWindow(nullptr); });
  platform_.showModal(setup);
}

std::optional<KeptPeriod> Program::keptPeriodToContinue() {
  const std::string place = keptPeriodPlace(session.HighScoreFile);
  std::optional<std::string> text;
  attempt(platform_, [&] { text = platform_.readKeptPeriod(place); });
  if (!text) return std::nullopt;
  auto period = readKeptPeriodText(*text);
  if (!period) {
    platform_.showMessage(kCannotContinue, MessageStyle::Exclamation);
    attempt(platform_, [&] { platform_.setAsideKeptPeriod(place); });
    return std::nullopt;
  }
  const std::string question = "Continuar o período de " + plainWhole(period->Settings.PeriodDays) +
                               " dias, no dia " + plainWhole(period->day()) + "?";
  if (platform_.showMessage(question, MessageStyle::YesNoQuestion) == Answer::Yes) return period;
  attempt(platform_, [&] { platform_.discardKeptPeriod(place); });
  return std::nullopt;
}

void Program::showMainWindow(const KeptPeriod* kept) {
  if (form1_) return;  // already showing: nothing to do
  form1_ = std::make_unique<Form1>(session, platform_, random_, locale_);
  // Shown before the handlers are connected, so that nothing reacts to the writes.
  if (kept) resumeKeptPeriod(form1_->stand, *kept);
  connectForm1(*form1_, kept ? MainWindowStart::KeptPeriod : MainWindowStart::NewGame);
  form1_->load();
  if (onMainWindowLoaded) onMainWindowLoaded(*form1_);
}

}  // namespace vendoria
