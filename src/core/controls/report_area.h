// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "core/controls/control.h"

namespace vendoria {

// A drawing area that prints text line by line and keeps what it printed.
class ReportArea : public Control {
 public:
  using Control::Control;

  const std::vector<std::string>& lines() const { return lines_; }
  // Clears the area; the print position goes back to the top left.
  void clear() {
    if (lines_.empty()) return;
    lines_.clear();
    changed();
  }
  // Prints the items one after another with nothing between them and ends the line.
  void printLine(std::initializer_list<std::string> items) {
    std::string line;
    for (const auto& item : items) line += item;
    lines_.push_back(std::move(line));
    changed();
  }

 private:
  std::vector<std::string> lines_;
};

}  // namespace vendoria
