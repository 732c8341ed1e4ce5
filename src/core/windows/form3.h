// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include "core/controls/check_box.h"
#include "core/controls/control_array.h"
#include "core/controls/form.h"
#include "core/controls/image.h"
#include "core/model/game_settings.h"
#include "core/platform/platform.h"

namespace vendoria {

// The setup dialog: period and difficulty. A click on the maker's address switches the two
// difficulty buttons off (the hidden Sandbox level) and on again.
class Form3 : public Dialog {
 public:
  // `showMainWindow` shows the main window, loading it the first time.
  Form3(GameSettings& settings, Platform& platform, std::function<void()> showMainWindow);

  ControlArray<Label> Label1{"Label1", 0, {"Vendoria", "Vendoria"}};
  Image Image1{"Image1", "Image3"};
  ControlArray<Label> Label2{
      "Label2",
      0,
      {"Selecione o período para o jogo", "Dificuldade", "Seja bem vindo ao meu site:"}};
  OptionButton Option1{"Option1", "60 Dias"};
  OptionButton Option2{"Option2", "90 Dias"};
  OptionButton Option3{"Option3", "120 Dias"};
  OptionButton Option4{"Option4", "Fácil"};
  OptionButton Option5{"Option5", "Difícil"};
  Label Label3;
  Button Command1{"Command1", "Ok"};

  void load() override;

 private:
  void select(OptionButton& chosen, std::initializer_list<OptionButton*> group);
  void ok();

  GameSettings& settings_;
  Platform& platform_;
  std::function<void()> showMainWindow_;
};

}  // namespace vendoria
