// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/controls/control_array.h"
#include "core/controls/form.h"
#include "core/model/game_settings.h"
#include "core/model/locale_facts.h"

namespace vendoria {

// The high-score table. Each name and score is shown twice: Label4/Label6 in the text
// colour and, beneath them, Label5/Label7 as a light edge up and to the left.
class Form2 : public Dialog {
 public:
  Form2(Session& session, LocaleFacts locale);

  ControlArray<Label> Label4{"Label4", 1, {"", "", "", "", ""}};
  ControlArray<Label> Label5{"Label5", 1, {"", "", "", "", ""}};
  ControlArray<Label> Label6{"Label6", 1, {"", "", "", "", ""}};
  ControlArray<Label> Label7{"Label7", 1, {"", "", "", "", ""}};
  Button Command1{"Command1", "Ok"};

  // Repairs the table in memory (never the file) and shows it.
  void load() override;

 private:
  Session& session_;
  const LocaleFacts locale_;
};

}  // namespace vendoria
