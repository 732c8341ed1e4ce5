// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widgets/report_area_view.h"

#include <QPainter>

#include "qt/widgets/widget_look.h"

namespace vendoria {

ReportAreaView::ReportAreaView(ReportArea& control, const Twips& place, const Look& look,
                               QWidget* parent)
    : QFrame(parent), control_(control) {
  setObjectName(QString::fromStdString(control.name()));
  if (look.border) setFrameStyle(QFrame::Panel | QFrame::Sunken);
  applyLook(*this, place, look);
  // It takes the focus like any drawing area of the desktop (it is in the tab order).
  setFocusPolicy(Qt::StrongFocus);
  control_.setObserver([this] { refresh(); });
  refresh();
}

ReportAreaView::~ReportAreaView() {
  control_.setObserver(nullptr);
}

void ReportAreaView::refresh() {
  update();
  // A screen reader hears the printed lines, but not a rule drawn with dashes.
  QStringList lines;
  for (const std::string& line : control_.lines()) {
    const QString shown = QString::fromStdString(line).simplified();
    if (!shown.isEmpty() && shown.count(u'-') == shown.size()) continue;
    lines << shown;
  }
  const QString text = lines.join(u'\n');
  if (accessibleDescription() != text) setAccessibleDescription(text);
  mirrorState(control_, *this);
}

void ReportAreaView::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  const QRect area = contentsRect();
  painter.setClipRect(area);
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::WindowText));
  const QFontMetrics metrics(font());
  int top = area.top();
  for (const std::string& line : control_.lines()) {
    if (top >= area.bottom()) break;
    painter.drawText(QPoint(area.left(), top + metrics.ascent()), QString::fromStdString(line));
    top += metrics.height();
  }
}

}  // namespace vendoria
