// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "core/controls/layout.h"

namespace vendoria::frm_about_layout {

// The About dialog as designed (see core/controls/layout.h): bands and lines under every
// control, links that underline under the mouse.

inline constexpr FontSpec kArial{"Arial", 8.25, false};
// Used by Label1(5) and Label1(3). The title is drawn twice, at 1740,750 and 1755,765, the second
// time in white.
inline constexpr FontSpec kTitle{"Verdana", 11.25, true};
inline constexpr Color kBlack = Color::rgb(0, 0, 0);
// The face colour fills both bands. Shadow and highlight colour the lines.
inline constexpr Color kFace = Color::systemColor(SystemColor::ButtonFace);
inline constexpr Color kShadow = Color::systemColor(SystemColor::ButtonShadow);
inline constexpr Color kHighlight = Color::systemColor(SystemColor::ButtonHighlight);

// shpAbout(1) is a tall strip down the left, starting outside the window at -60,-45 and reaching x
// 765. shpAbout(0) is the bottom band from 4575 that holds cmdOK at 4710.
inline constexpr ShapePlace kShapes[] = {
    {"shpAbout(1)", "", {-60, -45, 825, 4665}, kFace, {}},
    {"shpAbout(0)", "", {15, 4575, 5550, 645}, kFace, {}},
};

// lneShad(1) is vertical at x 750 and runs from 4590 to past the top. lneShad(0) at 4590 and
// lneHigh(0) 15 below at 4605 make a shadow-over-highlight groove above the bottom band.
inline constexpr LinePlace kLines[] = {
    {"lneShad(1)", "", 750, 4590, 750, -255, kShadow},
    {"lneHigh(0)", "", -15, 4605, 5535, 4605, kHighlight},
    {"lneShad(0)", "", -15, 4590, 5535, 4590, kShadow},
};

// kText labels size to their text in black. kParagraph keeps a fixed box instead.
inline constexpr Look kText = Look{}.sizedToText().text(kBlack);
inline constexpr Look kTitleText = kText.inFont(kTitle).aligned(Align::Center);
inline constexpr Look kParagraph = Look{}.text(kBlack).inFont(kArial);
// Links are blue and show the "link" pointer. Each place below adds its own bold font.
inline constexpr Look kLink = Look{}.sizedToText().text(Color::rgb(0, 0, 255)).withPointer("link");

// lblWeb(1), the mail link at 1650,1335, sits on the same row as Label1(0) at 930,1335, which
// labels it.
inline constexpr ControlPlace kControls[] = {
    {"cmdOK", ControlKind::Button, "", {3600, 4710, 1320, 360}, Look{}.inFont(kSansSerifBold)},
    // Its one line ends at the window's edge, where a wider face would run under it.
    {"Label1(7)", ControlKind::Label, "", {930, 4275, 4230, 255}, kParagraph.shrinkingToFit()},
    {"Label1(6)", ControlKind::Label, "", {930, 1575, 0, 0}, kText},
    {"Label1(5)", ControlKind::Label, "", {1740, 750, 0, 0}, kTitleText},
    {"Label1(1)", ControlKind::Label, "", {930, 1875, 4020, 1725}, kParagraph},
    {"Label1(0)", ControlKind::Label, "", {930, 1335, 0, 0}, kText},
    {"Label1(4)", ControlKind::Label, "", {2175, 1020, 0, 0}, kText.aligned(Align::Center)},
    {"Label1(3)",
     ControlKind::Label,
     "",
     {1755, 765, 0, 0},
     kTitleText.text(Color::rgb(255, 255, 255))},
    {"Label1(2)", ControlKind::Label, "", {930, 465, 0, 0}, kText},
    {"img1", ControlKind::Image, "", {135, 180, 480, 480}, {}},
    {"lblApp",
     ControlKind::Label,
     "",
     {930, 120, 0, 0},
     Look{}
         .sizedToText()
         .inFont({"Arial", 8.25, true})
         .text(Color::systemColor(SystemColor::WindowText))},
    {"lblWeb(2)", ControlKind::Link, "", {1605, 3690, 0, 0}, kLink.inFont({"Verdana", 8.25, true})},
    {"lblWeb(1)", ControlKind::Link, "", {1650, 1335, 0, 0}, kLink.inFont({"Tahoma", 8.25, true})},
    {"lblWeb(0)", ControlKind::Link, "", {1605, 3975, 0, 0}, kLink.inFont({"Verdana", 8.25, true})},
};

// Topmost first. Every control lies over the lines and bands, which come last. shpAbout(1) is
// lowest, under lneShad(1), which runs inside its right side (x 750 within 765).
inline constexpr std::string_view kStacking[] = {
    "cmdOK",      "Label1(7)",  "Label1(6)",   "Label1(5)",  "lblWeb(2)",  "Label1(1)", "Label1(0)",
    "Label1(4)",  "Label1(3)",  "Label1(2)",   "lblWeb(1)",  "lblWeb(0)",  "img1",      "lblApp",
    "lneShad(0)", "lneHigh(0)", "shpAbout(0)", "lneShad(1)", "shpAbout(1)"};

// cmdOK is both the default and the cancel button, so Enter and Escape both reach its click, which
// closes the dialog.
inline constexpr WindowLayout kWindow{
    .name = "frmAbout",
    .clientWidth = 5025,
    .clientHeight = 5145,
    .font = {"Tahoma", 8.25, false},
    .background = Color::systemColor(SystemColor::Window),
    .frame = WindowFrame::Tool,
    .shapes = kShapes,
    .lines = kLines,
    .controls = kControls,
    .stacking = kStacking,
    .defaultButton = "cmdOK",
    .cancelButton = "cmdOK",
};

}  // namespace vendoria::frm_about_layout
