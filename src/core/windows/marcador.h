// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/controls/control_array.h"
#include "core/controls/form.h"
#include "core/controls/text_box.h"
#include "core/model/game_settings.h"
#include "core/platform/platform.h"

namespace vendoria {

// The name-entry dialog at the end of a period whose score earns a place in the table. Its
// Ok enters the name with the period's score and stores the table; it has no other way out.
class MarcaDor : public Dialog {
 public:
  MarcaDor(Session& session, Platform& platform);

  ControlArray<Label> Label1{"Label1", 0, {"Parabéns!"}};
  TextBox Text1{"Text1", "Vencedor", 18};
  Button Command1{"Command1", "Ok"};

  void load() override;

  static constexpr const char* kSaveFailed = "Não foi possível gravar a tabela de recordes.";

 private:
  void ok();

  Session& session_;
  Platform& platform_;
};

}  // namespace vendoria
