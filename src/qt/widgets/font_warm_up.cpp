// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widgets/font_warm_up.h"

#include <dlfcn.h>

namespace vendoria {

std::thread warmUpFonts() {
  // Looked up rather than linked: Qt brings fontconfig into the process where it uses it.
  using Init = int();
  auto* init = reinterpret_cast<Init*>(::dlsym(RTLD_DEFAULT, "FcInit"));
  return std::thread([init] {
    if (init) init();
  });
}

}  // namespace vendoria
