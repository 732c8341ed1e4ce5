// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/platform/data_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "core/model/high_score_file.h"
#include "core/model/stored_names.h"

namespace vendoria {

QString playerDataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

bool canStoreIn(const QString& folder) {
  QTemporaryFile probe(folder + QStringLiteral("/.vendoria-probe-XXXXXX"));
  if (!probe.open()) return false;
  // A full disk still lets an empty file be made; it refuses the bytes.
  const QByteArray bytes(static_cast<qsizetype>(kHighScoreFileSize), '\0');
  return probe.write(bytes) == bytes.size() && probe.flush();
}

DataFolder openDataFolder(const QString& folder,
                          const std::function<bool(const QString&)>& canStore) {
  DataFolder result;
  result.opened = !folder.isEmpty() && QDir().mkpath(folder) && QFileInfo(folder).isExecutable();
  if (result.opened)
    result.tableFile = QFile::encodeName(QDir(folder).absoluteFilePath(
                                             QString::fromLatin1(StoredNames::HighScoreFile)))
                           .toStdString();
  result.writable = result.opened && canStore(folder);
  if (result.writable) return result;
  const std::string shown = QDir::toNativeSeparators(folder).toStdString();
  result.notice = (result.opened ? "Não é possível gravar na pasta de dados do jogo:\n"
                                 : "Não é possível criar nem abrir a pasta de dados do jogo:\n") +
                  (shown.empty() ? std::string("(nenhuma)") : shown) +
                  "\n\nO jogo continua, mas os recordes novos se perdem quando ele for fechado.";
  return result;
}

}  // namespace vendoria
