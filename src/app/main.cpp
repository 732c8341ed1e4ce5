// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/command_line.h"
#include "core/game/program.h"
#include "core/model/random_source.h"
#include "core/rules/window_size.h"
#include "core/windows/form1_layout.h"
#include "qt/extras/dialog_extras.h"
#include "qt/extras/main_window_host.h"
#include "qt/platform/data_folder.h"
#include "qt/platform/desktop_identity.h"
#include "qt/platform/qt_locale.h"
#include "qt/platform/qt_platform.h"
#include "qt/platform/qt_translations.h"
#include "qt/platform/resources.h"
#include "qt/platform/session_end.h"
#include "qt/platform/single_instance.h"
#include "qt/views/dialog_views.h"
#include "qt/views/form1_view.h"
#include "qt/widgets/font_warm_up.h"
#include "qt/widgets/window_scale.h"

using namespace vendoria;

namespace {

// Answers --help and --version, or refuses the command line, before any display is needed.
// -1 when the game is to be played.
int answerCommandLine(const CommandLine& line) {
  switch (line.action) {
    case CommandLine::Action::Help:
      std::fputs(helpText().c_str(), stdout);
      return 0;
    case CommandLine::Action::Version:
      std::fputs(versionText(VENDORIA_VERSION).c_str(), stdout);
      return 0;
    case CommandLine::Action::Refuse:
      std::fprintf(stderr, "vendoria: %s\nUse \"vendoria --help\" para ver as opções.\n",
                   line.error.c_str());
      return 2;
    case CommandLine::Action::Play:
      break;
  }
  return -1;
}

// The player's window size or, until one is picked, the largest the screen holds the main
// window at (it is the largest of the game's windows).
int startingScale(Storage& storage) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect room = screen ? screen->availableGeometry() : QRect();
  return startingWindowSize(
      storage, {room.width() * kTwipsPerPixel, room.height() * kTwipsPerPixel},
      {form1_layout::kWindow.clientWidth, form1_layout::kWindow.clientHeight});
}

// A later start brings the game forward: the main window, and over it a box or dialog it has
// open (before the main window exists, the setup dialog).
void bringToFront(QWidget* mainWindow) {
  for (QWidget* window : {mainWindow, QApplication::activeModalWidget()}) {
    if (!window) continue;
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
  }
}

}  // namespace

// The start-up order: the setup dialog comes first, and its Ok loads and shows the main window.
// Without a main window (the dialog closed some other way) or once the game has ended during
// start-up, there is nothing to run.
int main(int argc, char** argv) {
  const CommandLine line = readCommandLine(argc, argv);
  if (const int answered = answerCommandLine(line); answered >= 0) return answered;

  nameSoundStreams();
  ignoreRelativeBaseDirectories();
  applyDesktopIdentity(QStringLiteral(VENDORIA_VERSION));
  // One game at a time over the player's data; a second start only brings the first forward.
  SingleInstance instance(instanceFolder(), instanceKey(playerDataFolder()));
  if (instance.role() == SingleInstance::Role::Raised) return 0;
  if (instance.role() == SingleInstance::Role::Silent) {
    std::fputs("vendoria: o jogo já está aberto, mas não respondeu.\n", stderr);
    return 1;
  }
  FontWarmUp fonts;
  QApplication app(argc, argv);
  fonts.applicationExists();
  MainWindowHost* shown = nullptr;
  instance.serve([&shown] { bringToFront(shown ? shown->view() : nullptr); });
  const QLocale locale = playerLocale();
  const std::unique_ptr<QTranslator> qtTexts = loadQtTranslations(locale);
  if (qtTexts) QCoreApplication::installTranslator(qtTexts.get());
  initResources();

  // The high-score file lies in the player's data folder, whatever folder the game runs in.
  const DataFolder data = openDataFolder(playerDataFolder());

  QtPlatform platform;
  setWindowScale(startingScale(platform));
  RandomSource random = line.seed ? RandomSource::fromSeed(*line.seed) : RandomSource::fromClock();
  Program program(platform, random, localeFactsFromQt(locale));
  registerDialogViews(platform, describeDialog);
  program.session.HighScoreFile = data.tableFile;
  // Before the first text is measured: the notice's box or the setup dialog.
  fonts.awaitConfiguration();
  // Said once, in a plain box (style 0: OK only, no icon); the game goes on.
  if (!data.notice.empty()) platform.showMessage(data.notice, 0);

  // Declared after the program, so the view goes before the main window it draws.
  std::unique_ptr<MainWindowHost> mainWindow;
  program.onMainWindowLoaded = [&](Form1& form) {
    mainWindow = std::make_unique<MainWindowHost>(form, [&platform] { return platform.ended(); });
    shown = mainWindow.get();
    mainWindow->show();
  };
  // A log-out, a shutdown or a closed terminal: an open name entry's record is stored first.
  // Only the main loop runs between moves; a nested one is a box or dialog's.
  const SessionEnd sessionEnd([&](SessionEnd::Kind kind) {
    const bool betweenMoves =
        QThread::currentThread()->loopLevel() <= 1 && !QApplication::activeModalWidget();
    program.keepForSessionEnd(betweenMoves);
    if (kind == SessionEnd::Kind::Quit) platform.endProgram();
  });
  program.start();

  const int status = !program.mainWindow() || platform.ended() ? 0 : QApplication::exec();
  fonts.join();
  // A sound server that holds the clips' thread would hold the exit handlers too; the
  // settings and the high scores are already on disk.
  if (!platform.finishSound()) {
    std::fflush(nullptr);
    std::_Exit(status);
  }
  return status;
}
