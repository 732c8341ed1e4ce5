// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/extras/main_window_host.h"

#include <QTimer>

#include "qt/extras/form1_extras.h"
#include "qt/views/form1_view.h"
#include "qt/widgets/window_scale.h"

namespace vendoria {

MainWindowHost::MainWindowHost(Form1& form, std::function<bool()> ended)
    : form_(form), ended_(std::move(ended)) {}

MainWindowHost::~MainWindowHost() = default;

void MainWindowHost::show() {
  build();
}

void MainWindowHost::resizeTo(int percent) {
  QTimer::singleShot(0, this, [this, percent] {
    if (ended_ && ended_()) return;
    setWindowScale(percent);
    build();
    view_->raise();
    view_->activateWindow();
  });
}

void MainWindowHost::build() {
  // The old view lets go of the form's controls before the new one binds to them.
  view_.reset();
  view_ = std::make_unique<Form1View>(form_);
  if (ended_) view_->setEnded(ended_);
  auto* extras = new Form1Extras(*view_);  // the view's child
  extras->resizeWith([this](int percent) { resizeTo(percent); });
  view_->show();
}

}  // namespace vendoria
