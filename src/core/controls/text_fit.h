// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include "core/controls/look.h"

namespace vendoria {

// A label that keeps its text on one line: the designed font while the text fits the label's
// width, else the largest smaller size (in quarter points, never below kSmallestFittedPoints)
// at which it does. `measure` is the front end's width of the text in a font, in the same
// pixels as `room`.
inline constexpr double kSmallestFittedPoints = 5.0;

FontSpec fitFont(const FontSpec& designed, double room,
                 const std::function<double(const FontSpec&)>& measure);

}  // namespace vendoria
