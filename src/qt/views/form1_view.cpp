// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/views/form1_view.h"

#include "core/windows/form1_layout.h"
#include "qt/widgets/assets.h"

namespace vendoria {

Form1View::Form1View(Form1& form, QWidget* parent) : QWidget(parent), form_(form) {
  ensureAssets();
  setObjectName(QStringLiteral("Form1"));
  // Fixed single border: it can be minimised but neither resized nor maximised.
  setWindowFlags(windowFlagsFor(form1_layout::kWindow.frame));
  applyWindowLook(*this, form1_layout::kWindow);
  setWindowIcon(pictureIcon("Image3"));

  widgets_.build(form1_layout::kWindow, form_, *this);
  // A press on a supply picture or on "+" holds until its release.
  std::map<QWidget*, Control*> holds;
  for (std::string_view name : {"Fig1", "Fig2", "Fig3", "Fig4", "Command9"})
    holds.emplace(widgetFor(name), form_.find(name));
  input_ = std::make_unique<Form1InputView>(form_, *this, std::move(holds));
  wireTimer();

  form_.setObserver([this] { refreshWindow(); });
  form_.onFocus = [this](Control& control) {
    if (QWidget* widget = widgetFor(control.name())) widget->setFocus(Qt::OtherFocusReason);
  };
  refreshWindow();
}

Form1View::~Form1View() {
  timer_.stop();
  form_.setObserver(nullptr);
  form_.onFocus = nullptr;
  form_.Timer1.setObserver(nullptr);
}

void Form1View::wireTimer() {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(form_.Timer1.intervalMs());
  // A tick that opened a message box is not entered again while the box is open: the form's
  // tick drops the ticks that arrive meanwhile, and a timer never queues up missed ticks.
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (input_->ended()) return;
    input_->beforeTick();
    if (form_.Timer1.enabled() && form_.Timer1.onTick) form_.Timer1.onTick();
  });
  form_.Timer1.setObserver([this] { refreshTimer(); });
  refreshTimer();
}

void Form1View::refreshTimer() {
  if (form_.Timer1.enabled() && !timer_.isActive())
    timer_.start();
  else if (!form_.Timer1.enabled())
    timer_.stop();
}

void Form1View::refreshWindow() {
  setWindowTitle(QString::fromStdString(form_.caption()));
  if (input_) input_->mirrorPlace();
}

}  // namespace vendoria
