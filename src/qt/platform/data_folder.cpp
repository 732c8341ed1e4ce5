// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/platform/data_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cstdlib>

#include "core/model/file_update.h"
#include "core/model/high_score_file.h"
#include "core/model/stored_names.h"

namespace vendoria {
namespace {

// Whether a save of the table to `file` can succeed, given what a new file may do beside it.
bool tableCanBeSaved(const std::string& file, FolderProbe probe) {
  switch (headTargetOf(file, kHighScoreFileSize)) {
    case HeadTarget::Missing:
      return probe == FolderProbe::Stores;
    case HeadTarget::Holds:
      // Rewriting bytes the file already has needs neither the folder nor free space.
      return true;
    case HeadTarget::Short:
      return probe != FolderProbe::NoRoom;
    case HeadTarget::ReadOnly:
      return false;
    case HeadTarget::NotAFile:
      // Never written; the load tells the player that the table cannot be read.
      return true;
  }
  return false;
}

}  // namespace

void ignoreRelativeBaseDirectories() {
  for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
    if (const char* value = std::getenv(name); value && *value != '/') ::unsetenv(name);
}

QString playerDataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

FolderProbe probeFolder(const QString& folder) {
  QTemporaryFile probe(folder + QStringLiteral("/.vendoria-probe-XXXXXX"));
  if (!probe.open()) return FolderProbe::NoNewFile;
  // A full disk still lets an empty file be made; it refuses the bytes.
  const QByteArray bytes(static_cast<qsizetype>(kHighScoreFileSize), '\0');
  return probe.write(bytes) == bytes.size() && probe.flush() ? FolderProbe::Stores
                                                             : FolderProbe::NoRoom;
}

DataFolder openDataFolder(const QString& folder,
                          const std::function<FolderProbe(const QString&)>& probe) {
  DataFolder result;
  result.opened = !folder.isEmpty() && QDir().mkpath(folder) && QFileInfo(folder).isExecutable();
  if (result.opened)
    result.tableFile = QFile::encodeName(QDir(folder).absoluteFilePath(
                                             QString::fromLatin1(StoredNames::HighScoreFile)))
                           .toStdString();
  result.writable = result.opened && tableCanBeSaved(result.tableFile, probe(folder));
  if (result.writable) return result;
  const std::string shown = QDir::toNativeSeparators(folder).toStdString();
  result.notice =
      (result.opened ? "Não é possível gravar a tabela de recordes na pasta de dados do jogo:\n"
                     : "Não é possível criar nem abrir a pasta de dados do jogo:\n") +
      (shown.empty() ? std::string("(nenhuma)") : shown) +
      "\n\nO jogo continua, mas os recordes novos se perdem quando ele for fechado.";
  return result;
}

}  // namespace vendoria
