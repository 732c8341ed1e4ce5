// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "core/controls/narrow_layout.h"
#include "core/windows/form2_layout.h"
#include "core/windows/form3_layout.h"
#include "core/windows/frm_about_layout.h"
#include "core/windows/marcador_layout.h"

// The dialogs on a phone held upright (see core/controls/narrow_layout.h): no wider than the
// main window's narrow arrangement, every target for a finger at least 675 twips each way.

namespace vendoria::form3_narrow_layout {

// Each namespace keeps its own kTouch of 675 twips, the height given to each finger target.
inline constexpr int kTouch = 675;

// Frame1 is one touch row high, for Option4 and Option5 side by side; Periods holds three rows
// with 30-twip gaps, 3 × 675 + 60 = 2085, matching Option1 to Option3 at tops 0, 705 and 1410.
inline constexpr std::array<narrow::Place, 2> kFramePlaces{{
    {"Frame1", "", {1800, 3660, 3390, kTouch}},
    {"Periods", "", {960, 1380, 3000, 3 * kTouch + 60}},
}};
inline constexpr auto kFrames = narrow::frames(form3_layout::kFrames, kFramePlaces);

// Shape1 has the same top and height as Periods (1380 and 2085), in the column to its left; Shape2
// is the band from 5055 to 5445 behind Label3 at 5100.
inline constexpr std::array<ShapePlace, 2> kShapes{{
    {"Shape1",
     "",
     {120, 1380, 690, 2085},
     form3_layout::kShapes[0].fill,
     form3_layout::kShapes[0].border,
     Hatch::DiagonalCross,
     form3_layout::kShapes[0].hatchColor},
    {"Shape2",
     "",
     {15, 5055, 5220, 390},
     form3_layout::kShapes[1].fill,
     form3_layout::kShapes[1].border},
}};

// Line2 lies 105 twips below the Periods frame (1380 + 2085 = 3465), and Line1 135 below Frame1
// (3660 + 675 = 4335).
inline constexpr std::array<LinePlace, 2> kLines{{
    {"Line2", "", 5190, 3570, 960, 3570, form3_layout::kGreen, 3},
    {"Line1", "", 5190, 4470, 75, 4470, form3_layout::kGreen, 3},
}};

// Command1 starts at 5610, below Shape2's band; each frame's options fill its width: 3000, or 1650
// + 90 + 1650 = 3390.
inline constexpr std::array<narrow::Place, 13> kPlaces{{
    {"Label1(1)", "", {1080, 90, 0, 0}},
    {"Label1(0)", "", {1110, 120, 0, 0}},
    {"Image1", "", {120, 120, 690, 690}},
    {"Label2(0)", "", {120, 960, 0, 0}},
    {"Label2(1)", "", {120, 3840, 0, 0}},
    {"Label2(2)", "", {120, 4620, 0, 0}},
    {"Label3", "", {300, 5100, 0, 0}},
    {"Command1", "", {1740, 5610, 1770, kTouch}},
    {"Option1", "Periods", {0, 0, 3000, kTouch}},
    {"Option2", "Periods", {0, kTouch + 30, 3000, kTouch}},
    {"Option3", "Periods", {0, 2 * kTouch + 60, 3000, kTouch}},
    {"Option4", "Frame1", {0, 0, 1650, kTouch}},
    {"Option5", "Frame1", {1740, 0, 1650, kTouch}},
}};
inline constexpr auto kControls = narrow::controls(form3_layout::kControls, kPlaces);

// The height is Command1's bottom plus a 120-twip margin: 5610 + 675 + 120 = 6405.
inline constexpr WindowLayout kWindow{
    .name = "Form3",
    .clientWidth = 5250,
    .clientHeight = 5610 + kTouch + 120,
    .font = narrow::enlarged(form3_layout::kWindow.font),
    .background = form3_layout::kWindow.background,
    .frame = form3_layout::kWindow.frame,
    .frames = kFrames,
    .shapes = kShapes,
    .lines = kLines,
    .controls = kControls,
    .stacking = form3_layout::kStacking,
    .tabOrder = form3_layout::kTabOrder,
    .defaultButton = form3_layout::kWindow.defaultButton,
};

}  // namespace vendoria::form3_narrow_layout

