// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>
#include <string_view>

#include "core/controls/look.h"

namespace vendoria {

// The classic desktop faces the layouts name are not on a Linux desktop; each has a metric
// twin or a close relative that is ("MS Sans Serif", "Arial", "Tahoma": Liberation Sans;
// "Times New Roman": Liberation Serif; "Verdana": DejaVu Sans). Other names pass unchanged.
QString substituteFamily(std::string_view family);

// Layouts are drawn at 15 twips a pixel, that is 96 pixels to the inch, so point sizes become
// pixel sizes at 96 dpi: 8.25 pt is 11 px, 9.75 pt is 13 px. Pixel sizes keep the text in
// proportion with the controls whatever dpi the screen reports.
int fontPixelSize(double points);

// At the window size the player picked (window_scale.h).
QFont toQFont(const FontSpec& wanted);

}  // namespace vendoria
