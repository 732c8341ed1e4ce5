// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "core/controls/control_array.h"
#include "core/controls/form.h"
#include "core/controls/image.h"
#include "core/controls/link.h"
#include "core/model/locale_facts.h"
#include "core/platform/platform.h"

namespace vendoria {

// The About dialog: name and version, the maker, and three links (two web addresses and the
// mail address) that underline under the mouse and open with the desktop's handler. The lines
// and bands of its look belong to the view; the mouse over them is the mouse over the dialog.
class frmAbout : public Dialog {
 public:
  // The picture of the window's icon (a written page), as the view knows it.
  static constexpr const char* IconPicture = "frmAbout.Icon";

  frmAbout(Platform& platform, LocaleFacts locale);

  Button cmdOK{"cmdOK", "OK"};
  ControlArray<Label> Label1;
  ControlArray<Link> lblWeb;
  Image img1{"img1", ""};
  Label lblApp{"lblApp", "Application Name and Version"};

  // The window's own icon; empty once the load has moved it into img1.
  const std::string& icon() const { return icon_; }

  void load() override;
  // The mouse moves over `over`: one of the dialog's controls, or the dialog itself for its
  // bare surface (the bands and lines included).
  bool hearsMouseMoves() const override { return true; }
  void mouseMove(Control& over) override;

 private:
  void openLink(int index);
  void clearUnderlines();
  bool isLabel1(const Control& control);
  int linkIndex(const Control& control);

  Platform& platform_;
  const LocaleFacts locale_;
  std::string icon_ = IconPicture;
};

}  // namespace vendoria
