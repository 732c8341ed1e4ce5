// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include "core/controls/look.h"

namespace vendoria {

// A frame of a window: an etched rectangle with its caption set into the top edge. Controls
// inside are its children, placed from its top left corner.
class FrameView : public QWidget {
 public:
  FrameView(const QString& name, const QString& caption, const Twips& place,
            const FontSpec& captionFont, QWidget* parent);

  QString caption() const { return caption_; }
  // The caption has its own font; the frame's children keep the window's.
  QFont captionFont() const { return captionFont_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  QFont captionFont_;
};

// A straight line from (x1, y1) to (x2, y2), in twips of its parent, `width` pixels wide
// (centred on its course).
class LineView : public QWidget {
 public:
  LineView(const QString& name, int x1, int y1, int x2, int y2, const QColor& color,
           QWidget* parent, int width = 1);

  QColor color() const { return color_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPoint from_;
  QPoint to_;
  QColor color_;
  int width_;
};

}  // namespace vendoria
