// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/controls/form.h"
#include "core/platform/platform.h"
#include "core/windows/form1.h"
#include "web/page_events.h"
#include "web/window_binder.h"

namespace vendoria::web {

// The page's event loop. Like a desktop's, it takes the page's queued input one event at a
// time (page_events.h) and hands each to the core's window and control it names; a message box
// or a modal window runs a nested loop over the same queue until it closes, so the core's
// handlers stay synchronous. Only the topmost window takes input, and none while a box is open.
class PageLoop {
 public:
  // `platform` hears of a handler that failed (it is skipped, and the game goes on).
  explicit PageLoop(Platform& platform) : platform_(platform) {}

  // What the loop hands on rather than answers itself: the end of each of the player's moves
  // (main loop only), a wait for the player in the main loop, a table brought in, the table
  // asked for as a file, another tab taking the game over.
  std::function<void()> onPlayerMove;
  std::function<void()> onMainLoopWait;
  std::function<void(const std::string& base64)> onImport;
  std::function<void()> onExport;
  std::function<void()> onLeave;

  // A message box; returns the answer of the button that closed it.
  int showBox(const std::string& text, int style, const std::string& title);
  void showModal(Dialog& dialog);
  // Draws the main window and takes its input from now on.
  void showMainWindow(Form1& form);
  // The main loop: until the program ends.
  void run();
  // Every loop stops at once.
  void end() { ended_ = true; }
  bool ended() const { return ended_; }
  bool inMainLoop() const { return loops_ == 1; }
  Form1* mainWindow() const { return form1_; }

 private:
  void runUntil(const std::function<bool()>& done);
  void dispatch(const PageEvent& event);
  void windowInput(const PageEvent& event);
  void mainWindowInput(const PageEvent& event);
  WindowBinder* windowNamed(const std::string& name);
  bool takesInput(const WindowBinder* window) const;
  bool mainTakesInput() const { return takesInput(mainWindow_.get()); }
  // The main window becomes the active one again once nothing lies over it.
  void activateMainWindow();

  Platform& platform_;
  Form1* form1_ = nullptr;
  std::unique_ptr<WindowBinder> mainWindow_;
  std::vector<WindowBinder*> dialogs_;
  std::map<int, int> answers_;
  int lastBox_ = 0;
  int openBoxes_ = 0;
  // How many input loops run, one inside the other: the main loop is the first.
  int loops_ = 0;
  bool ended_ = false;
};

}  // namespace vendoria::web
