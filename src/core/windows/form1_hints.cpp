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

// Built once and appended in parentheses to each tip whose figure or picture also has a keyboard
// shortcut: a bulk lot, firing, producing and hiring.
const string kShortcut(kShortcutMark);

// Figures such as kilograms per cup go through plainDouble, so the decimal separator is the
// player's locale's and not the C locale's.
string number(double value, const LocaleFacts& locale) {
  return plainDouble(value, locale);
}

// Prices use the same money pattern as the window's price displays, so a tip quotes a price the
// way the window writes it.
string money(Currency amount, const LocaleFacts& locale) {
  return formatPattern(amount, Pattern::Money, locale);
}

// Adds four hints per entry of kSupplyWords, keyed by the supply's integer value i: the picture
// Fig<i>, the buy button Command<4+i>, the stock figure Label1(i) and the price Label6(i). For
// supply 1 that is Fig1, Command5, Label1(1) and Label6(1), the controls the layout puts on one
// row.
void addSupplies(std::vector<ControlHint>& hints, const LocaleFacts& locale) {
  // Used only by the fallback portion wording below, where it appears twice: as the pack's count
  // and as its price multiplier.
  const string pack = std::to_string(SnackPack);
  for (const SupplyWords& s : kSupplyWords) {
    const string i = std::to_string(static_cast<int>(s.supply));
    const string what(s.what);
    // A supply whose words give no portion is described as a snack pack, so the hold-to-buy tip
    // and the buy-button tip name the same amount.
    const string portion = s.portion.empty() ? "um pacote de " + pack + " salgadinhos (" + pack +
                                                   " vezes o preço da unidade)"
                                             : string(s.portion);
    hints.push_back({"Fig" + i, AccessRole::Button, string(s.name), "",
                     "Segure com qualquer botão do mouse para comprar " + what + " sem parar, " +
                         portion + " de cada vez, até soltar."});
    // The offset of 4 maps supplies 1 to 4 onto Command5 to Command8. Renumbering Supply would
    // point these hints at other buttons.
    hints.push_back({"Command" + std::to_string(4 + static_cast<int>(s.supply)), AccessRole::Own,
                     "Adq. " + what, "", "Compra " + portion + " pelo preço do dia."});
    // Only a supply with a bulk lot gets the click-to-buy text, which quotes its lot size, unit
    // and shortcut. The others say that leftovers carry over to the next day.
    const string stockTip =
        hasBulkLot(s.supply)
            ? "Estoque de " + what + ". Clique para comprar um lote de " +
                  std::to_string(bulkLotSize(s.supply)) + " " + string(s.unit) + " de uma vez (" +
                  kShortcut + ")."
            : "Estoque de " + what +
                  ", vendidos à parte da limonada; os que sobram ficam para o dia seguinte.";
    // The unit goes into the hint's unit field as well, so a screen reader can speak the figure
    // with its unit.
    hints.push_back(
        {"Label1(" + i + ")", AccessRole::Figure, "Estoque de " + what, string(s.unit), stockTip});
    // The floor is quoted as money in the player's locale, while the unit is the supply's own
    // price unit.
    hints.push_back({"Label6(" + i + ")", AccessRole::Figure, "Preço de " + what,
                     string(s.priceUnit),
                     "Preço de hoje no fornecedor, " + string(s.priceUnit) +
                         ". As notícias do mercado podem subi-lo ou baixá-lo; abaixo de " +
                         money(LowestFallingPrice, locale) + " ele não cai mais."});
  }
}

// Every number is read from StandFacts, so the text stays in step if the batch size, the per-cup
// amounts or the daily capacity change. The ingredient amounts follow the locale; the batch size
// is a plain integer.
string maximumTip(const LocaleFacts& locale) {
  return "Quantos copos o estoque permite fazer: o menor número que o açúcar (" +
         number(SugarPerCup, locale) + " kg por copo), o limão (" + number(LemonsPerCup, locale) +
         " kg por copo) e a água (" + number(WaterPerCup, locale) +
         " litro por copo) permitem, em dezenas, pois cada produção faz " +
         std::to_string(CupsPerBatch) +
         " copos. Nunca passa da capacidade do dia: " + number(CupsPerDayAlone, locale) +
         " copos sem empregados e mais " + number(CupsPerDayPerEmployee, locale) +
         " por empregado. Mostra 0 quando falta ingrediente para " + std::to_string(CupsPerBatch) +
         " copos.";
}

