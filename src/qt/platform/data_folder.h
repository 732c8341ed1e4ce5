// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>
#include <string>

namespace vendoria {

// Unsets an empty or relative $XDG_DATA_HOME, $XDG_CONFIG_HOME, $XDG_STATE_HOME or
// $XDG_CACHE_HOME. The base-directory rules ignore such a value; Qt would take it, and the
// high-score table and the settings would follow whatever folder the game was started from.
// It changes the environment, so it runs before any thread starts.
void ignoreRelativeBaseDirectories();

// The player's own data folder ($XDG_DATA_HOME/Tavrenko/Vendoria), where the high-score file
// lies. Needs the organisation and application names set (applyDesktopIdentity).
QString playerDataFolder();

struct DataFolder {
  // The folder is there (made if needed) and its files can be reached.
  bool opened = false;
  // The high-score file's absolute path in the folder once opened; empty otherwise (the table
  // then lives in memory only).
  std::string tableFile;
  // The high-score table can be saved there: a new file can be written beside it, or its own
  // file takes the table's bytes in place (tried, not guessed from the permissions).
  bool writable = false;
  // For the player when the table cannot be saved; empty otherwise.
  std::string notice;
};

// What a folder lets a new file of the high-score table's size do.
enum class FolderProbe {
  Stores,     // made and filled
  NoNewFile,  // not made (a folder that may not be written)
  NoRoom,     // made, but its bytes refused (a full disk)
};

// Tries a file of the high-score table's size in `folder`, and removes it.
FolderProbe probeFolder(const QString& folder);

// Makes `folder` if needed; the working directory stays as it is. A folder that cannot be made
// or searched is told; one that cannot be written is used all the same, so that a table
// already there is still read, and rewritten in place where its file allows. The player is
// told only when no save can succeed.
DataFolder openDataFolder(const QString& folder,
                          const std::function<FolderProbe(const QString&)>& probe = probeFolder);

}  // namespace vendoria
