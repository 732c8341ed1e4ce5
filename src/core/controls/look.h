// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

namespace vendoria {

// How a window's layout describes its controls, independent of any toolkit: places in twips,
// colours as RGB values or desktop system colours, fonts by the classic face names.

// Positions and sizes in twips (1440 to the inch); inside a frame, relative to its top left.
// A front end draws them at this many twips to a device-independent pixel (96 to the inch).
inline constexpr int kTwipsPerPixel = 15;

struct Twips {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The desktop's system colours the layouts use, by their classic index.
namespace SystemColor {
inline constexpr int Window = 5;
inline constexpr int WindowText = 8;
inline constexpr int ButtonFace = 15;
inline constexpr int ButtonShadow = 16;
inline constexpr int ButtonHighlight = 20;
}  // namespace SystemColor

struct Color {
  enum class Kind { Inherit, Rgb, System };
  Kind kind = Kind::Inherit;
  int red = 0;
  int green = 0;
  int blue = 0;
  int system = 0;

  static constexpr Color rgb(int r, int g, int b) { return {Kind::Rgb, r, g, b, 0}; }
  static constexpr Color systemColor(int index) { return {Kind::System, 0, 0, 0, index}; }
};

struct FontSpec {
  std::string_view family = "MS Sans Serif";
  double points = 8.25;
  bool bold = false;
};

// The faces the windows share: the classic window font, its bold and a larger bold.
inline constexpr FontSpec kSansSerif{};
inline constexpr FontSpec kSansSerifBold{"MS Sans Serif", 8.25, true};
inline constexpr FontSpec kSansSerifLargeBold{"MS Sans Serif", 9.75, true};

enum class Align { Left, Right, Center };

// The kinds of control a layout places; labels and buttons share one control type.
enum class ControlKind { Label, Button, TextBox, CheckBox, OptionButton, Link, Image, DrawingArea };

// The look of one control. Anything left at its default takes the window's. Built by
// chaining, e.g. Look{}.background(...).bordered().aligned(Align::Right).
struct Look {
  bool opaque = false;  // draws its background (labels; other kinds always do)
  Color back;
  Color fore;
  bool border = false;  // single border
  Align align = Align::Left;
  bool autoSize = false;  // sized to its text, the top left corner kept
  std::optional<FontSpec> font;
  std::string_view pointer;  // custom mouse pointer by asset name; empty: the ordinary one
  bool decimal = false;      // a text box for a number: a touch screen offers its number keys
  bool fitsText = false;     // one line whatever its text: a smaller font where it is too long

  constexpr Look background(Color color) const {
    Look look = *this;
    look.opaque = true;
    look.back = color;
    return look;
  }
  constexpr Look text(Color color) const {
    Look look = *this;
    look.fore = color;
    return look;
  }
  constexpr Look bordered() const {
    Look look = *this;
    look.border = true;
    return look;
  }
  constexpr Look aligned(Align alignment) const {
    Look look = *this;
    look.align = alignment;
    return look;
  }
  constexpr Look sizedToText() const {
    Look look = *this;
    look.autoSize = true;
    return look;
  }
  constexpr Look inFont(FontSpec wanted) const {
    Look look = *this;
    look.font = wanted;
    return look;
  }
  constexpr Look withPointer(std::string_view asset) const {
    Look look = *this;
    look.pointer = asset;
    return look;
  }
  constexpr Look shrinkingToFit() const {
    Look look = *this;
    look.fitsText = true;
    return look;
  }
  constexpr Look forDecimals() const {
    Look look = *this;
    look.decimal = true;
    return look;
  }
};

}  // namespace vendoria
