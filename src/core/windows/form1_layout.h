// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

#include "core/controls/layout.h"

namespace vendoria::form1_layout {

// The main window as designed: every visible control with its place in twips, relative to the
// frame that holds it (or to the window's client area), and its look. Rows are in the designed
// order; where two controls overlap, the earlier row is drawn on top.

inline constexpr FontSpec kBold = kSansSerifBold;
// An alias kept beside kBold so that every font in the window comes from this header.
inline constexpr FontSpec kLargeBold = kSansSerifLargeBold;
inline constexpr FontSpec kWindowFont = kSansSerif;

// Each rectangle is {left, top, width, height} in the client area. Frame2 fills the left column;
// Frame1, Frame3 and Frame4 are stacked in the right column at x 3120, with tops at 0, 1410 and
// 3375. Frame4 ends at 5160, inside the 5220 client height.
inline constexpr std::array<FramePlace, 4> kFrames{{
    {"Frame2", "Situação da Produção", {15, 0, 3060, 3435}, kBold},
    {"Frame1", "Meteurologia", {3120, 0, 2670, 1395}, kBold},
    {"Frame3", "Boletim de Vendas", {3120, 1410, 2670, 1965}, kBold},
    {"Frame4", "Venda", {3120, 3375, 2670, 1785}, kBold},
}};

// A system color, so the separators follow the platform theme instead of a fixed RGB.
inline constexpr Color kHighlight = Color::systemColor(SystemColor::ButtonHighlight);

// Each line runs across Frame2 from x 3030 back to x 15 at one height, just above a row. Line1(4)
// is at 405, above the first supply row at 480; the lines at 1005, 1590 and 2175 sit above the
// next three supply rows; Line1(3) at 2775 sits above the staff row at 2865. The index order does
// not follow the height order.
inline constexpr std::array<LinePlace, 5> kLines{{
    {"Line1(4)", "Frame2", 3030, 405, 15, 405, kHighlight},
    {"Line1(0)", "Frame2", 3030, 1005, 15, 1005, kHighlight},
    {"Line1(1)", "Frame2", 3030, 1590, 15, 1590, kHighlight},
    {"Line1(2)", "Frame2", 3030, 2175, 15, 2175, kHighlight},
    {"Line1(3)", "Frame2", 3030, 2775, 15, 2775, kHighlight},
}};

// Recurring looks.
inline constexpr Look kPlain{};
// The builders are called on constexpr values, so each derived look is a new value and kText stays
// unchanged.
inline constexpr Look kText = Look{}.sizedToText();
inline constexpr Look kBoldText = kText.inFont(kBold);
// Right-aligned, so stock figures line up by their last digit. Label1(1) to Label1(3) add a
// pointer to this look; Label1(4) uses it as is.
inline constexpr Look kStock = Look{}
                                   .background(Color::rgb(224, 224, 224))
                                   .text(Color::rgb(0, 0, 255))
                                   .bordered()
                                   .aligned(Align::Right);
// Shared by all four Label6 price figures, so only the background color sets them apart from the
// stock figures beside them.
inline constexpr Look kSupplyPrice = Look{}
                                         .background(Color::rgb(255, 255, 192))
                                         .text(Color::rgb(0, 0, 0))
                                         .bordered()
                                         .aligned(Align::Right);
inline constexpr Look kBoldButton = Look{}.inFont(kBold);
// Used by both selling-price boxes, Text1 and Text2.
inline constexpr Look kPriceEntry = Look{}.aligned(Align::Right).inFont(kBold).forDecimals();
// Gives Fig1 to Fig4, the pictures held down to keep buying, the "calculator" pointer.
inline constexpr Look kHoldToBuy = Look{}.withPointer("calculator");
inline constexpr Look kRightBoldText = kBoldText.aligned(Align::Right);

// Places are relative to the named frame, and an empty frame means the window's client area.
// Label1(1) at {615, 480} in Frame2, whose corner is at (15, 0), lands at (630, 480) in the client
// area. Each supply row repeats the same columns (picture 75, stock 615, price 1770, button 2460)
// at rows 480, 1080, 1665 and 2250.
inline constexpr ControlPlace kControls[] = {
    // "Situação da Produção"
    {"Label2", ControlKind::Label, "Frame2", {60, 210, 915, 225}, kPlain},
    {"TiPo(17)", ControlKind::Label, "Frame2", {1050, 210, 585, 195}, kText},
    {"TiPo(5)", ControlKind::Label, "Frame2", {1785, 210, 510, 195}, kBoldText},
    {"Fig1", ControlKind::Image, "Frame2", {75, 480, 480, 480}, kHoldToBuy},
    {"Label1(1)",
     ControlKind::Label,
     "Frame2",
     {615, 480, 855, 270},
     kStock.withPointer("hand100")},
    {"TiPo(0)", ControlKind::Label, "Frame2", {1500, 540, 195, 195}, kText},
    {"Label6(1)", ControlKind::Label, "Frame2", {1770, 480, 630, 240}, kSupplyPrice},
    {"Command5", ControlKind::Button, "Frame2", {2460, 480, 510, 330}, kPlain},
    {"TiPo(6)", ControlKind::Label, "Frame2", {600, 765, 615, 195}, kBoldText},
    {"Fig2", ControlKind::Image, "Frame2", {75, 1080, 480, 480}, kHoldToBuy},
    {"Label1(2)",
     ControlKind::Label,
     "Frame2",
     {615, 1080, 855, 270},
     kStock.withPointer("hand100")},
    {"TiPo(1)", ControlKind::Label, "Frame2", {1515, 1140, 195, 195}, kText},
    {"Label6(2)", ControlKind::Label, "Frame2", {1770, 1080, 630, 240}, kSupplyPrice},
    {"Command6", ControlKind::Button, "Frame2", {2460, 1080, 510, 330}, kPlain},
    {"TiPo(7)", ControlKind::Label, "Frame2", {615, 1365, 510, 195}, kBoldText},
    {"Fig3", ControlKind::Image, "Frame2", {75, 1665, 480, 480}, kHoldToBuy},
    {"Label1(3)",
     ControlKind::Label,
     "Frame2",
     {615, 1665, 855, 270},
     kStock.withPointer("hand250")},
    {"TiPo(2)", ControlKind::Label, "Frame2", {1515, 1725, 30, 195}, kText},
    {"Label6(3)", ControlKind::Label, "Frame2", {1770, 1665, 630, 240}, kSupplyPrice},
    {"Command7", ControlKind::Button, "Frame2", {2460, 1665, 510, 330}, kPlain},
    {"TiPo(8)", ControlKind::Label, "Frame2", {615, 1950, 1125, 195}, kBoldText},
    {"Fig4", ControlKind::Image, "Frame2", {75, 2250, 480, 480}, kHoldToBuy},
    {"Label1(4)", ControlKind::Label, "Frame2", {615, 2250, 855, 270}, kStock},
    {"TiPo(3)", ControlKind::Label, "Frame2", {1515, 2310, 210, 195}, kText},
    {"Label6(4)", ControlKind::Label, "Frame2", {1770, 2250, 630, 240}, kSupplyPrice},
    {"Command8", ControlKind::Button, "Frame2", {2460, 2250, 510, 330}, kPlain},
    {"TiPo(9)", ControlKind::Label, "Frame2", {615, 2535, 1455, 195}, kBoldText},
    {"Image1(4)",
     ControlKind::Image,
     "Frame2",
     {90, 2865, 480, 480},
     Look{}.withPointer("thumbup")},
    {"TiPo(10)", ControlKind::Label, "Frame2", {615, 2835, 1050, 195}, kBoldText},
    {"TiPo(4)", ControlKind::Label, "Frame2", {615, 3105, 900, 195}, kText},
    {"Label5",
     ControlKind::Label,
     "Frame2",
     {1725, 3075, 1050, 285},
     Look{}
         .background(Color::rgb(192, 255, 192))
         .text(Color::rgb(128, 0, 0))
         .bordered()
         .aligned(Align::Right)
         .inFont(kBold)
         .withPointer("handsign")},
    // "Meteurologia"
    {"Label4",
     ControlKind::Label,
     "Frame1",
     {90, 210, 1995, 420},
     Look{}.background(Color::systemColor(SystemColor::ButtonFace))},
    {"Image5", ControlKind::Image, "Frame1", {2085, 165, 480, 480}, kPlain},
    {"Label10", ControlKind::Label, "Frame1", {90, 705, 2430, 615}, kPlain},
    // "Boletim de Vendas"
    {"PicOutPut",
     ControlKind::DrawingArea,
     "Frame3",
     {60, 225, 2550, 1680},
     Look{}
         .background(Color::rgb(0, 0, 0))
         .text(Color::rgb(255, 255, 0))
         .bordered()
         .inFont(kWindowFont)},
    // "Venda"
    {"Image3", ControlKind::Image, "Frame4", {90, 255, 480, 480}, kPlain},
    {"Label3",
     ControlKind::Label,
     "Frame4",
     {630, 255, 1005, 240},
     Look{}
         .background(Color::rgb(192, 192, 255))
         .text(Color::systemColor(SystemColor::WindowText))
         .bordered()
         .aligned(Align::Right)
         .inFont(kBold)
         .withPointer("handtot")},
    {"TiPo(11)", ControlKind::Label, "Frame4", {1680, 270, 375, 195}, kBoldText},
    {"Command9", ControlKind::Button, "Frame4", {2070, 225, 465, 285}, Look{}.inFont(kLargeBold)},
    {"Text1", ControlKind::TextBox, "Frame4", {630, 525, 795, 330}, kPriceEntry},
    {"TiPo(12)", ControlKind::Label, "Frame4", {1485, 630, 1035, 195}, kBoldText},
    {"Image4", ControlKind::Image, "Frame4", {90, 900, 480, 480}, kPlain},
    {"Text2", ControlKind::TextBox, "Frame4", {630, 960, 795, 330}, kPriceEntry},
    {"TiPo(14)", ControlKind::Label, "Frame4", {1485, 1065, 1050, 195}, kBoldText},
    {"Command1", ControlKind::Button, "Frame4", {630, 1350, 1890, 360}, kBoldButton},
    // On the window itself
    {"TiPo(13)", ControlKind::Label, "", {375, 3480, 840, 195}, kRightBoldText},
    {"Label8",
     ControlKind::Label,
     "",
     {1245, 3480, 1575, 240},
     Look{}
         .background(Color::systemColor(SystemColor::Window))
         .text(Color::rgb(0, 0, 128))
         .bordered()
         .aligned(Align::Right)
         .inFont(kBold)},
    {"TiPo(15)", ControlKind::Label, "", {375, 3750, 840, 195}, kRightBoldText},
    {"TiPo(16)", ControlKind::Label, "", {1245, 3735, 135, 240}, kText.inFont(kLargeBold)},
    {"Check1", ControlKind::CheckBox, "", {1650, 3750, 1425, 195}, kPlain},
    {"Label9",
     ControlKind::Label,
     "",
     {15, 3975, 3060, 750},
     Look{}
         .background(Color::rgb(64, 0, 0))
         .text(Color::rgb(255, 255, 255))
         .bordered()
         .inFont(kWindowFont)},
    {"Command2", ControlKind::Button, "", {15, 4770, 810, 375}, kBoldButton},
    {"Command3", ControlKind::Button, "", {840, 4770, 810, 375}, kBoldButton},
    {"Command4", ControlKind::Button, "", {1665, 4770, 810, 375}, kBoldButton},
};

// Keyboard focus moves with Tab in this order (a hidden control is skipped).
inline constexpr std::array<std::string_view, 13> kTabOrder{
    "Text1",    "Text2",    "Command1", "Command2", "Command3",  "Command4", "Command5",
    "Command6", "Command7", "Command8", "Command9", "PicOutPut", "Check1"};

// The client area is 5805 by 5220 twips. The lowest controls, Command2 to Command4, end at 4770 +
// 375 = 5145. Tab order comes from kTabOrder, not from the order of the rows.
inline constexpr WindowLayout kWindow{
    .name = "Form1",
    .clientWidth = 5805,
    .clientHeight = 5220,
    .font = kWindowFont,
    .background = Color::systemColor(SystemColor::ButtonFace),
    .frame = WindowFrame::Main,
    .frames = kFrames,
    .lines = kLines,
    .controls = kControls,
    .tabOrder = kTabOrder,
};

}  // namespace vendoria::form1_layout
