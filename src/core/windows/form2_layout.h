// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "core/controls/layout.h"

namespace vendoria::form2_layout {

// The high-score table as designed (see core/controls/layout.h): it opens at its designed place,
// not centred; each text is drawn over a copy in the highlight colour one pixel up and left, a
// light edge.

inline constexpr FramePlace kFrames[] = {
    {"Frame1", "HIGH SCORES", {0, 0, 3135, 1470}, kSansSerifBold},
};

// Names to the right of their column, scores to the left of theirs.
inline constexpr Look kScore =
    Look{}.inFont(kSansSerifBold).text(Color::systemColor(SystemColor::WindowText));
inline constexpr Look kScoreEdge =
    Look{}.inFont(kSansSerifBold).text(Color::systemColor(SystemColor::ButtonHighlight));
// A name as long as the name box takes shows whole, in a smaller font where it must.
inline constexpr Look kName = kScore.aligned(Align::Right).shrinkingToFit();
inline constexpr Look kNameEdge = kScoreEdge.aligned(Align::Right).shrinkingToFit();

inline constexpr ControlPlace kControls[] = {
    {"Label4(1)", ControlKind::Label, "Frame1", {105, 270, 1695, 240}, kName},
    {"Label5(1)", ControlKind::Label, "Frame1", {90, 255, 1695, 240}, kNameEdge},
    {"Label6(1)", ControlKind::Label, "Frame1", {1860, 270, 1260, 240}, kScore},
    {"Label7(1)", ControlKind::Label, "Frame1", {1845, 255, 1260, 240}, kScoreEdge},
    {"Label4(2)", ControlKind::Label, "Frame1", {105, 495, 1695, 240}, kName},
    {"Label5(2)", ControlKind::Label, "Frame1", {90, 480, 1695, 240}, kNameEdge},
    {"Label6(2)", ControlKind::Label, "Frame1", {1860, 495, 1260, 240}, kScore},
    {"Label7(2)", ControlKind::Label, "Frame1", {1845, 480, 1260, 240}, kScoreEdge},
    {"Label4(3)", ControlKind::Label, "Frame1", {105, 720, 1695, 240}, kName},
    {"Label5(3)", ControlKind::Label, "Frame1", {90, 705, 1695, 240}, kNameEdge},
    {"Label6(3)", ControlKind::Label, "Frame1", {1860, 720, 1260, 240}, kScore},
    {"Label7(3)", ControlKind::Label, "Frame1", {1845, 705, 1260, 240}, kScoreEdge},
    {"Label4(4)", ControlKind::Label, "Frame1", {105, 945, 1695, 240}, kName},
    {"Label5(4)", ControlKind::Label, "Frame1", {90, 930, 1695, 240}, kNameEdge},
    {"Label6(4)", ControlKind::Label, "Frame1", {1860, 945, 1260, 240}, kScore},
    {"Label7(4)", ControlKind::Label, "Frame1", {1845, 930, 1260, 240}, kScoreEdge},
    {"Label4(5)", ControlKind::Label, "Frame1", {105, 1170, 1695, 240}, kName},
    {"Label5(5)", ControlKind::Label, "Frame1", {90, 1155, 1695, 240}, kNameEdge},
    {"Label6(5)", ControlKind::Label, "Frame1", {1860, 1170, 1260, 240}, kScore},
    {"Label7(5)", ControlKind::Label, "Frame1", {1845, 1155, 1260, 240}, kScoreEdge},
    {"Command1", ControlKind::Button, "", {885, 1530, 1245, 315}, Look{}.inFont(kSansSerifBold)},
};

// Every text lies over every light copy, the first rows over the later ones.
inline constexpr std::string_view kStacking[] = {
    "Label4(1)", "Label4(2)", "Label4(3)", "Label4(4)", "Label4(5)", "Label5(1)", "Label5(2)",
    "Label5(3)", "Label5(4)", "Label5(5)", "Label6(1)", "Label6(2)", "Label6(3)", "Label6(4)",
    "Label6(5)", "Label7(1)", "Label7(2)", "Label7(3)", "Label7(4)", "Label7(5)"};

inline constexpr WindowLayout kWindow{
    .name = "Form2",
    .clientWidth = 3150,
    .clientHeight = 1875,
    .font = kSansSerifBold,
    .background = Color::systemColor(SystemColor::ButtonFace),
    .frame = WindowFrame::Dialog,
    .centred = false,
    .left = 4590,
    .top = 3150,
    .frames = kFrames,
    .controls = kControls,
    .stacking = kStacking,
};

}  // namespace vendoria::form2_layout
