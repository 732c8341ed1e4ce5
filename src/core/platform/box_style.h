// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace vendoria {

enum class BoxIcon { None, Stop, Question, Exclamation, Information };

struct BoxButton {
  int answer;  // Answer::*
  // The caption; '&' marks the access key where the toolkit shows one ("&Sim").
  const char* caption;
};

// A message box's style (MessageStyle) as every platform shows it: its icon, its buttons in
// order (the first is the default one) and the answer Esc and the window's close button give,
// never Yes.
struct BoxStyle {
  BoxIcon icon = BoxIcon::None;
  std::vector<BoxButton> buttons;
  int dismiss = 0;
};

// A style is a button set (the low four bits) plus an icon (the next three); a set the game
// does not know is OK alone.
BoxStyle decodeBoxStyle(int style);

// A caption without its access key mark.
std::string plainCaption(const char* caption);

// The icon's name for a page or a log: "stop", "question", "exclamation", "information", "".
const char* boxIconName(BoxIcon icon);

}  // namespace vendoria
