// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/controls/control.h"

namespace vendoria {

// A label that stands for a link: its caption is what the player reads, its Tag the target
// handed to the desktop, and it is underlined while the mouse rests on it.
class Link : public Captioned {
 public:
  Link(std::string name, std::string caption, std::string tag = {})
      : Captioned(std::move(name), std::move(caption)), Tag(std::move(tag)) {}

  bool underlined() const { return underlined_; }
  void setUnderlined(bool underlined) { assign(underlined_, underlined); }

  std::string Tag;

 private:
  bool underlined_ = false;
};

}  // namespace vendoria
