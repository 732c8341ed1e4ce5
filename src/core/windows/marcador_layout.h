// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "core/controls/layout.h"

namespace vendoria::marcador_layout {

// The name-entry dialog as designed (see core/controls/layout.h). Ok is not the default button:
// Enter in the name box confirms nothing.

inline constexpr ControlPlace kControls[] = {
    {"Label1(0)",
     ControlKind::Label,
     "",
     {120, 75, 0, 0},
     Look{}.sizedToText().inFont(kSansSerifLargeBold)},
    {"Text1",
     ControlKind::TextBox,
     "",
     {45, 420, 2265, 420},
     Look{}.inFont({"Times New Roman", 12, true})},
    {"Command1", ControlKind::Button, "", {675, 960, 960, 360}, {}},
};

inline constexpr std::string_view kTabOrder[] = {"Text1", "Command1"};

inline constexpr WindowLayout kWindow{
    .name = "MarcaDor",
    .clientWidth = 2370,
    .clientHeight = 1410,
    .font = {},
    .background = Color::systemColor(SystemColor::ButtonFace),
    .frame = WindowFrame::DialogNoClose,
    .controls = kControls,
    .tabOrder = kTabOrder,
};

}  // namespace vendoria::marcador_layout
