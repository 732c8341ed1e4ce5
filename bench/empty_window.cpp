// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for start-up time: an empty Qt window and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(387, 348);
  window.show();
  return QApplication::exec();
}
