// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "core/controls/narrow_layout.h"
#include "core/windows/form1_layout.h"

namespace vendoria::form1_narrow_layout {

// The main window on a phone held upright (see core/controls/narrow_layout.h): the frames one
// under the other, each the full width (production, weather, report, sales), then the cash, the
// day, the news and the window's buttons. Whatever a finger uses is at least 675 twips (45
// pixels) each way.

inline constexpr int kWidth = 5250;
// The height of every finger target: the pictures, stock and price figures, buttons, text boxes
// and Check1.
inline constexpr int kTouch = 675;  // the side of a target for a finger
inline constexpr int kLine = 330;   // a line of text
// A supply row uses kTouch + 30 + kLine = 1035 twips for its controls and the name under them,
// leaving 105 before the next row's separator.
inline constexpr int kRowPitch = 1140;
// Starts right below the two header lines: Label2 at 300 and TiPo(17)/TiPo(5) at 630, each kLine
// tall, end at 630 + 330 = 960.
inline constexpr int kFirstSupply = 960;

// Row 0 is at 960, row 3 at 960 + 3 × 1140 = 4380, and row 4, used for the staff, at 5520.
constexpr int supplyTop(int row) {
  return kFirstSupply + row * kRowPitch;
}

// The frames span the full width and are stacked with 60-twip gaps: Frame2 from 0 to 6330, Frame1
// from 6390 to 8310, Frame3 from 8370 to 11370 and Frame4 from 11430 to 14820.
inline constexpr std::array<narrow::Place, 4> kFramePlaces{{
    {"Frame2", "", {0, 0, kWidth, 6330}},
    {"Frame1", "", {0, 6390, kWidth, 1920}},
    {"Frame3", "", {0, 8370, kWidth, 3000}},
    {"Frame4", "", {0, 11430, kWidth, 3390}},
}};
// Combines the designed frames with the places above through narrow::frames.
inline constexpr auto kFrames = narrow::frames(form1_layout::kFrames, kFramePlaces);

inline constexpr Color kHighlight = form1_layout::kHighlight;
// Ends 30 twips short of the frame's right edge, as the designed lines end at 3030 in a 3060-wide
// frame.
inline constexpr int kLineRight = kWidth - 30;
// Each separator sits 30 twips above its row, so Line1(4) is at 930 and Line1(3) at 5490, above
// the staff row. As in the designed layout, the index order is not the height order.
inline constexpr std::array<LinePlace, 5> kLines{{
    {"Line1(4)", "Frame2", kLineRight, supplyTop(0) - 30, 15, supplyTop(0) - 30, kHighlight},
    {"Line1(0)", "Frame2", kLineRight, supplyTop(1) - 30, 15, supplyTop(1) - 30, kHighlight},
    {"Line1(1)", "Frame2", kLineRight, supplyTop(2) - 30, 15, supplyTop(2) - 30, kHighlight},
    {"Line1(2)", "Frame2", kLineRight, supplyTop(3) - 30, 15, supplyTop(3) - 30, kHighlight},
    {"Line1(3)", "Frame2", kLineRight, supplyTop(4) - 30, 15, supplyTop(4) - 30, kHighlight},
}};

// 5520; its tallest control, a kTouch target, ends at 6195, inside Frame2's 6330.
inline constexpr int kStaff = supplyTop(4);
// 60 twips below Frame4's bottom at 14820.
inline constexpr int kTill = 14880;
// Each band below the frames is placed from the one above. The day is at 15390; the news strip at
// 16140, which is 120 above that, leaves room for Check1 (placed at kDay - 120 = 15270 and ending
// at 15945); the buttons are at 17400, 60 below the 1200-tall news strip.
inline constexpr int kDay = kTill + 510;
inline constexpr int kNews = kDay + 750;
inline constexpr int kButtons = kNews + 1260;

// Only places are given here; each control's kind, parent and look come from the designed
// kControls when narrow::controls combines the two.
inline constexpr std::array<narrow::Place, 54> kPlaces{{
    // "Situação da Produção"
    {"Label2", "Frame2", {90, 300, 5070, kLine}},
    {"TiPo(17)", "Frame2", {840, 630, 1380, kLine}},
    {"TiPo(5)", "Frame2", {2670, 630, 1230, kLine}},
    // A supply: its picture, stock, unit, price and "Adq.", its name under them.
    {"Fig1", "Frame2", {90, supplyTop(0), kTouch, kTouch}},
    {"Label1(1)", "Frame2", {840, supplyTop(0), 1380, kTouch}},
    {"TiPo(0)", "Frame2", {2265, supplyTop(0) + 180, 390, kLine}},
    {"Label6(1)", "Frame2", {2670, supplyTop(0), 1230, kTouch}},
    {"Command5", "Frame2", {3960, supplyTop(0), 1200, kTouch}},
    {"TiPo(6)", "Frame2", {840, supplyTop(0) + kTouch + 30, 3060, kLine}},
    {"Fig2", "Frame2", {90, supplyTop(1), kTouch, kTouch}},
    {"Label1(2)", "Frame2", {840, supplyTop(1), 1380, kTouch}},
    {"TiPo(1)", "Frame2", {2265, supplyTop(1) + 180, 390, kLine}},
    {"Label6(2)", "Frame2", {2670, supplyTop(1), 1230, kTouch}},
    {"Command6", "Frame2", {3960, supplyTop(1), 1200, kTouch}},
    {"TiPo(7)", "Frame2", {840, supplyTop(1) + kTouch + 30, 3060, kLine}},
    {"Fig3", "Frame2", {90, supplyTop(2), kTouch, kTouch}},
    {"Label1(3)", "Frame2", {840, supplyTop(2), 1380, kTouch}},
    {"TiPo(2)", "Frame2", {2265, supplyTop(2) + 180, 390, kLine}},
    {"Label6(3)", "Frame2", {2670, supplyTop(2), 1230, kTouch}},
    {"Command7", "Frame2", {3960, supplyTop(2), 1200, kTouch}},
    {"TiPo(8)", "Frame2", {840, supplyTop(2) + kTouch + 30, 3060, kLine}},
    {"Fig4", "Frame2", {90, supplyTop(3), kTouch, kTouch}},
    {"Label1(4)", "Frame2", {840, supplyTop(3), 1380, kTouch}},
    {"TiPo(3)", "Frame2", {2265, supplyTop(3) + 180, 390, kLine}},
    {"Label6(4)", "Frame2", {2670, supplyTop(3), 1230, kTouch}},
    {"Command8", "Frame2", {3960, supplyTop(3), 1200, kTouch}},
    {"TiPo(9)", "Frame2", {840, supplyTop(3) + kTouch + 30, 3060, kLine}},
    {"Image1(4)", "Frame2", {90, kStaff, kTouch, kTouch}},
    {"TiPo(10)", "Frame2", {840, kStaff, 1800, kLine}},
    {"TiPo(4)", "Frame2", {840, kStaff + 360, 1800, kLine}},
    {"Label5", "Frame2", {2670, kStaff, 2490, kTouch}},
    // "Meteurologia"
    {"Label4", "Frame1", {90, 300, 4350, 570}},
    {"Image5", "Frame1", {4470, 240, kTouch, kTouch}},
    {"Label10", "Frame1", {90, 900, 5070, 930}},
    // "Boletim de Vendas"
    {"PicOutPut", "Frame3", {60, 300, 5130, 2610}},
    // "Venda"
    {"Image3", "Frame4", {90, 330, kTouch, kTouch}},
    {"Label3", "Frame4", {840, 330, 1500, kTouch}},
    {"TiPo(11)", "Frame4", {2400, 510, 780, kLine}},
    {"Command9", "Frame4", {3300, 330, 1860, kTouch}},
    {"Text1", "Frame4", {840, 1080, 1500, kTouch}},
    {"TiPo(12)", "Frame4", {2400, 1260, 2760, kLine}},
    {"Image4", "Frame4", {90, 1830, kTouch, kTouch}},
    {"Text2", "Frame4", {840, 1830, 1500, kTouch}},
    {"TiPo(14)", "Frame4", {2400, 2010, 2760, kLine}},
    {"Command1", "Frame4", {840, 2580, 4320, kTouch}},
    // On the window itself
    {"TiPo(13)", "", {90, kTill + 60, 1500, kLine}},
    {"Label8", "", {1650, kTill, 3510, 450}},
    {"TiPo(15)", "", {90, kDay + 60, 1500, kLine}},
    {"TiPo(16)", "", {1650, kDay, 600, 450}},
    {"Check1", "", {2400, kDay - 120, 2760, kTouch}},
    {"Label9", "", {15, kNews, kWidth - 30, 1200}},
    {"Command2", "", {15, kButtons, 1710, kTouch}},
    {"Command3", "", {1770, kButtons, 1710, kTouch}},
    {"Command4", "", {3525, kButtons, 1710, kTouch}},
}};

// Built from the designed controls and kPlaces, so a look changed in form1_layout.h also applies
// on a phone.
inline constexpr auto kControls = narrow::controls(form1_layout::kControls, kPlaces);

// The height is 17400 + 675 + 60 = 18135: the button row plus a 60-twip margin. The tab order is
// the designed one, unchanged.
inline constexpr WindowLayout kWindow{
    .name = "Form1",
    .clientWidth = kWidth,
    .clientHeight = kButtons + kTouch + 60,
    .font = narrow::enlarged(form1_layout::kWindow.font),
    .background = form1_layout::kWindow.background,
    .frame = form1_layout::kWindow.frame,
    .frames = kFrames,
    .lines = kLines,
    .controls = kControls,
    .tabOrder = form1_layout::kTabOrder,
};

}  // namespace vendoria::form1_narrow_layout
