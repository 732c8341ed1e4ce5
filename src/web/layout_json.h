// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/controls/control.h"
#include "core/controls/hint.h"
#include "core/controls/layout.h"
#include "core/platform/box_style.h"

namespace vendoria::web {

// A window's layout table as the page draws it (site/windows.js): places in twips, colours as CSS,
// fonts by the faces the desktop draws them with, and the hints of its controls.
// `narrow`: its arrangement for a phone held upright, drawn instead where the page is one.
// `hearsMoves`: the page sends the window the mouse's moves.
std::string layoutJson(const WindowLayout& layout, const std::string& caption, bool modal,
                       const std::vector<ControlHint>& hints, const WindowLayout* narrow = nullptr,
                       bool hearsMoves = false);

// A message box's look (site/boxes.js): {icon, buttons: [[caption, answer]...], dismiss}.
std::string boxStyleJson(const BoxStyle& style);

// What a control shows right now: text, visibility, enabled, mark, picture, printed lines; and
// the font it is drawn in where that follows its text.
// `fitted`: the fonts of a text kept on one line, in the design and in the narrow arrangement.
struct FittedFonts {
  FontSpec design;
  std::optional<FontSpec> narrow;
};
std::string controlStateJson(const Control& control, const FittedFonts* fitted = nullptr);

// A font as the page draws it.
std::string fontJson(const FontSpec& wanted);

}  // namespace vendoria::web
