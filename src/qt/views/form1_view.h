// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>

#include "core/windows/form1.h"
#include "qt/views/form1_input_view.h"
#include "qt/views/layout_widgets.h"

namespace vendoria {
// The main window on the desktop: draws every control of Form1 at its designed place with its
// designed look, mirrors each control whenever it changes, and hands the player's input to the
// controls. It decides nothing itself. The form must outlive the view.
class Form1View : public QWidget {
 public:
  explicit Form1View(Form1& form, QWidget* parent = nullptr);
  ~Form1View() override;
  Form1View(const Form1View&) = delete;
  Form1View& operator=(const Form1View&) = delete;

  Form1& form() { return form_; }
  // The widget that draws a control or frame, by its name ("Label1(2)", "Frame3"); null for
  // what is never drawn (the hidden picture sources, the timer).
  QWidget* widgetFor(std::string_view name) const { return widgets_.widgetFor(name); }
  // Runs Timer1's tick every 10 ms while Timer1 is enabled.
  QTimer& timer() { return timer_; }
  // Once `ended` says the program has ended, no input, tick or close reaches the form.
  void setEnded(std::function<bool()> ended) { input_->setEnded(std::move(ended)); }
  bool ended() const { return input_->ended(); }

 private:
  void wireTimer();
  void refreshWindow();
  void refreshTimer();

  Form1& form_;
  LayoutWidgets widgets_;
  QTimer timer_;
  std::unique_ptr<Form1InputView> input_;
};

}  // namespace vendoria
