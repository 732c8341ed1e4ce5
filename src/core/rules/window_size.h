// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>

#include "core/platform/platform.h"

namespace vendoria {

// The game's windows drawn larger on big screens: every layout's twips scaled by the chosen
// size, kept in the per-user settings (StoredNames::WindowSizeKey) once the player picks one.
namespace WindowSize {
inline constexpr std::array<int, 3> Percents{100, 150, 200};
inline constexpr const char* MenuText = "Tamanho da janela";
// What the desktop adds round a window's client area (title bar and edges), at any size.
inline constexpr int FrameWidth = 240;
inline constexpr int FrameHeight = 600;
}  // namespace WindowSize

// The size the player picked; nothing when none is stored or the text names none of the sizes.
std::optional<int> storedWindowSize(Storage& storage);
void storeWindowSize(Storage& storage, int percent);

// The largest size at which a window whose client area is `window` fits on `screen`, frame
// included; 100 when no larger one does.
int windowSizeFitting(ScreenTwips screen, ScreenTwips window);

// The stored size or, until the player picks one, the largest that fits.
int startingWindowSize(Storage& storage, ScreenTwips screen, ScreenTwips window);

}  // namespace vendoria
