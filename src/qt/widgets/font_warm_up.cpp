// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widgets/font_warm_up.h"

#include <dlfcn.h>

#include <QFontDatabase>
#include <QStringList>
#include <future>

namespace vendoria {

std::thread warmUpFonts(std::future<void> applicationExists) {
  // Looked up rather than linked: Qt brings fontconfig into the process where it uses it.
  using Init = int();
  auto* init = reinterpret_cast<Init*>(::dlsym(RTLD_DEFAULT, "FcInit"));
  return std::thread([init, applicationExists = std::move(applicationExists)]() mutable {
    if (!init) return;
    init();
    try {
      applicationExists.get();
    } catch (const std::future_error&) {
      return;
    }
    // Qt's font list is shared by every thread and guarded by Qt (unlike the fonts loaded
    // from it, which each thread loads for itself), so the window's thread finds it built.
    QFontDatabase::families();
  });
}

}  // namespace vendoria
