// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

#include "core/controls/look.h"

namespace vendoria {

// A rectangle of a window's design: an optional fill, an optional hatch over it and an
// optional one-pixel border. It is only drawn: the mouse over it is the mouse over the window.
class ShapeView : public QWidget {
 public:
  struct Style {
    QColor fill = {};    // invalid: no fill
    QColor border = {};  // invalid: no border
    Qt::BrushStyle hatch = Qt::NoBrush;
    QColor hatchColor = {};
  };

  ShapeView(const QString& name, const Twips& place, const Style& style, QWidget* parent);

  const Style& style() const { return style_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Style style_;
};

}  // namespace vendoria
