// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/windows/dialog_hints.h"

#include <map>
#include <string>

namespace vendoria {

const std::vector<ControlHint>& dialogHints(std::string_view dialog) {
  static const std::map<std::string, std::vector<ControlHint>, std::less<>> kHints{
      {"Form3",
       {
           // The options keep their own marks (the dialog decides), which a screen reader
           // would otherwise hear as check boxes.
           {"Label1(1)", AccessRole::Decoration},
           {"Option1", AccessRole::RadioButton},
           {"Option2", AccessRole::RadioButton},
           {"Option3", AccessRole::RadioButton},
           {"Option4", AccessRole::RadioButton},
           {"Option5", AccessRole::RadioButton},
           {"Periods", AccessRole::Group, "Período do jogo"},
           {"Frame1", AccessRole::Group, "Dificuldade"},
           {"Image1", AccessRole::Graphic, "Limonada"},
           {"Label3", AccessRole::Own, "", "",
            "Um clique no endereço liga ou desliga o modo livre (sandbox), para treinar: os "
            "botões de dificuldade ficam cinza, o jogo começa com mais dinheiro e não conta "
            "pontos. Outro clique volta ao normal."},
       }},
      {"MarcaDor", {{"Text1", AccessRole::Own, "Seu nome"}}},
      {"frmAbout",
       {{"img1", AccessRole::Graphic, "Ícone do Vendoria"}, {"Label1(3)", AccessRole::Decoration}}},
      {"Form2",
       {{"Label5(1)", AccessRole::Decoration},
        {"Label5(2)", AccessRole::Decoration},
        {"Label5(3)", AccessRole::Decoration},
        {"Label5(4)", AccessRole::Decoration},
        {"Label5(5)", AccessRole::Decoration},
        {"Label7(1)", AccessRole::Decoration},
        {"Label7(2)", AccessRole::Decoration},
        {"Label7(3)", AccessRole::Decoration},
        {"Label7(4)", AccessRole::Decoration},
        {"Label7(5)", AccessRole::Decoration}}},
  };
  static const std::vector<ControlHint> kNone;
  const auto found = kHints.find(dialog);
  return found == kHints.end() ? kNone : found->second;
}

}  // namespace vendoria
