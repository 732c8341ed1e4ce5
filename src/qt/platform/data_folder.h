// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>
#include <string>

namespace vendoria {

// The player's own data folder ($XDG_DATA_HOME/Tavrenko/Vendoria), where the high-score file
// lies. Needs the organisation and application names set (applyDesktopIdentity).
QString playerDataFolder();

struct DataFolder {
  // The program works in the folder: it is the working directory now.
  bool entered = false;
  // Files can be written there (tried, not guessed from the permissions).
  bool writable = false;
  // For the player when the folder is not both; empty otherwise.
  std::string notice;
};

// Whether a file of the high-score table's size can be written in `folder`.
bool canStoreIn(const QString& folder);

// Makes `folder` if needed and makes it the working directory. A folder that cannot be made
// or entered leaves the working directory as it was; one that cannot be written is entered
// all the same, so that a table already there is still read.
DataFolder enterDataFolder(const QString& folder,
                           const std::function<bool(const QString&)>& canStore = canStoreIn);

}  // namespace vendoria
