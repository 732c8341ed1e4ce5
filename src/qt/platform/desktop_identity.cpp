// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/platform/desktop_identity.h"

#include <QGuiApplication>

namespace vendoria {

void applyDesktopIdentity(const QString& version) {
  QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganisation));
  QCoreApplication::setApplicationName(QString::fromLatin1(kApplication));
  QCoreApplication::setApplicationVersion(version);
  // X11 takes the window class from the application name, Wayland the desktop entry from here.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
}

}  // namespace vendoria
