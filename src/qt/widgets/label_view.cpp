// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widgets/label_view.h"

#include <qdrawutil.h>

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "core/controls/text_fit.h"
#include "qt/widgets/fonts.h"
#include "qt/widgets/mouse.h"
#include "qt/widgets/widget_look.h"

namespace vendoria {

LabelView::LabelView(Captioned& control, const Twips& place, const Look& look, QWidget* parent)
    : QLabel(parent),
      control_(control),
      autoSize_(look.autoSize),
      bordered_(look.border),
      fitted_(look.fitsText ? look.font : std::nullopt),
      shownPoints_(look.font ? look.font->points : 0) {
  setObjectName(QString::fromStdString(control.name()));
  setTextFormat(Qt::PlainText);
  setAlignment(toQtAlignment(look.align) | Qt::AlignTop);
  // A label of fixed size breaks its text into lines at the words, as the designs expect.
  setWordWrap(!look.autoSize);
  // The border is drawn over the contents margins rather than as the frame's own, so that the
  // text can keep a little off the sides without losing any of the designed height.
  setIndent(0);
  if (bordered_) setContentsMargins(kBorder + kPadding, kBorder, kBorder + kPadding, kBorder);
  applyLook(*this, place, look);
  control_.setObserver([this] { refresh(); });
  refresh();
}

LabelView::~LabelView() {
  control_.setObserver(nullptr);
}

void LabelView::refresh() {
  const QString caption = QString::fromStdString(control_.caption());
  if (text() != caption) setText(caption);
  if (autoSize_) fitToText();
  if (fitted_) fitFontToWidth();
  mirrorState(control_, *this);
}

// Sized to its text: the top left corner stays, the size follows the caption.
void LabelView::fitToText() {
  const QSize textSize = fontMetrics().size(0, text());
  const QMargins margins = contentsMargins();
  resize(textSize.width() + margins.left() + margins.right(),
         textSize.height() + margins.top() + margins.bottom());
}

// One line whatever the text: the designed font while it fits, else the core's smaller one.
void LabelView::fitFontToWidth() {
  const QString caption = text();
  // As far as the window shows it.
  int room = contentsRect().width();
  if (parentWidget())
    room = std::min(room, parentWidget()->width() - x() - contentsMargins().left());
  const FontSpec font = fitFont(*fitted_, room, [&caption](const FontSpec& f) {
    return QFontMetricsF(toQFont(f)).horizontalAdvance(caption);
  });
  if (font.points == shownPoints_) return;
  setFont(toQFont(font));
  shownPoints_ = font.points;
}

void LabelView::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!bordered_) return;
  QPainter painter(this);
  qDrawShadePanel(&painter, rect(), palette(), true, kBorder);
}

void LabelView::mousePressEvent(QMouseEvent* event) {
  if (forwardMousePress(control_, *event))
    event->accept();
  else
    QLabel::mousePressEvent(event);
}

void LabelView::mouseReleaseEvent(QMouseEvent* event) {
  if (forwardMouseRelease(control_, *event, *this))
    event->accept();
  else
    QLabel::mouseReleaseEvent(event);
}

}  // namespace vendoria
