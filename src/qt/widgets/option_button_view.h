// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRadioButton>

#include "core/controls/check_box.h"
#include "core/controls/look.h"

namespace vendoria {

// An option button whose selection belongs to the control: the player's click goes to the
// control, whose window keeps its group to one selection; the button only shows the result.
// Qt's own grouping is off, so a disabled button keeps its mark as the window leaves it.
class OptionButtonView : public QRadioButton {
 public:
  OptionButtonView(OptionButton& control, const Twips& place, const Look& look, QWidget* parent);
  ~OptionButtonView() override;
  OptionButtonView(const OptionButtonView&) = delete;
  OptionButtonView& operator=(const OptionButtonView&) = delete;

  OptionButton& control() { return control_; }
  void refresh();

 protected:
  void nextCheckState() override;

 private:
  OptionButton& control_;
};

}  // namespace vendoria
