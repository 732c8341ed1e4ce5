// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widgets/link_view.h"

namespace vendoria {

LinkView::LinkView(Link& control, const Twips& place, const Look& look, QWidget* parent)
    : LabelView(control, place, look, parent), link_(control) {
  // The label's own observer is replaced by one that also mirrors the underline; the label's
  // destructor still detaches it.
  link_.setObserver([this] { refresh(); });
  refresh();
}

void LinkView::refresh() {
  if (font().underline() != link_.underlined()) {
    QFont underlined = font();
    underlined.setUnderline(link_.underlined());
    setFont(underlined);
  }
  LabelView::refresh();
}

}  // namespace vendoria