// Amounts here go through wholeDollars and not the locale, which is why this tip, the payroll tip
// and the day tip take no locale.
string cashTip() {
  return "Dinheiro em caixa. As compras saem na hora; as vendas do dia entram no fim do dia, e "
         "a diária dos empregados sai logo depois. Com menos de " +
         wholeDollars(ResignBelowPerEmployee) +
         " por empregado no caixa no fim do dia, todos os empregados se demitem; abaixo de "
         "zero, você vai à falência e o jogo acaba.";
}

string payrollTip() {
  return "A diária de todos os empregados, paga no fim de cada dia: começa em " +
         wholeDollars(OpeningDailyWage) +
         " por empregado, e as notícias do mercado podem aumentá-la em " + wholeDollars(WageRise) +
         ". Clique para demitir um empregado: custa " + wholeDollars(FiringCost) + " (" +
         kShortcut + ").";
}

// Quotes the first news day and the last hiring day as plain integers; the period's length is left
// unnamed because the player chooses it.
string dayTip() {
  return "O dia do período, que tem a duração escolhida ao começar. As notícias do mercado "
         "começam no dia " +
         std::to_string(FirstNewsDay) + ", e só se contrata até o dia " +
         std::to_string(LastHiringDay) + ". O placar corre no título da janela.";
}

// Read line by line, in the report's own order.
const char* const kReportTip =
    "Boletim de vendas do último dia:\n"
    "Copos feitos: os copos produzidos;\n"
    "Vendidos: os copos vendidos (os outros foram jogados fora);\n"
    "Custo: o custo dos ingredientes de um copo;\n"
    "Lucro: o lucro só da limonada, sem salgadinhos nem diárias;\n"
    "Sg Vend.: os salgadinhos vendidos;\n"
    "Vendas Tot.: tudo o que entrou no caixa, limonada e salgadinhos;\n"
    "Custo Total: os ingredientes dos copos feitos, a diária dos empregados e o custo dos "
    "salgadinhos vendidos.";

// Shared by Label4 and the picture Image5, so the caption and the picture describe the weather in
// the same words.
const char* const kWeatherTip =
    "O tempo de hoje, sorteado a partir da previsão de ontem. Com Sol vende-se muita "
    "limonada; com chuva não vem ninguém.";

}  // namespace

