// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "core/controls/layout.h"

namespace vendoria::form3_layout {

// The setup dialog as designed (see core/controls/layout.h).

inline constexpr FontSpec kTitle{"Times New Roman", 18, true};
// Shape1's border and hatch and both lines use this colour.
inline constexpr Color kGreen = Color::rgb(0, 255, 0);

// The periods lie in a group of their own, as the difficulties lie in Frame1, so that each set
// of choices is one group of radio buttons to a screen reader. Neither has an edge.
inline constexpr FramePlace kFrames[] = {
    {"Frame1", "", {1110, 1605, 1710, 240}, {}, false},
    {"Periods", "", {795, 720, 1110, 765}, {}, false},
};

// Shape2's band, 3150 wide with its top at 2265, spans the address Label3 drawn at 2280.
inline constexpr ShapePlace kShapes[] = {
    {"Shape1",
     "",
     {60, 675, 600, 900},
     Color::rgb(192, 255, 192),
     kGreen,
     Hatch::DiagonalCross,
     kGreen},
    {"Shape2",
     "",
     {15, 2265, 3150, 240},
     Color::systemColor(SystemColor::Window),
     Color::systemColor(SystemColor::WindowText)},
};

// Both lines are horizontal. Line2 at 1545 lies just above Frame1's top of 1605, and Line1 at 1905
// lies below its bottom of 1845 (1605 + 240).
inline constexpr LinePlace kLines[] = {
    {"Line2", "", 3120, 1545, 675, 1545, kGreen, 3},
    {"Line1", "", 3120, 1905, 75, 1905, kGreen, 3},
};

// A zero width and height in the places below let the label take its text's size.
inline constexpr Look kText = Look{}.sizedToText();
inline constexpr Look kTitleText = kText.inFont(kTitle);

// Option buttons are placed inside their group. Option1 to Option3 stack at 0, 255 and 510 in
// Periods, whose height of 765 is exactly three rows. Label1(1) is the title's highlight copy, 30
// up and left of Label1(0).
inline constexpr ControlPlace kControls[] = {
    {"Label1(1)",
     ControlKind::Label,
     "",
     {660, 45, 0, 0},
     kTitleText.text(Color::systemColor(SystemColor::ButtonHighlight))},
    {"Label1(0)", ControlKind::Label, "", {690, 75, 0, 0}, kTitleText},
    {"Image1", ControlKind::Image, "", {105, 105, 480, 480}, {}},
    {"Label2(0)", ControlKind::Label, "", {705, 420, 0, 0}, kText},
    {"Label2(1)", ControlKind::Label, "", {60, 1635, 0, 0}, kText.inFont(kSansSerifBold)},
    {"Label2(2)", ControlKind::Label, "", {315, 2010, 0, 0}, kText.inFont(kSansSerifBold)},
    {"Label3", ControlKind::Label, "", {600, 2280, 0, 0}, kText.text(Color::rgb(0, 0, 255))},
    {"Command1", ControlKind::Button, "", {1035, 2565, 1035, 315}, Look{}.inFont(kSansSerifBold)},
    {"Option1", ControlKind::OptionButton, "Periods", {0, 0, 1110, 255}, {}},
    {"Option2", ControlKind::OptionButton, "Periods", {0, 255, 1110, 255}, {}},
    {"Option3", ControlKind::OptionButton, "Periods", {0, 510, 1110, 255}, {}},
    {"Option4", ControlKind::OptionButton, "Frame1", {0, 15, 885, 255}, {}},
    {"Option5", ControlKind::OptionButton, "Frame1", {885, 15, 825, 255}, {}},
};

// Topmost first, as in the other dialogs.
inline constexpr std::string_view kStacking[] = {
    "Label1(1)", "Label1(0)", "Image1", "Label2(0)", "Shape1", "Periods", "Option1", "Option2",
    "Option3", "Line2", "Label2(1)", "Frame1", "Line1", "Label2(2)",
    // The band lies behind the address it frames.
    "Label3", "Shape2", "Command1"};

// Tab moves through the periods, then the difficulties, then Ok.
inline constexpr std::string_view kTabOrder[] = {"Option1", "Option2", "Option3",
                                                 "Option4", "Option5", "Command1"};

// The frame is bare and the caption given to Dialog is empty. Enter presses Command1, which runs
// ok().
inline constexpr WindowLayout kWindow{
    .name = "Form3",
    .clientWidth = 3180,
    .clientHeight = 2940,
    .font = {},
    .background = Color::systemColor(SystemColor::ButtonFace),
    .frame = WindowFrame::Bare,
    .frames = kFrames,
    .shapes = kShapes,
    .lines = kLines,
    .controls = kControls,
    .stacking = kStacking,
    .tabOrder = kTabOrder,
    .defaultButton = "Command1",
};

}  // namespace vendoria::form3_layout
