// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/controls/control.h"

namespace vendoria {

// A picture. It holds the name of the picture it shows: the name of the control whose
// designed picture it is ("Image6(1)" for the sun), which the view maps to an asset.
class Image : public Control {
 public:
  Image(std::string name, std::string picture)
      : Control(std::move(name)), picture_(std::move(picture)) {}

  const std::string& picture() const { return picture_; }
  void setPicture(const std::string& picture) { assign(picture_, picture); }
  // Takes a copy of another image's picture.
  void copyPictureFrom(const Image& source) { setPicture(source.picture()); }

 private:
  std::string picture_;
};

}  // namespace vendoria
