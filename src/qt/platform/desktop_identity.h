// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace vendoria {

// How the desktop knows the game: the per-user folders (organisation/application), the window
// class the desktop entry names (StartupWMClass) and the entry's own name.
inline constexpr const char* kOrganisation = "Tavrenko";
inline constexpr const char* kApplication = "Vendoria";
inline constexpr const char* kDesktopFileName = "example.tavrenko.Vendoria";

// Gives the running application those names and `version`. The settings are untouched: they
// name their own application and section.
void applyDesktopIdentity(const QString& version);

}  // namespace vendoria
