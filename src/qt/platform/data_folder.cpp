// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/platform/data_folder.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "core/model/high_score_file.h"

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

DataFolder enterDataFolder(const QString& folder,
                           const std::function<bool(const QString&)>& canStore) {
  DataFolder result;
  result.entered = !folder.isEmpty() && QDir().mkpath(folder) && QDir::setCurrent(folder);
  result.writable = result.entered && canStore(folder);
  if (result.writable) return result;
  const std::string shown = QDir::toNativeSeparators(folder).toStdString();
  result.notice = (result.entered ? "Não é possível gravar na pasta de dados do jogo:\n"
                                  : "Não é possível criar nem abrir a pasta de dados do jogo:\n") +
                  (shown.empty() ? std::string("(nenhuma)") : shown) +
                  "\n\nO jogo continua, mas os recordes novos se perdem quando ele for fechado.";
  return result;
}

}  // namespace vendoria
