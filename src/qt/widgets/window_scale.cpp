// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widgets/window_scale.h"

#include <QtGlobal>

namespace vendoria {
namespace {
// At 100 percent layouts draw at their designed pixel size.
int scale = 100;
}  // namespace

void setWindowScale(int percent) {
  // Zero or negative percentages are ignored; the previous scale stays.
  if (percent > 0) scale = percent;
}

int windowScale() {
  return scale;
}

int scaledPixels(double pixels) {
  // At 150 percent, 40.0 pixels become qRound(60.0) = 60.
  return qRound(pixels * scale / 100.0);
}

}  // namespace vendoria
