// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

#include "core/controls/control_array.h"
#include "core/controls/form.h"
#include "core/controls/text_box.h"

namespace vendoria {

// The name-entry dialog at the end of a period whose score earns a place in the table. Its
// Ok hands the name to `enter` before the dialog closes; it has no other way out.
class MarcaDor : public Dialog {
 public:
  explicit MarcaDor(std::function<void(const std::string& name)> enter = {});

  ControlArray<Label> Label1{"Label1", 0, {"Parabéns!"}};
  TextBox Text1{"Text1", "Vencedor", 18};
  Button Command1{"Command1", "Ok"};

  void load() override;

 private:
  void ok();

  std::function<void(const std::string&)> enter_;
};

}  // namespace vendoria
