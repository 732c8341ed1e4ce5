// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/platform/resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function declared at file level, so it cannot be used inside the
// namespace. One line for each .qrc file in assets/.
static void initEmbeddedResources() {
  Q_INIT_RESOURCE(vendoria);
  Q_INIT_RESOURCE(sounds);
}

namespace vendoria {

void initResources() {
  initEmbeddedResources();
}

}  // namespace vendoria
