// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/windows/form1_hints.h"

#include <string>

#include "core/model/message_amounts.h"
#include "core/model/number_text.h"
#include "core/model/stand_facts.h"
#include "core/windows/form1_layout.h"
#include "core/windows/supply_words.h"

namespace vendoria {
namespace {

using namespace StandFacts;
using std::string;

const string kShortcut(kShortcutMark);

string number(double value, const LocaleFacts& locale) {
  return plainDouble(value, locale);
}

string money(Currency amount, const LocaleFacts& locale) {
  return formatPattern(amount, Pattern::Money, locale);
}

void addSupplies(std::vector<ControlHint>& hints) {
  const string pack = std::to_string(SnackPack);
  for (const SupplyWords& s : kSupplyWords) {
    const string i = std::to_string(static_cast<int>(s.supply));
    const string what(s.what);
    const string portion = s.portion.empty() ? "um pacote de " + pack + " salgadinhos (" + pack +
                                                   " vezes o preço da unidade)"
                                             : string(s.portion);
    hints.push_back({"Fig" + i, AccessRole::Button, string(s.name), "",
                     "Segure com qualquer botão do mouse para comprar " + what + " sem parar, " +
                         portion + " de cada vez, até soltar."});
    hints.push_back({"Command" + std::to_string(4 + static_cast<int>(s.supply)), AccessRole::Own,
                     "Adq. " + what, "", "Compra " + portion + " pelo preço do dia."});
    string stockTip;
    if (hasBulkLot(s.supply)) {
      stockTip = "Estoque de " + what + ". Clique para comprar um lote de " +
                 std::to_string(bulkLotSize(s.supply)) + " " + string(s.unit) + " de uma vez (" +
                 kShortcut + ").";
    }
    hints.push_back(
        {"Label1(" + i + ")", AccessRole::Figure, "Estoque de " + what, string(s.unit), stockTip});
    hints.push_back(
        {"Label6(" + i + ")", AccessRole::Figure, "Preço de " + what, string(s.priceUnit), ""});
  }
}

}  // namespace

std::vector<ControlHint> form1Hints(const LocaleFacts& locale) {
  std::vector<ControlHint> hints;
  for (const FramePlace& frame : form1_layout::kFrames)
    hints.push_back({string(frame.name), AccessRole::Group, string(frame.caption)});
  for (const LinePlace& line : form1_layout::kLines)
    hints.push_back({string(line.name), AccessRole::Separator});
  addSupplies(hints);

  const auto figure = [&](const char* control, const char* what, const char* unit = "",
                          string tip = {}) {
    hints.push_back({control, AccessRole::Figure, what, unit, std::move(tip)});
  };
  figure("Label2", "Produção máxima", "copos");
  figure("TiPo(16)", "Dia atual");
  figure("Label8", "Em caixa");
  figure("Label3", "Copos feitos", "copos",
         "Copos prontos para vender hoje. Clique para produzir até a produção máxima (" +
             kShortcut + "). Copos não vendidos são jogados fora no fim do dia.");
  figure("Label5", "Pagamentos por dia", "",
         "A diária de todos os empregados. Clique para demitir um empregado: custa " +
             wholeDollars(FiringCost) + " (" + kShortcut + ").");
  figure("Label4", "Tempo do dia");
  figure("Label10", "Previsão");
  figure("Label9", "Notícias");

  hints.push_back({"Image1(4)", AccessRole::Button, "Empregados", "",
                   "Clique para contratar um empregado: custa " + wholeDollars(HiringCost) +
                       " na hora e depois a diária. Cada empregado aumenta a produção em " +
                       number(CupsPerDayPerEmployee, locale) + " copos por dia. No máximo " +
                       std::to_string(MostEmployees) + " empregados, e só até o dia " +
                       std::to_string(LastHiringDay) + " (" + kShortcut + ")."});
  hints.push_back({"Image5", AccessRole::Graphic, "Figura do tempo do dia"});
  hints.push_back({"Image3", AccessRole::Graphic, "Limonada"});
  hints.push_back({"Image4", AccessRole::Graphic, "Salgadinhos"});
  hints.push_back({"PicOutPut", AccessRole::Own, "Boletim de Vendas"});
  hints.push_back({"Command9", AccessRole::Own, "Produzir", "",
                   "Faz " + std::to_string(CupsPerBatch) + " copos de limonada com " +
                       number(SugarPerBatch, locale) + " kg de açúcar, " +
                       number(LemonsPerBatch, locale) + " kg de limão e " +
                       number(WaterPerBatch, locale) +
                       " litro de água. Segure com qualquer botão do mouse, ou segure a tecla + "
                       "do teclado numérico, para produzir sem parar."});
  hints.push_back({"Text1", AccessRole::Own, "Preço/Copo", "",
                   "Preço de venda de um copo. Abaixo de " + money(LowestCupPrice, locale) +
                       " ou acima de " + money(HighestCupPrice, locale) + " ele volta a " +
                       money(DefaultCupPrice, locale) + " com um bipe; acima de " +
                       money(CupPriceWarning, locale) + " o jogo avisa que está caro demais."});
  hints.push_back(
      {"Text2", AccessRole::Own, "Preço/Unid.", "", "Preço de venda de um salgadinho."});
  const auto tip = [&](const char* control, const char* text) {
    hints.push_back({control, AccessRole::Own, "", "", text});
  };
  tip("Command1", "Passa para o próximo dia e mostra as vendas (tecla g).");
  tip("Check1",
      "Marque para aceitar o contrato: no próximo dia todos os copos feitos são vendidos ao "
      "preço do evento, faça o tempo que fizer.");
  tip("Command2", "Encerra o jogo (pede confirmação).");
  tip("Command3", "Sobre o Vendoria.");
  tip("Command4",
      "Mostra o placar dos cinco melhores. Quando o período acaba, o botão vira \"Novo\" e "
      "começa outro período.");
  return hints;
}

}  // namespace vendoria
