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
  // The folder is there (made if needed) and its files can be reached.
  bool opened = false;
  // The high-score file's absolute path in the folder once opened; empty otherwise (the table
  // then lives in memory only).
  std::string tableFile;
  // Files can be written there (tried, not guessed from the permissions).
  bool writable = false;
  // For the player when the folder is not both; empty otherwise.
  std::string notice;
};

// Whether a file of the high-score table's size can be written in `folder`.
bool canStoreIn(const QString& folder);

// Makes `folder` if needed; the working directory stays as it is. A folder that cannot be made
// or searched is told; one that cannot be written is used all the same, so that a table
// already there is still read.
DataFolder openDataFolder(const QString& folder,
                          const std::function<bool(const QString&)>& canStore = canStoreIn);

}  // namespace vendoria
