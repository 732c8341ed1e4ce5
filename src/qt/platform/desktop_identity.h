// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

namespace vendoria {

// How the desktop knows the game: the per-user folders (organisation/application, as
// core/model/stored_names.h names them), the window class the desktop entry names
// (StartupWMClass) and the entry's own name.
inline constexpr const char* kDesktopFileName = "example.tavrenko.Vendoria";

// Gives the running application those names and `version`. The settings are untouched: they
// name their own application and section.
void applyDesktopIdentity(const QString& version);

// The sound server shows the game's stream under the game's name and icon rather than the
// one Qt gives it ("QtPulseAudio:<pid>"): the server takes them from the environment when the
// audio engine connects. Set at start, before any thread exists; names already in the
// environment are kept.
void nameSoundStreams();

// Runs `open` with those names taken out of the environment, so that a program it starts (a
// browser, say) does not play its own sound under the game's name.
void withoutSoundStreamNames(const std::function<void()>& open);

}  // namespace vendoria
