// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/platform/optional_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>
#include <QtDebug>
#include <map>
#include <memory>
#include <mutex>

namespace vendoria {
namespace {

// Only a program that runs from inside the build tree looks there, so an installed program
// never loads code from a folder a build once used.
QStringList moduleFolders() {
  QStringList folders;
  const QString program = QDir::cleanPath(QCoreApplication::applicationDirPath());
  const QString buildTree = QDir::cleanPath(QStringLiteral(VENDORIA_BUILD_DIR));
  if (program == buildTree || program.startsWith(buildTree + QLatin1Char('/')))
    folders << QStringLiteral(VENDORIA_MODULE_BUILD_DIR);
  folders << QDir::cleanPath(program + QLatin1Char('/') +
                             QStringLiteral(VENDORIA_MODULE_RELATIVE_DIR));
  return folders;
}

QLibrary* load(const std::string& name) {
  // The sound module is loaded in the clips' thread, the others in the window's.
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  static std::map<std::string, std::unique_ptr<QLibrary>> loaded;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second.get();
  const QString file = QStringLiteral("vendoria-%1.so").arg(QString::fromStdString(name));
  std::unique_ptr<QLibrary> library;
  QString why;
  for (const QString& folder : moduleFolders()) {
    auto candidate = std::make_unique<QLibrary>(folder + QLatin1Char('/') + file);
    if (candidate->load()) {
      library = std::move(candidate);
      break;
    }
    why = candidate->errorString();
  }
  if (!library) qWarning().noquote() << "vendoria: module" << file << "not loaded:" << why;
  return (loaded[name] = std::move(library)).get();
}

}  // namespace

void* optionalModuleEntry(const std::string& name, const char* entry) {
  QLibrary* library = load(name);
  if (!library) return nullptr;
  void* address = reinterpret_cast<void*>(library->resolve(entry));
  if (!address)
    qWarning().noquote() << "vendoria: module" << library->fileName() << "has no" << entry;
  return address;
}

}  // namespace vendoria
