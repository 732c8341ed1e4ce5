// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/controls/link.h"
#include "qt/widgets/label_view.h"

namespace vendoria {

// A link: a label whose underline follows the control's.
class LinkView : public LabelView {
 public:
  LinkView(Link& control, const Twips& place, const Look& look, QWidget* parent);

  void refresh();

 private:
  Link& link_;
};

}  // namespace vendoria
