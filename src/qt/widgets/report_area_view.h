// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>

#include "core/controls/look.h"
#include "core/controls/report_area.h"

namespace vendoria {

// A drawing area that shows the lines the control has printed, from the top left, one line
// under the other in its font and text colour. It draws them afresh from the control at every
// paint, so the report survives being covered and uncovered.
class ReportAreaView : public QFrame {
 public:
  ReportAreaView(ReportArea& control, const Twips& place, const Look& look, QWidget* parent);
  ~ReportAreaView() override;
  ReportAreaView(const ReportAreaView&) = delete;
  ReportAreaView& operator=(const ReportAreaView&) = delete;

  ReportArea& control() { return control_; }
  void refresh();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ReportArea& control_;
};

}  // namespace vendoria
