// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vendoria {

// What a front end tells beyond what it draws: the screen reader's name, role and description
// of a control, frame or line, and its tooltip. Any front end reads the same rows.

// The role a screen reader announces, where the drawn widget alone would say too little.
enum class AccessRole {
  Own,          // whatever the widget is
  Group,        // a frame holding a set of controls
  Separator,    // a line
  Button,       // a picture that acts on a click or a hold
  Graphic,      // a picture that only shows
  Figure,       // a label showing a figure, read as "NAME: figure UNIT" with the figure live
  RadioButton,  // an option whose mark the window keeps
  Decoration,   // a copy drawn under or beside a text for its look: never read
  List,         // a frame read as the list of the entries that follow it among the hints
  ListEntry,    // one entry of that list, read "NAME text, text" from the live texts of
                // `readWith` (the empty ones left out)
};

// In a tip, stands for the keyboard shortcut of the action that clicks the same control,
// written as the front end writes its keys.
inline constexpr std::string_view kShortcutMark = "{shortcut}";

struct ControlHint {
  std::string control;
  AccessRole role = AccessRole::Own;
  std::string name = {};                   // empty: the widget's own text
  std::string unit = {};                   // of a figure
  std::string tip = {};                    // the tooltip, also the screen reader's description
  std::vector<std::string> readWith = {};  // of a list entry: the controls read as one
};

}  // namespace vendoria
