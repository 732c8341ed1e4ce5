// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QTest>
#include <cstdlib>
#include <iostream>

#include "core/platform/scripted_platform.h"
#include "qt/scale_guard.h"
#include "qt/views/form2_view.h"
#include "qt/views/form3_view.h"
#include "qt/views/frm_about_view.h"
#include "qt/views/marcador_view.h"

namespace vendoria {
namespace {

// Pictures of the four dialogs for a person to look at, taken only when VENDORIA_SCREENSHOTS
// names a folder (tests/qt/screenshot.sh does so under a virtual X server).
class DialogScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* folder = std::getenv("VENDORIA_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VENDORIA_SCREENSHOTS names no folder";
    folder_ = QDir(QString::fromLocal8Bit(folder));
    ASSERT_TRUE(folder_.mkpath("."));
  }
  // Loads the dialog as the platform would, shows its view and saves what it draws.
  void save(Dialog& dialog, DialogView& view, const QString& file) {
    dialog.load();
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.repaint();
    QTest::qWait(50);
    const QString path = folder_.filePath(file);
    ASSERT_TRUE(view.grab().save(path)) << path.toStdString();
    std::cout << "screenshot: " << path.toStdString() << '\n';
  }
  QDir folder_;
  ScriptedPlatform platform;
  Session session;
};

TEST_F(DialogScreenshot, SetupDialog) {
  Form3 form(session.Settings, platform, nullptr);
  Form3View view(form);
  save(form, view, "setup-dialog.png");
}

TEST_F(DialogScreenshot, SetupDialogAtTwoHundredPercent) {
  const ScaleGuard scale(200);
  Form3 form(session.Settings, platform, nullptr);
  Form3View view(form);
  save(form, view, "setup-dialog-200.png");
}

TEST_F(DialogScreenshot, NameEntry) {
  MarcaDor form;
  MarcaDorView view(form);
  save(form, view, "name-entry.png");
}

TEST_F(DialogScreenshot, HighScoreTable) {
  Form2 form(session, LocaleFacts::ptBR());
  Form2View view(form);
  save(form, view, "high-scores.png");
}

// With the mouse over the main address, so that its underline shows.
TEST_F(DialogScreenshot, AboutDialog) {
  frmAbout form(platform, LocaleFacts::ptBR());
  FrmAboutView view(form);
  form.mouseMove(form.lblWeb[0]);
  save(form, view, "about.png");
}

}  // namespace
}  // namespace vendoria
