// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widgets/control_view.h"

#include <stdexcept>

#include "qt/widgets/button_view.h"
#include "qt/widgets/check_box_view.h"
#include "qt/widgets/image_view.h"
#include "qt/widgets/label_view.h"
#include "qt/widgets/link_view.h"
#include "qt/widgets/option_button_view.h"
#include "qt/widgets/report_area_view.h"
#include "qt/widgets/text_box_view.h"

namespace vendoria {

namespace {

// The control's dynamic type must be T. Otherwise the call throws an error naming the control
// instead of returning a bad reference.
template <typename T>
T& as(Control& control) {
  if (auto* typed = dynamic_cast<T*>(&control)) return *typed;
  throw std::invalid_argument("control " + control.name() + " is not of the kind laid out");
}

}  // namespace

QWidget* makeControlView(Control& control, ControlKind kind, const Twips& place, const Look& look,
                         QWidget* parent) {
  // Label and Button share the Captioned interface, and DrawingArea is drawn by a ReportAreaView.
  // Each view is created with parent as its Qt parent, which deletes it along with itself.
  switch (kind) {
    case ControlKind::Label:
      return new LabelView(as<Captioned>(control), place, look, parent);
    case ControlKind::Button:
      return new ButtonView(as<Captioned>(control), place, look, parent);
    case ControlKind::TextBox:
      return new TextBoxView(as<TextBox>(control), place, look, parent);
    case ControlKind::CheckBox:
      return new CheckBoxView(as<CheckBox>(control), place, look, parent);
    case ControlKind::OptionButton:
      return new OptionButtonView(as<OptionButton>(control), place, look, parent);
    case ControlKind::Link:
      return new LinkView(as<Link>(control), place, look, parent);
    case ControlKind::Image:
      return new ImageView(as<Image>(control), place, look, parent);
    case ControlKind::DrawingArea:
      return new ReportAreaView(as<ReportArea>(control), place, look, parent);
  }
  // Reached only for a kind value outside the listed enumerators.
  throw std::invalid_argument("unknown control kind");
}

}  // namespace vendoria
