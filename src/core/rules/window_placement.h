// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vendoria {
struct Stand;

// The main window reopens where the player left it: its outer top and left are kept in the
// per-user settings (StoredNames::TopKey and LeftKey), as the locale writes numbers.
namespace Placement {
inline constexpr const char* DefaultTop = "390";
inline constexpr const char* DefaultLeft = "2490";
inline constexpr float FallbackTop = 390;
// How much of the window must stay on the screen below the top edge and right of the left edge.
inline constexpr int KeepHeight = 300;
inline constexpr int KeepWidth = 600;
}  // namespace Placement

// Applies the stored place, then pulls each coordinate that lies off the screen back in.
void RestoreWindowPosition(Stand& stand);
// Stores the place, only while the window is in its normal state.
void SaveWindowPosition(Stand& stand);

// The two ways the program ends: the window's close button (no question) and "Sair" (asks).
void closeMainWindow(Stand& stand);
void quitAfterConfirmation(Stand& stand);

}  // namespace vendoria
