// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/windows/dialog_hints.h"

#include <map>
#include <string>

namespace vendoria {
namespace {

// The high-score table is read as a list, top to bottom, each entry once: its place, the name
// and the score; the score (read with its name) and the shadow copies are not read again.
std::vector<ControlHint> highScoreHints() {
  std::vector<ControlHint> hints{{"Frame1", AccessRole::List, "Placar"}};
  for (int place = 1; place <= 5; ++place) {
    const std::string index = "(" + std::to_string(place) + ")";
    hints.push_back({"Label4" + index,
                     AccessRole::ListEntry,
                     std::to_string(place) + "º lugar:",
                     "",
                     "",
                     {"Label4" + index, "Label6" + index}});
  }
  for (int place = 1; place <= 5; ++place) {
    const std::string index = "(" + std::to_string(place) + ")";
    for (const char* label : {"Label6", "Label5", "Label7"})
      hints.push_back({label + index, AccessRole::Decoration});
  }
  return hints;
}

}  // namespace

const std::vector<ControlHint>& dialogHints(std::string_view dialog) {
  static const std::map<std::string, std::vector<ControlHint>, std::less<>> kHints{
      {"Form3",
       {
           {"Label1(1)", AccessRole::Decoration},
           // The options keep their own marks (the dialog decides), which a screen reader
           // would otherwise hear as check boxes.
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
      {"Form2", highScoreHints()},
  };
  static const std::vector<ControlHint> kNone;
  const auto found = kHints.find(dialog);
  return found == kHints.end() ? kNone : found->second;
}

}  // namespace vendoria
