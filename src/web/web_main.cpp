// SPDX-License-Identifier: GPL-3.0-or-later

// The game in a browser page: the same program as the desktop's, with the browser's services.

#include "core/game/program.h"
#include "core/model/seed_text.h"
#include "core/model/stored_names.h"
#include "core/windows/form1_layout.h"
#include "core/windows/narrow_layouts.h"
#include "web/extras_bridge.h"
#include "web/page_calls.h"
#include "web/page_locale.h"
#include "web/page_texts.h"
#include "web/web_platform.h"

using namespace vendoria;

int main() {
  web::nameStorage(StoredNames::keyPrefix());
  web::setStage(kTwipsPerPixel, form1_layout::kWindow.clientWidth,
                form1_layout::kWindow.clientHeight, narrowLayout("Form1")->clientWidth);
  web::WebPlatform platform;
  // A chosen seed plays exactly as the driver's `seed N`, so friends can share a game.
  const std::optional<std::string> seedText = web::seedParameter();
  const std::optional<std::uint64_t> seed = seedText ? seedFromText(*seedText) : std::nullopt;
  RandomSource random = seed ? RandomSource::fromSeed(*seed) : RandomSource::fromClock();
  // Conventions the page kept and that were changed since are worked out again.
  std::optional<LocaleFacts> locale = web::localeFromPage(web::pageLanguage());
  if (!locale) locale = web::localeFromPage(web::pageLanguage(true));
  Program program(platform, random, locale.value_or(LocaleFacts::ptBR()));
  platform.useSession(program.session);
  platform.checkStorage();
  if (seedText && !seed)
    platform.showMessage(std::string(web::kSeedRefusedHead) + kSeedRange + web::kSeedRefusedTail,
                         MessageStyle::Exclamation);
  program.session.HighScoreFile = StoredNames::HighScoreFile;
  program.onMainWindowLoaded = [&platform](Form1& form) { platform.loop().showMainWindow(form); };
  // A page may be closed at any moment without a word to the program.
  platform.loop().onPlayerMove = [&program] { program.afterPlayerMove(); };
  web::attachExtras(program);
  program.start();
  // Without a main window (the setup closed some other way) there is nothing to play.
  if (!program.mainWindow()) platform.endProgram();
  platform.loop().run();
  return 0;
}
