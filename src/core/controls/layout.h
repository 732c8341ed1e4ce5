// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string_view>

#include "core/controls/look.h"

namespace vendoria {

// A window's design as data, for any front end to draw: its client area, its frames, shapes
// and lines, every control with its place and look, which lies on top and the Tab order.
// Places are in twips, relative to the frame that holds them (empty: the client area).

// A frame: a group of controls. With an edge it is etched with its caption set into the top
// edge; without one it is only the group (for a screen reader, a set of radio buttons).
struct FramePlace {
  std::string_view name;
  std::string_view caption;
  Twips place;
  FontSpec font = {};
  bool edge = true;
};

// A rectangle drawn under the controls: optional fill, hatch and one-pixel border (an
// Inherit colour draws none). The mouse over it is the mouse over the window.
enum class Hatch { None, DiagonalCross };
struct ShapePlace {
  std::string_view name;
  std::string_view frame;
  Twips place;
  Color fill = {};
  Color border = {};
  Hatch hatch = Hatch::None;
  Color hatchColor = {};
};

// A straight line from (x1, y1) to (x2, y2), `width` pixels wide.
struct LinePlace {
  std::string_view name;
  std::string_view frame;
  int x1, y1, x2, y2;
  Color color;
  int width = 1;
};

struct ControlPlace {
  std::string_view name;
  ControlKind kind;
  std::string_view frame;  // empty: on the client area itself
  Twips place;
  Look look;
};

// The window's own frame on the desktop, and what its title bar offers.
enum class WindowFrame {
  Main,           // title, system menu, minimise and close; never resized
  Dialog,         // title, system menu and close
  DialogNoClose,  // a title without any button: only the window decides when it closes
  Tool,           // a small tool-window title with close
  Bare,           // no title bar; the window draws its own raised dialog edge
};

struct WindowLayout {
  std::string_view name;
  int clientWidth;
  int clientHeight;
  FontSpec font;
  Color background;
  WindowFrame frame;
  // Where it opens: centred on the screen, or with the client area's top left here.
  bool centred = true;
  int left = 0;
  int top = 0;
  std::span<const FramePlace> frames = {};
  std::span<const ShapePlace> shapes = {};
  std::span<const LinePlace> lines = {};
  std::span<const ControlPlace> controls = {};
  // Where things overlap, the one named first lies on top. Empty: the controls' rows in their
  // order, every line under them.
  std::span<const std::string_view> stacking = {};
  // Tab moves the keyboard focus in this order (a hidden control is skipped).
  std::span<const std::string_view> tabOrder = {};
  // Enter presses the default button; Esc the cancel button (none: Esc does nothing).
  std::string_view defaultButton = {};
  std::string_view cancelButton = {};
};

}  // namespace vendoria