namespace vendoria::form2_narrow_layout {

inline constexpr int kTouch = 675;
// Score rows are 450 twips apart; each label is 420 high, which leaves 30 between rows.
inline constexpr int kPitch = 450;

// rowTop(1) is 390 and rowTop(5) is 2190; rowTop(6), 2640, is where a sixth row would start, and
// sizes the frame and places the button.
constexpr int rowTop(int place) {
  return 390 + (place - 1) * kPitch;
}

// The frame ends 60 twips below the sixth row's top: 2640 + 60 = 2700.
inline constexpr std::array<narrow::Place, 1> kFramePlaces{{
    {"Frame1", "", {0, 0, 5250, rowTop(6) + 60}},
}};
inline constexpr auto kFrames = narrow::frames(form2_layout::kFrames, kFramePlaces);

// Each row has Label4 at x 105 and Label6 at x 3105, with Label5 and Label7 15 twips left of and
// above them; Command1 is centred: (5250 − 1500) / 2 = 1875.
inline constexpr std::array<narrow::Place, 21> kPlaces{{
    {"Label4(1)", "Frame1", {105, rowTop(1), 2900, 420}},
    {"Label5(1)", "Frame1", {90, rowTop(1) - 15, 2900, 420}},
    {"Label6(1)", "Frame1", {3105, rowTop(1), 2040, 420}},
    {"Label7(1)", "Frame1", {3090, rowTop(1) - 15, 2040, 420}},
    {"Label4(2)", "Frame1", {105, rowTop(2), 2900, 420}},
    {"Label5(2)", "Frame1", {90, rowTop(2) - 15, 2900, 420}},
    {"Label6(2)", "Frame1", {3105, rowTop(2), 2040, 420}},
    {"Label7(2)", "Frame1", {3090, rowTop(2) - 15, 2040, 420}},
    {"Label4(3)", "Frame1", {105, rowTop(3), 2900, 420}},
    {"Label5(3)", "Frame1", {90, rowTop(3) - 15, 2900, 420}},
    {"Label6(3)", "Frame1", {3105, rowTop(3), 2040, 420}},
    {"Label7(3)", "Frame1", {3090, rowTop(3) - 15, 2040, 420}},
    {"Label4(4)", "Frame1", {105, rowTop(4), 2900, 420}},
    {"Label5(4)", "Frame1", {90, rowTop(4) - 15, 2900, 420}},
    {"Label6(4)", "Frame1", {3105, rowTop(4), 2040, 420}},
    {"Label7(4)", "Frame1", {3090, rowTop(4) - 15, 2040, 420}},
    {"Label4(5)", "Frame1", {105, rowTop(5), 2900, 420}},
    {"Label5(5)", "Frame1", {90, rowTop(5) - 15, 2900, 420}},
    {"Label6(5)", "Frame1", {3105, rowTop(5), 2040, 420}},
    {"Label7(5)", "Frame1", {3090, rowTop(5) - 15, 2040, 420}},
    {"Command1", "", {1875, rowTop(6) + 150, 1500, kTouch}},
}};
inline constexpr auto kControls = narrow::controls(form2_layout::kControls, kPlaces);

// The height is the button's top, 2790, plus 675 plus a 90-twip margin: 3555.
inline constexpr WindowLayout kWindow{
    .name = "Form2",
    .clientWidth = 5250,
    .clientHeight = rowTop(6) + 150 + kTouch + 90,
    .font = narrow::enlarged(form2_layout::kWindow.font),
    .background = form2_layout::kWindow.background,
    .frame = form2_layout::kWindow.frame,
    .frames = kFrames,
    .controls = kControls,
    .stacking = form2_layout::kStacking,
};

}  // namespace vendoria::form2_narrow_layout

