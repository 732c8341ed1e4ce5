// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <optional>

#include "core/controls/control.h"
#include "core/controls/look.h"

namespace vendoria {

// A label of a window: shows the control's caption as plain text with the layout's look and
// hands the player's clicks and mouse buttons to the control.
class LabelView : public QLabel {
 public:
  LabelView(Captioned& control, const Twips& place, const Look& look, QWidget* parent);
  ~LabelView() override;
  LabelView(const LabelView&) = delete;
  LabelView& operator=(const LabelView&) = delete;

  Captioned& control() { return control_; }
  // Shows the control as it is now.
  void refresh();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void fitToText();
  void fitFontToWidth();

  static constexpr int kBorder = 1;
  static constexpr int kPadding = 2;

  Captioned& control_;
  bool autoSize_;
  bool bordered_;
  std::optional<FontSpec> fitted_;  // the designed font of a label kept on one line
  double shownPoints_;              // of the font it shows now
};

}  // namespace vendoria
