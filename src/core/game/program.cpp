// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/program.h"

#include "core/game/form1_events.h"
#include "core/game/name_entry.h"
#include "core/model/high_scores.h"
#include "core/model/number_text.h"
#include "core/platform/attempt.h"
#include "core/rules/high_score_table.h"
#include "core/rules/period_keeping.h"
#include "core/rules/sound.h"
#include "core/windows/form3.h"

namespace vendoria {
namespace {

inline constexpr const char* kCannotContinue =
    "Não foi possível continuar o período guardado.\n"
    "Ele foi posto de lado (Periodo.txt.bad), e o jogo começa do início.";
inline constexpr const char* kCannotContinueNorSetAside =
    "Não foi possível continuar o período guardado (Periodo.txt), nem pô-lo de lado.\n"
    "O jogo começa do início.";
inline constexpr const char* kPeriodHeldElsewhere =
    "O período guardado está sendo jogado em outro Vendoria aberto.\n"
    "O período deste não será guardado para ser continuado depois.";
inline constexpr const char* kPeriodUnclaimable =
    "A pasta de dados do jogo não aceita o arquivo Periodo.txt.lock.\n"
    "Um período guardado não será oferecido, e o período deste não será guardado para ser "
    "continuado depois.";

}  // namespace

Program::Program(Platform& platform, RandomSource& random, LocaleFacts locale)
    : platform_(platform), random_(random), locale_(std::move(locale)) {}

void Program::afterPlayerMove() {
  if (form1_) attempt(platform_, [this] { keepRunningPeriod(form1_->stand); });
}

void Program::keepForSessionEnd(bool betweenMoves) {
  if (session.ConfirmNameEntry) session.ConfirmNameEntry();
  if (betweenMoves) afterPlayerMove();
}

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
  Claim claim;
  attempt(platform_, [&] { claim = platform_.claimKeptPeriod(place); });
  if (claim.state != ClaimState::Held) {
    // Unheld, a period could be played by two programs at once: where no hold can be made, it
    // is left alone as one another program plays.
    session.KeptPeriodHeldElsewhere = true;
    platform_.showMessage(
        claim.state == ClaimState::Busy ? kPeriodHeldElsewhere : kPeriodUnclaimable,
        MessageStyle::Exclamation);
    return std::nullopt;
  }
  keptPeriodClaim_ = std::move(claim.hold);
  std::optional<std::string> text;
  attempt(platform_, [&] { text = platform_.readKeptPeriod(place); });
  if (!text) return std::nullopt;
  if (const auto ended = readEndedPeriodText(*text)) {
    finishEndedPeriod(*ended, place);
    return std::nullopt;
  }
  auto period = readKeptPeriodText(*text);
  if (!period) {
    bool setAside = false;
    attempt(platform_, [&] { setAside = platform_.setAsideKeptPeriod(place); });
    platform_.showMessage(setAside ? kCannotContinue : kCannotContinueNorSetAside,
                          MessageStyle::Exclamation);
    return std::nullopt;
  }
  const std::string question = "Continuar o período de " + plainWhole(period->Settings.PeriodDays) +
                               " dias, no dia " + plainWhole(period->day()) + "?";
  if (platform_.showMessage(question, MessageStyle::YesNoQuestion) == Answer::Yes) return period;
  attempt(platform_, [&] { platform_.discardKeptPeriod(place); });
  return std::nullopt;
}

void Program::finishEndedPeriod(const EndedPeriod& ended, const std::string& place) {
  const auto store = [&](const std::string& name) {
    // One that cannot be stored is told as at the name entry; the next period takes its place.
    if (!enterConfirmedHighScore(platform_, session, name, ended.Score))
      platform_.showMessage(kHighScoresNotSaved, MessageStyle::Exclamation);
  };
  if (ended.Name) {
    store(*ended.Name);
  } else {
    // The run ended during the name entry, before its Ok: the record was never stored, so its
    // entry is shown now, if the score still earns a place in the table as stored now.
    reloadHighScoreTable(platform_, session);
    if (qualifiesForHighScores(session.HighScores, ended.Score))
      showNameEntry(platform_, session, [&](const std::string& name) {
        attempt(platform_, [&] {
          platform_.keepPeriod(place, endedPeriodText({ended.Score, name}));
        });
        store(name);
      });
  }
  attempt(platform_, [&] { platform_.discardKeptPeriod(place); });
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
