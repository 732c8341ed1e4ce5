// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <vector>

#include "core/rules/window_size.h"
#include "qt/extras/main_window_host.h"
#include "qt/form1_view_fixture.h"
#include "qt/scale_guard.h"

namespace vendoria {
namespace {

using WindowSizeMenu = Form1ViewTest;

TEST_F(WindowSizeMenu, APickIsStoredAndOnlyAnotherSizeIsApplied) {
  std::vector<int> applied;
  // Records each size the menu asks the host to apply.
  extras.resizeWith([&applied](int percent) { applied.push_back(percent); });
  auto* sizes = extras.menu().findChild<QMenu*>(QStringLiteral("sizes"));
  ASSERT_NE(sizes, nullptr);
  EXPECT_EQ(sizes->title(), QStringLiteral("Tamanho da janela"));
  QStringList texts;
  for (QAction* action : sizes->actions()) texts << action->text();
  EXPECT_EQ(texts, QStringList({"100%", "150%", "200%"}));
  // With nothing stored, 100 is the checked default.
  EXPECT_TRUE(extras.action(QStringLiteral("size100"))->isChecked());
  EXPECT_EQ(storedWindowSize(platform), std::nullopt);

  // Picking the size already in use stores it but applies nothing.
  extras.action(QStringLiteral("size100"))->trigger();
  EXPECT_EQ(storedWindowSize(platform), 100);
  EXPECT_TRUE(applied.empty());
  extras.action(QStringLiteral("size200"))->trigger();
  EXPECT_EQ(storedWindowSize(platform), 200);
  // Only the pick of 200 reached the resize callback.
  EXPECT_EQ(applied, std::vector<int>{200});
  EXPECT_TRUE(extras.action(QStringLiteral("size200"))->isChecked());
  // The size actions are exclusive: checking one unchecks the other.
  EXPECT_FALSE(extras.action(QStringLiteral("size100"))->isChecked());
}

class WindowSizeHost : public Form1Test {
 protected:
  // Starts each test at 100 percent whatever an earlier test left, and puts it back at the end.
  const ScaleGuard scale{100};
};

void expectScaled(const QRect& large, const QRect& small, double factor) {
  // Each edge is rounded from the twips once, at either size.
  EXPECT_NEAR(large.x(), small.x() * factor, 1);
  EXPECT_NEAR(large.y(), small.y() * factor, 1);
  EXPECT_NEAR(large.width(), small.width() * factor, 1);
  EXPECT_NEAR(large.height(), small.height() * factor, 1);
}

// The menu's pick builds the window again at the new size, in place, bound to the same game.
TEST_F(WindowSizeHost, APickRebuildsTheWholeWindowLargerAndTheGameGoesOn) {
  MainWindowHost host(form, nullptr);
  host.show();
  // The QPointer becomes null when the rebuild deletes the old view.
  QPointer<Form1View> before = host.view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(before));
  // 387 by 348 at 100 percent; at 150 this becomes 581 by 522, the width's 580.5 rounded up.
  EXPECT_EQ(before->size(), QSize(387, 348));
  const QRect field = before->widgetFor("Text1")->geometry();
  const QRect frame = before->widgetFor("Frame1")->geometry();
  const int fontSize = before->widgetFor("Text1")->font().pixelSize();
  // The window's place in twips, recorded before the rebuild.
  const float left = form.left();
  const float top = form.top();

  // The pick comes from the view's own action, and that view is then destroyed, so the test waits
  // before using the host again.
  before->findChild<QAction*>(QStringLiteral("size150"))->trigger();
  EXPECT_EQ(storedWindowSize(platform), 150);
  // The old view goes away only after the event loop runs, so the test waits on the pointer.
  ASSERT_TRUE(QTest::qWaitFor([&before] { return before.isNull(); }));
  // host.view() now returns the rebuilt view.
  Form1View& after = *host.view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&after));
  EXPECT_EQ(after.size(), QSize(581, 522));
  expectScaled(after.widgetFor("Text1")->geometry(), field, 1.5);
  expectScaled(after.widgetFor("Frame1")->geometry(), frame, 1.5);
  EXPECT_NEAR(after.widgetFor("Text1")->font().pixelSize(), fontSize * 1.5, 1);
  EXPECT_TRUE(after.findChild<QAction*>(QStringLiteral("size150"))->isChecked());
  // The window's place is kept in twips, as it was.
  EXPECT_EQ(form.left(), left);
  EXPECT_EQ(form.top(), top);

  // A change made to the game after the rebuild reaches the new view's label, so the new view is
  // bound to the same form.
  form.Label3.setCaption("42");
  EXPECT_EQ(qobject_cast<QLabel*>(after.widgetFor("Label3"))->text(), QStringLiteral("42"));
}

}  // namespace
}  // namespace vendoria
