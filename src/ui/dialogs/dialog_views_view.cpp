#include "ui/dialogs/dialog_views_view.h"

#include <memory>

#include "platform/qt/qt_platform.h"
#include "ui/dialogs/form2_view.h"
#include "ui/dialogs/form3_view.h"
#include "ui/dialogs/frm_about_view.h"
#include "ui/dialogs/marcador_view.h"

namespace vendoria {

namespace {

// A view for dialogs of type `D` only; any other dialog of that name gets none.
template <typename D, typename View>
DialogViewFactory viewOf() {
  return [](Dialog& dialog, QWidget* parent) -> std::unique_ptr<QDialog> {
    auto* typed = dynamic_cast<D*>(&dialog);
    if (!typed) return nullptr;
    return std::make_unique<View>(*typed, parent);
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
