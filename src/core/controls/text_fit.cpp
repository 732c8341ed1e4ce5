// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/controls/text_fit.h"

namespace vendoria {

FontSpec fitFont(const FontSpec& designed, double room,
                 const std::function<double(const FontSpec&)>& measure) {
  FontSpec font = designed;
  // A face's widths do not scale exactly with its size: each size is measured.
  while (measure(font) > room && font.points - 0.25 >= kSmallestFittedPoints) font.points -= 0.25;
  return font;
}

}  // namespace vendoria
