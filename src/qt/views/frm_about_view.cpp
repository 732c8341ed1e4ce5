// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/views/frm_about_view.h"

#include <QGuiApplication>
#include <QMouseEvent>

#include "core/windows/frm_about_layout.h"
#include "qt/widgets/assets.h"

namespace vendoria {

FrmAboutView::FrmAboutView(frmAbout& form, QWidget* parent)
    : DialogView(form, frm_about_layout::kWindow, parent), form_(form) {
  setMouseTracking(true);
  for (const ControlPlace& row : frm_about_layout::kControls) trackMouseOver(row.name);
  dialogChanged();
}

FrmAboutView::~FrmAboutView() {
  for (const auto& [widget, control] : tracked_) widget->removeEventFilter(this);
}

void FrmAboutView::trackMouseOver(std::string_view name) {
  QWidget* widget = widgetFor(name);
  Control* control = form_.find(name);
  if (!widget || !control) return;
  widget->setMouseTracking(true);
  // The move over a control is that control's alone, never the dialog's as well.
  widget->setAttribute(Qt::WA_NoMousePropagation);
  widget->installEventFilter(this);
  tracked_[widget] = control;
}

void FrmAboutView::dialogChanged() {
  // The load moves the window's icon into img1 and leaves the window without one.
  setWindowIcon(form_.icon().empty() ? QIcon() : pictureIcon(form_.icon()));
}

bool FrmAboutView::event(QEvent* event) {
  // Back to every control's own pointer, whatever the rest of the program left set.
  if (event->type() == QEvent::WindowActivate) {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  }
  return DialogView::event(event);
}

void FrmAboutView::mouseMoveEvent(QMouseEvent* event) {
  form_.mouseMove(form_);
  DialogView::mouseMoveEvent(event);
}

bool FrmAboutView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    if (const auto found = tracked_.find(watched); found != tracked_.end())
      form_.mouseMove(*found->second);
  }
  return DialogView::eventFilter(watched, event);
}

}  // namespace vendoria
