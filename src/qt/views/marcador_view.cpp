// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/views/marcador_view.h"

#include <QPushButton>

#include "qt/widgets/look.h"

namespace vendoria {

MarcaDorView::MarcaDorView(MarcaDor& form, QWidget* parent)
    : DialogView(form, parent), form_(form) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setClient(2370, 1410, FontSpec{}, SystemColor::ButtonFace);
  centreOnScreen();
  setClosableByPlayer(false);

  const Look greeting = Look{}.sizedToText().inFont({"MS Sans Serif", 9.75, true});
  const Look entry = Look{}.inFont({"Times New Roman", 12, true});
  addControls({
      {"Label1(0)", ControlKind::Label, {120, 75, 0, 0}, greeting},
      {"Text1", ControlKind::TextBox, {45, 420, 2265, 420}, entry},
      {"Command1", ControlKind::Button, {675, 960, 960, 360}, {}},
  });
  // A dialog's buttons would otherwise turn default as soon as the window shows.
  qobject_cast<QPushButton*>(widgetFor("Command1"))->setAutoDefault(false);
  setTabOrder(widgetFor("Text1"), widgetFor("Command1"));
}

}  // namespace vendoria
