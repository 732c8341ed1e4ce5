// SPDX-License-Identifier: GPL-3.0-or-later

// The game in a browser page: the same program as the desktop's, with the browser's services.

#include "core/game/program.h"
#include "core/model/stored_names.h"
#include "core/windows/form1_layout.h"
#include "web/extras_bridge.h"
#include "web/page_calls.h"
#include "web/page_locale.h"
#include "web/web_platform.h"

using namespace vendoria;

int main() {
  web::nameStorage(StoredNames::keyPrefix());
  web::setStage(kTwipsPerPixel, form1_layout::kWindow.clientWidth,
                form1_layout::kWindow.clientHeight);
  web::WebPlatform platform;
  // A chosen seed plays exactly as the driver's `seed N`, so friends can share a game.
  const std::optional<std::uint64_t> seed = web::seedFromPage(web::seedParameter());
  RandomSource random = seed ? RandomSource::fromSeed(*seed) : RandomSource::fromClock();
  Program program(platform, random, web::localeFromPage(web::pageLanguage()));
  platform.useSession(program.session);
  platform.checkStorage();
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
