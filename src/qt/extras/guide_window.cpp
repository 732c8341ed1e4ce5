// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/extras/guide_window.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "core/windows/form1_actions.h"
#include "qt/widgets/assets.h"

// Q_INIT_RESOURCE names a function declared at file level. The guide is registered at its
// first opening, so start-up does not pay for it.
static void initGuideResource() {
  Q_INIT_RESOURCE(guide);
}

namespace vendoria {
namespace {

constexpr int kPictureSize = 32;

// The page names the window's pictures as "pic:NAME" (assets/pictures/NAME.svg); they are
// drawn here at the size the page shows them, as a text browser draws no vector pictures.
class GuideBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

  QVariant loadResource(int type, const QUrl& name) override {
    if (type != QTextDocument::ImageResource || name.scheme() != QStringLiteral("pic"))
      return QTextBrowser::loadResource(type, name);
    QSvgRenderer renderer(QStringLiteral(":/pictures/%1.svg").arg(name.path()));
    QPixmap pixmap(kPictureSize, kPictureSize);
    pixmap.fill(Qt::transparent);
    if (renderer.isValid()) {
      QPainter painter(&pixmap);
      renderer.render(&painter);
    }
    return pixmap;
  }
};

// Where the high-score table lies, as the guide says it.
QString tablePlace(const std::string& tableFile) {
  if (tableFile.empty())
    return QStringLiteral(
        "Nesta vez a pasta de dados do jogo não pôde ser aberta, e a tabela "
        "fica só na memória até o jogo fechar");
  return QStringLiteral("A tabela fica no arquivo <b>%1</b>, na pasta de dados do jogo")
      .arg(QString::fromStdString(tableFile).toHtmlEscaped());
}

}  // namespace

QWidget* makeGuideWindow(QWidget* parent, const std::string& tableFile) {
  static const bool registered = (initGuideResource(), true);
  (void)registered;
  ensureAssets();

  auto* window = new QWidget(parent, Qt::Window);
  window->setObjectName(QStringLiteral("guide"));
  window->setWindowTitle(QStringLiteral("Vendoria — Como jogar"));
  window->setAccessibleName(QStringLiteral("Como jogar"));
  window->resize(620, 560);
  auto* browser = new GuideBrowser(window);
  browser->setObjectName(QStringLiteral("guideText"));
  browser->setAccessibleName(QString::fromUtf8(kGuidePageName));
  browser->setOpenLinks(true);
  browser->setOpenExternalLinks(false);
  QFile page(QStringLiteral(":/guide/guia.html"));
  if (page.open(QIODevice::ReadOnly)) {
    browser->setHtml(QString::fromUtf8(page.readAll())
                         .replace(QStringLiteral("{tabela}"), tablePlace(tableFile)));
  }
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser);
  return window;
}

QTextBrowser* guideBrowser(QWidget& window) {
  return window.findChild<QTextBrowser*>(QStringLiteral("guideText"));
}

}  // namespace vendoria
