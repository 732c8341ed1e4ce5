// SPDX-License-Identifier: GPL-3.0-or-later
// A second yardstick for start-up: a dialog that shows one line of text, so the first text's
// fonts are loaded and shaped before the window is mapped, as any window with text must.
#include <QApplication>
#include <QDialog>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QDialog window;
  window.resize(387, 348);
  QLabel label(QStringLiteral("Quantos dias?"), &window);
  label.adjustSize();
  window.show();
  return QApplication::exec();
}
