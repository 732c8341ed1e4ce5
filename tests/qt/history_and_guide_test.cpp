// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>

#include "core/model/number_text.h"
#include "core/model/stand_facts.h"
#include "core/rules/supplies.h"
#include "qt/extras/form1_extras.h"
#include "qt/extras/guide_window.h"
#include "qt/form1_view_fixture.h"

namespace vendoria {
namespace {

QWidget* topLevel(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name && w->isVisible()) return w;
  return nullptr;
}

// The history window comes from its module at the first F2, shows the period's days, follows
// each new day while open, and empties with a new game.
TEST_F(Form1ViewTest, HistoryWindowFollowsThePeriod) {
  form.load();
  view.show();
  for (int i = 0; i < 3; ++i) form.Command1.click();
  extras.action("history")->trigger();
  QWidget* history = topLevel("history");
  ASSERT_NE(history, nullptr);
  auto* table = history->findChild<QTableWidget*>();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rowCount(), 3);
  EXPECT_EQ(table->item(2, 0)->text(), "3");
  EXPECT_EQ(table->item(0, 8)->text().toStdString(),
            formatPattern(session.History.days()[0].Cash, Pattern::Money, form.locale));

  form.Command1.click();
  EXPECT_EQ(table->rowCount(), 4);
  extras.action("history")->trigger();
  EXPECT_EQ(topLevel("history"), history);  // the same window, raised

  form.TiPo[16].setCaption("0");
  form.load();
  EXPECT_EQ(table->rowCount(), 0);
  history->close();
}

// The guide opens from F1 with every picture it names, and its figures are the rules' own.
TEST_F(Form1ViewTest, GuideShowsTheRulesFiguresAndPictures) {
  view.show();
  extras.action("guide")->trigger();
  QWidget* guide = topLevel("guide");
  ASSERT_NE(guide, nullptr);
  QTextBrowser* browser = guideBrowser(*guide);
  ASSERT_NE(browser, nullptr);
  const QString text = browser->toPlainText();
  const auto whole = [](Currency amount) {
    return QStringLiteral("$ %1").arg(amount.ticks() / Currency::kScale);
  };
  for (const QString& figure :
       {whole(StandFacts::HiringCost), whole(StandFacts::FiringCost),
        QStringLiteral("%1 kg de açúcar").arg(StandFacts::bulkLotSize(Supply::Sugar)),
        QStringLiteral("%1 kg de limão").arg(StandFacts::bulkLotSize(Supply::Lemon)),
        QStringLiteral("%1 litros de água").arg(StandFacts::bulkLotSize(Supply::Water)),
        QStringLiteral("%1 salgadinhos").arg(StandFacts::SnackPack),
        QStringLiteral("%1 copos").arg(StandFacts::CupsPerBatch),
        QStringLiteral("no máximo %1").arg(StandFacts::MostEmployees),
        QStringLiteral("dia %1").arg(StandFacts::LastHiringDay), QStringLiteral("Ctrl+M"),
        QStringLiteral("F3")})
    EXPECT_TRUE(text.contains(figure)) << figure.toStdString();

  QFile page(QStringLiteral(":/guide/guia.html"));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QString source = QString::fromUtf8(page.readAll());
  const QRegularExpression picture(QStringLiteral("src=\"pic:([a-z0-9]+)\""));
  int pictures = 0;
  for (const auto& match : picture.globalMatch(source)) {
    ++pictures;
    const QString file = QStringLiteral(":/pictures/%1.svg").arg(match.captured(1));
    EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
  }
  EXPECT_GT(pictures, 10);
  guide->close();
}

}  // namespace
}  // namespace vendoria
