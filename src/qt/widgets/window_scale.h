// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vendoria {

// The size, in percent, every game window is drawn at from its layout: places, fonts, lines
// and pictures alike. Read when a window is built; 100 until set.
void setWindowScale(int percent);
int windowScale();
// A length in pixels at 100%, at the current size.
int scaledPixels(double pixels);

}  // namespace vendoria
