// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vendoria {

// A control array indexed as the window numbers it: Label1(1)..Label1(4) is
// ControlArray<Label>("Label1", 1, {...}) and reads Label1[1]..Label1[4]. An index outside
// the array throws std::out_of_range instead of touching memory.
template <typename T>
class ControlArray {
 public:
  // One control per entry of `second` (its caption or picture), numbered from `first`.
  ControlArray(const std::string& base, int first, const std::vector<std::string>& second)
      : first_(first) {
    for (std::size_t i = 0; i < second.size(); ++i) {
      const std::string name = base + "(" + std::to_string(first + static_cast<int>(i)) + ")";
      items_.push_back(std::make_unique<T>(name, second[i]));
    }
  }

  T& operator[](int index) { return *items_.at(static_cast<std::size_t>(index - first_)); }
  const T& operator[](int index) const {
    return *items_.at(static_cast<std::size_t>(index - first_));
  }
  int first() const { return first_; }
  int last() const { return first_ + static_cast<int>(items_.size()) - 1; }

  template <typename F>
  void forEach(F&& f) {
    for (auto& item : items_) f(*item);
  }

 private:
  int first_;
  std::vector<std::unique_ptr<T>> items_;
};

}  // namespace vendoria
