// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <memory>

#include "core/game/program.h"
#include "core/model/random_source.h"
#include "qt/platform/qt_locale.h"
#include "qt/platform/qt_platform.h"
#include "qt/platform/resources.h"
#include "qt/views/dialog_views.h"
#include "qt/views/form1_view.h"

using namespace vendoria;

// The start-up order: the setup dialog comes first, and its Ok loads and shows the main window.
// Without a main window (the dialog closed some other way) or once the game has ended during
// start-up, there is nothing to run.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vendoria"));
  initResources();

  QtPlatform platform;
  RandomSource random = RandomSource::fromClock();
  Program program(platform, random, localeFactsFromQt(playerLocale()));
  registerDialogViews(platform);

  // Declared after the program, so the view goes before the main window it draws.
  std::unique_ptr<Form1View> mainWindow;
  program.onMainWindowLoaded = [&](Form1& form) {
    mainWindow = std::make_unique<Form1View>(form);
    mainWindow->setEnded([&platform] { return platform.ended(); });
    mainWindow->show();
  };
  program.start();

  if (!program.mainWindow() || platform.ended()) return 0;
  return QApplication::exec();
}
