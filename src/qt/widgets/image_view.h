// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSvgRenderer>
#include <QWidget>
#include <memory>
#include <string>

#include "core/controls/image.h"
#include "core/controls/look.h"

namespace vendoria {

// A picture: draws the control's picture from its vector asset at its natural size (32 × 32
// device-independent pixels, sharp at any screen density) and hands clicks and mouse buttons
// to the control.
class ImageView : public QWidget {
 public:
  ImageView(Image& control, const Twips& place, const Look& look, QWidget* parent);
  ~ImageView() override;
  ImageView(const ImageView&) = delete;
  ImageView& operator=(const ImageView&) = delete;

  Image& control() { return control_; }
  // The name of the picture drawn now ("Image6(2)"); empty before any.
  const std::string& shownPicture() const { return shown_; }
  void refresh();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Image& control_;
  std::string shown_;
  std::unique_ptr<QSvgRenderer> renderer_;  // none when the picture has no asset
};

}  // namespace vendoria
