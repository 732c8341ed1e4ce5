// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/platform/desktop_identity.h"

#include <QGuiApplication>
#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "core/model/stored_names.h"

namespace vendoria {

void applyDesktopIdentity(const QString& version) {
  QCoreApplication::setOrganizationName(QString::fromLatin1(StoredNames::Organisation));
  QCoreApplication::setApplicationName(QString::fromLatin1(StoredNames::Application));
  QCoreApplication::setApplicationVersion(version);
  // X11 takes the window class from the application name, Wayland the desktop entry from here.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
}

namespace {

struct StreamNameVariable {
  const char* variable;
  const char* value;
  bool setHere = false;
};
std::array<StreamNameVariable, 2> streamNames = {{
    {"PULSE_PROP_OVERRIDE_application.name", StoredNames::Application},
    {"PULSE_PROP_OVERRIDE_application.icon_name", kDesktopFileName},
}};

}  // namespace

void nameSoundStreams() {
  for (StreamNameVariable& name : streamNames) {
    // Asked again, it looks again: someone else may have set or cleared a name meanwhile.
    const char* current = std::getenv(name.variable);
    if (!current)
      name.setHere = ::setenv(name.variable, name.value, 1) == 0;
    else
      name.setHere = name.setHere && std::strcmp(current, name.value) == 0;
  }
}

void withoutSoundStreamNames(const std::function<void()>& open) {
  for (const StreamNameVariable& name : streamNames)
    if (name.setHere) qunsetenv(name.variable);
  open();
  for (const StreamNameVariable& name : streamNames)
    if (name.setHere) qputenv(name.variable, name.value);
}

}  // namespace vendoria