namespace vendoria::marcador_narrow_layout {

inline constexpr int kTouch = 675;

// Text1 spans the width with 60 twips on each side (60 + 4380 + 60 = 4500); Command1 is centred at
// (4500 − 1500) / 2 = 1500; the height is 1425 + 675 + 90 = 2190.
inline constexpr std::array<narrow::Place, 3> kPlaces{{
    {"Label1(0)", "", {150, 105, 0, 0}},
    {"Text1", "", {60, 600, 4380, kTouch}},
    {"Command1", "", {1500, 1425, 1500, kTouch}},
}};
inline constexpr auto kControls = narrow::controls(marcador_layout::kControls, kPlaces);

inline constexpr WindowLayout kWindow{
    .name = "MarcaDor",
    .clientWidth = 4500,
    .clientHeight = 1425 + kTouch + 90,
    .font = narrow::enlarged(marcador_layout::kWindow.font),
    .background = marcador_layout::kWindow.background,
    .frame = marcador_layout::kWindow.frame,
    .controls = kControls,
    .tabOrder = marcador_layout::kTabOrder,
};

}  // namespace vendoria::marcador_narrow_layout

namespace vendoria::frm_about_narrow_layout {

inline constexpr int kTouch = 675;
inline constexpr int kFoot = 8100;  // where the band of the OK button starts

// shpAbout(1) is the left band, reaching 15 twips past kFoot; shpAbout(0) is the foot band, which
// starts 15 twips above kFoot.
inline constexpr std::array<ShapePlace, 2> kShapes{{
    {"shpAbout(1)", "", {-60, -45, 825, kFoot + 15}, frm_about_layout::kFace, {}},
    {"shpAbout(0)", "", {15, kFoot - 15, 5220, 1200}, frm_about_layout::kFace, {}},
}};

// The shadow line at kFoot, with the highlight 15 twips below it, draws the foot's divider;
// lneShad(1) runs from kFoot up past the top edge at x 750, beside the left band.
inline constexpr std::array<LinePlace, 3> kLines{{
    {"lneShad(1)", "", 750, kFoot, 750, -255, frm_about_layout::kShadow},
    {"lneHigh(0)", "", -15, kFoot + 15, 5235, kFoot + 15, frm_about_layout::kHighlight},
    {"lneShad(0)", "", -15, kFoot, 5235, kFoot, frm_about_layout::kShadow},
}};

// cmdOK sits 180 twips below kFoot, its right edge at 5160, 90 from the client's 5250; the three
// lblWeb links get the full touch height.
inline constexpr std::array<narrow::Place, 14> kPlaces{{
    {"cmdOK", "", {3360, kFoot + 180, 1800, kTouch}},
    {"Label1(7)", "", {930, 7380, 4260, 600}, true},
    {"Label1(6)", "", {930, 2610, 4260, 600}},
    {"Label1(5)", "", {1740, 960, 0, 0}},
    {"Label1(1)", "", {930, 3300, 4260, 2580}},
    {"Label1(0)", "", {930, 1860, 0, 0}},
    {"Label1(4)", "", {2175, 1440, 0, 0}},
    {"Label1(3)", "", {1755, 975, 0, 0}},
    {"Label1(2)", "", {930, 540, 0, 0}},
    {"img1", "", {120, 180, 600, 600}},
    {"lblApp", "", {930, 120, 0, 0}},
    {"lblWeb(2)", "", {930, 5940, 4260, kTouch}},
    {"lblWeb(1)", "", {1830, 1740, 3360, kTouch}},
    {"lblWeb(0)", "", {930, 6660, 4260, kTouch}},
}};
inline constexpr auto kControls = narrow::controls(frm_about_layout::kControls, kPlaces);

// The height is 8100 + 180 + 675 + 165 = 9120, the foot band closing below the OK button.
inline constexpr WindowLayout kWindow{
    .name = "frmAbout",
    .clientWidth = 5250,
    .clientHeight = kFoot + 180 + kTouch + 165,
    .font = narrow::enlarged(frm_about_layout::kWindow.font),
    .background = frm_about_layout::kWindow.background,
    .frame = frm_about_layout::kWindow.frame,
    .shapes = kShapes,
    .lines = kLines,
    .controls = kControls,
    .stacking = frm_about_layout::kStacking,
    .defaultButton = frm_about_layout::kWindow.defaultButton,
    .cancelButton = frm_about_layout::kWindow.cancelButton,
};

}  // namespace vendoria::frm_about_narrow_layout
