// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/views/dialog_views.h"

#include <memory>

#include "qt/extras/dialog_hints.h"
#include "qt/platform/qt_platform.h"
#include "qt/views/form2_view.h"
#include "qt/views/form3_view.h"
#include "qt/views/frm_about_view.h"
#include "qt/views/marcador_view.h"

namespace vendoria {

namespace {

// A view for dialogs of type `D` only; any other dialog of that name gets none.
template <typename D, typename View>
DialogViewFactory viewOf() {
  return [](Dialog& dialog, QWidget* parent) -> std::unique_ptr<QDialog> {
    auto* typed = dynamic_cast<D*>(&dialog);
    if (!typed) return nullptr;
    auto view = std::make_unique<View>(*typed, parent);
    describeDialog(*view);
    return view;
  };
}

}  // namespace

void registerDialogViews(QtPlatform& platform) {
  platform.setDialogView("Form3", viewOf<Form3, Form3View>());
  platform.setDialogView("MarcaDor", viewOf<MarcaDor, MarcaDorView>());
  platform.setDialogView("Form2", viewOf<Form2, Form2View>());
  platform.setDialogView("frmAbout", viewOf<frmAbout, FrmAboutView>());
}

}  // namespace vendoria
