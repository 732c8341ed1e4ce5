// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/views/dialog_views.h"

#include <memory>

#include "qt/platform/qt_platform.h"
#include "qt/views/form2_view.h"
#include "qt/views/form3_view.h"
#include "qt/views/frm_about_view.h"
#include "qt/views/marcador_view.h"

namespace vendoria {

namespace {

// A view for dialogs of type `D` only; any other dialog of that name gets none.
template <typename D, typename View>
DialogViewFactory viewOf(const DialogDecorator& decorate) {
  return [decorate](Dialog& dialog, QWidget* parent) -> std::unique_ptr<QDialog> {
    auto* typed = dynamic_cast<D*>(&dialog);
    if (!typed) return nullptr;
    auto view = std::make_unique<View>(*typed, parent);
    if (decorate) decorate(*view);
    return view;
  };
}

}  // namespace

void registerDialogViews(QtPlatform& platform, const DialogDecorator& decorate) {
  platform.setDialogView("Form3", viewOf<Form3, Form3View>(decorate));
  platform.setDialogView("MarcaDor", viewOf<MarcaDor, MarcaDorView>(decorate));
  platform.setDialogView("Form2", viewOf<Form2, Form2View>(decorate));
  platform.setDialogView("frmAbout", viewOf<frmAbout, FrmAboutView>(decorate));
}

}  // namespace vendoria
