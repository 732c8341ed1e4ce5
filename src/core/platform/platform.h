// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "core/platform/storage.h"

namespace vendoria {

class Dialog;

// Message box styles: a button set plus an icon (box_style.h decodes them).
namespace MessageStyle {
inline constexpr int Plain = 0;  // OK only, no icon
inline constexpr int Stop = 16;
inline constexpr int YesNoCancelQuestion = 35;
inline constexpr int YesNoQuestion = 36;
inline constexpr int Exclamation = 48;
inline constexpr int YesNoExclamation = 52;
inline constexpr int RetryCancelExclamation = 53;
inline constexpr int Information = 64;
}  // namespace MessageStyle

// Answers of a message box: the button that closed it.
namespace Answer {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Retry = 4;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
}  // namespace Answer

// What the desktop said to a request to open a link: a code above 32 is success; a code of
// 32 or less is a returned failure; errorNumber != 0 is a failure raised by the service itself.
struct OpenResult {
  int code = 33;
  int errorNumber = 0;
  std::string errorText;
};

struct ScreenTwips {
  int width = 19200;
  int height = 15360;
};

struct AppFacts {
  std::string title = "Vendoria";
  int major = 1;
  int minor = 0;
  int revision = 0;
};

// Everything the game asks of the desktop. One realisation serves the real program (Qt),
// another records every call and answers from queues (tests and the scenario driver).
class Platform : public Storage {
 public:
  // Modal box; text lines are joined by '\n'. An empty title means the application title.
  virtual int showMessage(const std::string& text, int style, const std::string& title = {}) = 0;
  virtual void beep() = 0;
  // Starts one of the embedded clips ("s01".."s04", any case) and returns at once.
  virtual void playSound(const std::string& name) = 0;
  virtual OpenResult openDocument(const std::string& target) = 0;
  virtual ScreenTwips screenTwips() = 0;
  virtual AppFacts appFacts() { return {}; }
  // Shows the dialog modally and returns once it has closed.
  virtual void showModal(Dialog& dialog) = 0;
  // Ends the program at once; no further handler runs.
  virtual void endProgram() = 0;
  // A step attempted on its own failed and was skipped (see attempt()); `why` says what failed.
  virtual void stepSkipped(const std::string& why) = 0;
};

}  // namespace vendoria
