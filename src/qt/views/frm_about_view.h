// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>

#include "core/windows/frm_about.h"
#include "qt/views/dialog_view.h"

namespace vendoria {

// The About dialog on the desktop: a tool window whose links underline under the mouse. Every
// mouse move goes to the dialog's handler with what lies under it (a control, or the dialog
// itself where only its surface, bands and lines are); OK is both default and cancel button.
class FrmAboutView : public DialogView {
 public:
  explicit FrmAboutView(frmAbout& form, QWidget* parent = nullptr);
  ~FrmAboutView() override;

  frmAbout& form() { return form_; }

 protected:
  void dialogChanged() override;
  bool event(QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void trackMouseOver(std::string_view name);

  frmAbout& form_;
  std::map<QObject*, Control*> tracked_;
};

}  // namespace vendoria