// Hints are built in a fixed order: frames as groups named by their caption, the separator lines
// with a name only, the per-supply hints, the figures, the buttons and pictures, and last the
// description-only tips. A control listed twice would get two hints.
std::vector<ControlHint> form1Hints(const LocaleFacts& locale) {
  std::vector<ControlHint> hints;
  for (const FramePlace& frame : form1_layout::kFrames)
    hints.push_back({string(frame.name), AccessRole::Group, string(frame.caption)});
  for (const LinePlace& line : form1_layout::kLines)
    hints.push_back({string(line.name), AccessRole::Separator});
  addSupplies(hints, locale);

  // Takes the tip by value and moves it into the hint. The unit and the tip default to empty for
  // figures that have neither.
  const auto figure = [&](const char* control, const char* what, const char* unit = "",
                          string tip = {}) {
    hints.push_back({control, AccessRole::Figure, what, unit, std::move(tip)});
  };
  // The unit "copos" is given here, while the tip's own text states that production runs in
  // batches of CupsPerBatch.
  figure("Label2", "Produção máxima", "copos", maximumTip(locale));
  figure("TiPo(16)", "Dia atual", "", dayTip());
  figure("Label8", "Em caixa", "", cashTip());
  figure("Label3", "Copos feitos", "copos",
         "Copos prontos para vender hoje. Clique para produzir até a produção máxima (" +
             kShortcut + "). Copos não vendidos são jogados fora no fim do dia.");
  figure("Label5", "Pagamentos por dia", "", payrollTip());
  figure("Label4", "Tempo do dia", "", kWeatherTip);
  figure("Label10", "Previsão", "",
         "A previsão para amanhã: a temperatura máxima e a chance de chuva. Quanto mais quente, "
         "mais gente quer limonada; o tempo de amanhã é sorteado a partir desta previsão.");
  figure("Label9", "Notícias", "",
         "Avisos e notícias do mercado, a partir do dia " + std::to_string(FirstNewsDay) +
             ": um preço de fornecedor que sobe ou desce, a diária que aumenta ou um produto "
             "em falta por alguns dias (sem poder comprá-lo). Some a cada novo dia.");

  // The staff picture takes the button role because a click on it hires. Its tip quotes the hiring
  // cost, the capacity each employee adds, the employee cap and the last hiring day.
  hints.push_back({"Image1(4)", AccessRole::Button, "Empregados", "",
                   "Clique para contratar um empregado: custa " + wholeDollars(HiringCost) +
                       " na hora e depois a diária. Cada empregado aumenta a produção em " +
                       number(CupsPerDayPerEmployee, locale) + " copos por dia. No máximo " +
                       std::to_string(MostEmployees) + " empregados, e só até o dia " +
                       std::to_string(LastHiringDay) + " (" + kShortcut + ")."});
  hints.push_back({"Image5", AccessRole::Graphic, "Figura do tempo do dia", "", kWeatherTip});
  // These two pictures carry a name only, with no unit or description.
  hints.push_back({"Image3", AccessRole::Graphic, "Limonada"});
  hints.push_back({"Image4", AccessRole::Graphic, "Salgadinhos"});
  hints.push_back({"PicOutPut", AccessRole::Own, "Boletim de Vendas", "", kReportTip});
  hints.push_back({"Command9", AccessRole::Own, "+ Produzir", "",
                   "Faz " + std::to_string(CupsPerBatch) + " copos de limonada com " +
                       number(SugarPerBatch, locale) + " kg de açúcar, " +
                       number(LemonsPerBatch, locale) + " kg de limão e " +
                       number(WaterPerBatch, locale) +
                       " litro de água. Segure com qualquer botão do mouse, ou segure a tecla + "
                       "do teclado numérico, para produzir sem parar."});
  // Quotes four price bounds from StandFacts in the locale's money form: the reset range, the
  // value it resets to and the warning level.
  hints.push_back({"Text1", AccessRole::Own, "Preço/Copo", "",
                   "Preço de venda de um copo. Abaixo de " + money(LowestCupPrice, locale) +
                       " ou acima de " + money(HighestCupPrice, locale) + " ele volta a " +
                       money(DefaultCupPrice, locale) + " com um bipe; acima de " +
                       money(CupPriceWarning, locale) + " o jogo avisa que está caro demais."});
  hints.push_back(
      {"Text2", AccessRole::Own, "Preço/Unid.", "", "Preço de venda de um salgadinho."});
  // Leaves the name and unit empty, so these hints add only a description to controls that already
  // show a caption.
  const auto tip = [&](const char* control, const char* text) {
    hints.push_back({control, AccessRole::Own, "", "", text});
  };
  tip("Command1", "Passa para o próximo dia e mostra as vendas (tecla g).");
  tip("Check1",
      "Marque para aceitar o contrato: no próximo dia todos os copos feitos são vendidos ao "
      "preço do evento, faça o tempo que fizer.");
  tip("Command2", "Encerra o jogo (pede confirmação).");
  tip("Command3", "Sobre o Vendoria.");
  // One tip covers both captions that Command4 can show, "Placar" while the period runs and "Novo"
  // after it ends.
  tip("Command4",
      "Mostra o placar dos cinco melhores. Quando o período acaba, o botão vira \"Novo\" e "
      "começa outro período.");
  return hints;
}

}  // namespace vendoria
