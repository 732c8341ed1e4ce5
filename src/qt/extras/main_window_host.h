// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <functional>
#include <memory>

namespace vendoria {
class Form1;
class Form1View;

// Keeps the main window's view with its extras, and builds it again when the player picks
// another window size: every widget is drawn from the layout at build time, so a new build
// scales the whole window at once. The form, and so the game, carries on untouched.
class MainWindowHost : public QObject {
 public:
  MainWindowHost(Form1& form, std::function<bool()> ended);
  ~MainWindowHost() override;
  MainWindowHost(const MainWindowHost&) = delete;
  MainWindowHost& operator=(const MainWindowHost&) = delete;

  // Builds and shows the window.
  void show();
  // Draws every game window at `percent` from now on and builds the main window again once
  // control is back in the event loop (the request may come from the window's own menu).
  void resizeTo(int percent);
  Form1View* view() const { return view_.get(); }

 private:
  void build();

  Form1& form_;
  std::function<bool()> ended_;
  std::unique_ptr<Form1View> view_;
};

}  // namespace vendoria
