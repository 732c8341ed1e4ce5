// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/extras/form1_hints.h"

#include <QWidget>

#include "core/model/number_text.h"
#include "core/model/stand_facts.h"
#include "core/rules/supplies.h"
#include "core/windows/form1_layout.h"
#include "qt/extras/accessible_names.h"
#include "qt/views/form1_view.h"

namespace vendoria {
namespace {

// Formats a plain number with the form's locale through plainDouble, so quantities in hints read
// as the rest of the window shows numbers.
QString number(double value, const LocaleFacts& locale) {
  return QString::fromStdString(plainDouble(value, locale));
}

// Formats an amount with the money pattern and the form's locale. The cup-price hint uses it for
// its four limits.
QString money(Currency amount, const LocaleFacts& locale) {
  return QString::fromStdString(formatPattern(amount, Pattern::Money, locale));
}

// Whole money as the rules' own messages write it ("$ 150").
QString wholeMoney(Currency amount) {
  // Divides the tick count by Currency::kScale. Unlike money(), it ignores the locale, so the text
  // matches the wording the rules use in their own messages.
  return QStringLiteral("$ %1").arg(amount.ticks() / Currency::kScale);
}

// Fixed wording for one supply. It holds the lowercase noun used inside sentences, the capitalised
// accessible name, the units shown beside its stock and price figures, and what one purchase buys.
struct SupplyText {
  Supply supply;
  const char* what;       // "açúcar"
  const char* name;       // "Açúcar"
  const char* unit;       // of the stock
  const char* priceUnit;  // of the supplier price
  // A null portion makes describeForm1 build the snack-pack wording from StandFacts::SnackPack
  // instead.
  const char* portion;    // one click of "Adq."
};

// describeForm1 casts each entry's Supply value to int and uses it as the index in widget names.
// The enum values must therefore match the numbering of the Fig, Command, Label1 and Label6
// widgets, or the lookup throws.
const SupplyText kSupplies[] = {
    {Supply::Sugar, "açúcar", "Açúcar", "kg", "por kg", "1 kg de açúcar"},
    {Supply::Lemon, "limão", "Limões", "kg", "por kg", "1 kg de limão"},
    {Supply::Water, "água mineral", "Água mineral", "litros", "por litro",
     "1 litro de água mineral"},
    {Supply::Snacks, "salgadinhos", "Salgadinhos", "unidades", "por unidade", nullptr},
};

}  // namespace

// Looks up the form's widgets by name and gives them roles, accessible names and tooltip texts.
// Frames and lines come from the form1_layout tables, the four supplies from kSupplies, and the
// remaining controls are named one by one.
void describeForm1(Form1View& view) {
  const LocaleFacts& locale = view.form().locale;
  // Throws std::logic_error when the view has no widget of that name, so a renamed control fails
  // at once instead of silently losing its hint.
  const auto at = [&view](const std::string& name) -> QWidget& {
    QWidget* widget = view.widgetFor(name);
    if (!widget) throw std::logic_error("no widget " + name);
    return *widget;
  };
  // Uses one text as both tooltip and accessible description, so a screen reader hears what the
  // mouse shows.
  const auto hint = [&](const std::string& name, const QString& tip) {
    at(name).setToolTip(tip);
    at(name).setAccessibleDescription(tip);
  };

  // Each layout frame becomes a grouping whose accessible name is its caption, built from the
  // caption's data and size.
  for (const auto& frame : form1_layout::kFrames) {
    QWidget& widget = at(std::string(frame.name));
    setAccessibleRole(widget, QAccessible::Grouping);
    widget.setAccessibleName(QString::fromUtf8(frame.caption.data(), frame.caption.size()));
  }
  for (const auto& line : form1_layout::kLines)
    setAccessibleRole(at(std::string(line.name)), QAccessible::Separator);

  // Computed once and shared by the snack portion text on every pass of the loop.
  const QString snackPack = QString::number(StandFacts::SnackPack);
  for (const SupplyText& s : kSupplies) {
    const int i = static_cast<int>(s.supply);
    const QString what = QString::fromUtf8(s.what);
    const QString portion =
        s.portion ? QString::fromUtf8(s.portion)
                  : QStringLiteral("um pacote de %1 salgadinhos (%1 vezes o preço da unidade)")
                        .arg(snackPack);
    // For example, i = 2 gives "(2)". The stock and price labels are then "Label1(2)" and
    // "Label6(2)", while the picture is "Fig2" and the buy button "Command6".
    const std::string index = "(" + std::to_string(i) + ")";

    QWidget& picture = at("Fig" + std::to_string(i));
    setAccessibleRole(picture, QAccessible::Button);
    picture.setAccessibleName(QString::fromUtf8(s.name));
    hint("Fig" + std::to_string(i),
         QStringLiteral("Segure com qualquer botão do mouse para comprar %1 sem parar, %2 "
                        "de cada vez, até soltar.")
             .arg(what, portion));

    // Buy buttons are offset by four: supply i is bought with "Command" followed by 4 + i.
    QWidget& button = at("Command" + std::to_string(4 + i));
    button.setAccessibleName(QStringLiteral("Adq. %1").arg(what));
    hint("Command" + std::to_string(4 + i),
         QStringLiteral("Compra %1 pelo preço do dia.").arg(portion));

    setAccessibleFigure(at("Label1" + index), QStringLiteral("Estoque de %1").arg(what),
                        QString::fromUtf8(s.unit));
    setAccessibleFigure(at("Label6" + index), QStringLiteral("Preço de %1").arg(what),
                        QString::fromUtf8(s.priceUnit));
    // Snacks stop here, so their stock label gets no bulk-lot hint and bulkLotSize is never asked
    // about them.
    if (s.supply == Supply::Snacks) continue;
    // Water lots are counted in litres, sugar and lemon lots in kilograms.
    const QString lot =
        QStringLiteral("%1 %2")
            .arg(StandFacts::bulkLotSize(s.supply))
            .arg(s.supply == Supply::Water ? QStringLiteral("litros") : QStringLiteral("kg"));
    // The two-argument arg fills %1 and %2; the following arg(i) fills %3, so the shortcut digit
    // is the supply's index.
    hint("Label1" + index, QStringLiteral("Estoque de %1. Clique para comprar um lote de %2 "
                                          "de uma vez (Ctrl+%3).")
                               .arg(what, lot)
                               .arg(i));
  }

  // These labels get a figure name and, where given, the unit spoken after the value.
  setAccessibleFigure(at("Label2"), QStringLiteral("Produção máxima"), QStringLiteral("copos"));
  setAccessibleFigure(at("TiPo(16)"), QStringLiteral("Dia atual"));
  setAccessibleFigure(at("Label8"), QStringLiteral("Em caixa"));
  setAccessibleFigure(at("Label3"), QStringLiteral("Copos feitos"), QStringLiteral("copos"));
  setAccessibleFigure(at("Label5"), QStringLiteral("Pagamentos por dia"));
  setAccessibleFigure(at("Label4"), QStringLiteral("Tempo do dia"));
  setAccessibleFigure(at("Label10"), QStringLiteral("Previsão"));
  setAccessibleFigure(at("Label9"), QStringLiteral("Notícias"));

  QWidget& staff = at("Image1(4)");
  setAccessibleRole(staff, QAccessible::Button);
  staff.setAccessibleName(QStringLiteral("Empregados"));
  // The first arg call fills %1 and %2 with the hiring cost and the cups per employee. The next
  // two calls fill %3 and %4 with the employee limit and the last hiring day.
  hint("Image1(4)",
       QStringLiteral("Clique para contratar um empregado: custa %1 na hora e depois a diária. "
                      "Cada empregado aumenta a produção em %2 copos por dia. No máximo %3 "
                      "empregados, e só até o dia %4 (Ctrl+E).")
           .arg(wholeMoney(StandFacts::HiringCost),
                number(StandFacts::CupsPerDayPerEmployee, locale))
           .arg(StandFacts::MostEmployees)
           .arg(StandFacts::LastHiringDay));
  hint("Label5", QStringLiteral("A diária de todos os empregados. Clique para demitir um "
                                "empregado: custa %1 (Ctrl+D).")
                     .arg(wholeMoney(StandFacts::FiringCost)));

  // These pictures are only decorative graphics: each gets a role and a name, but no hint.
  for (const auto& [name, what] :
       {std::pair{"Image5", "Figura do tempo do dia"}, std::pair{"Image3", "Limonada"},
        std::pair{"Image4", "Salgadinhos"}}) {
    setAccessibleRole(at(name), QAccessible::Graphic);
    at(name).setAccessibleName(QString::fromUtf8(what));
  }
  at("PicOutPut").setAccessibleName(QStringLiteral("Boletim de Vendas"));

  at("Command9").setAccessibleName(QStringLiteral("Produzir"));
  // arg(CupsPerBatch) fills %1. The three batch quantities, formatted with the locale, then fill
  // %2 to %4 in one call.
  hint("Command9",
       QStringLiteral("Faz %1 copos de limonada com %2 kg de açúcar, %3 kg de limão e %4 litro "
                      "de água. Segure com qualquer botão do mouse, ou segure a tecla + do "
                      "teclado numérico, para produzir sem parar.")
           .arg(StandFacts::CupsPerBatch)
           .arg(number(StandFacts::SugarPerBatch, locale),
                number(StandFacts::LemonsPerBatch, locale),
                number(StandFacts::WaterPerBatch, locale)));
  hint("Label3", QStringLiteral("Copos prontos para vender hoje. Clique para produzir até a "
                                "produção máxima (Ctrl+M). Copos não vendidos são jogados fora "
                                "no fim do dia."));
  at("Text1").setAccessibleName(QStringLiteral("Preço/Copo"));
  // The four prices fill %1 to %4 in one multi-argument call, in the order of lowest, highest,
  // default and warning price.
  hint("Text1", QStringLiteral("Preço de venda de um copo. Abaixo de %1 ou acima de %2 ele volta "
                               "a %3 com um bipe; acima de %4 o jogo avisa que está caro demais.")
                    .arg(money(StandFacts::LowestCupPrice, locale),
                         money(StandFacts::HighestCupPrice, locale),
                         money(StandFacts::DefaultCupPrice, locale),
                         money(StandFacts::CupPriceWarning, locale)));
  at("Text2").setAccessibleName(QStringLiteral("Preço/Unid."));
  hint("Text2", QStringLiteral("Preço de venda de um salgadinho."));
  hint("Command1", QStringLiteral("Passa para o próximo dia e mostra as vendas (tecla g)."));
  hint("Check1", QStringLiteral("Marque para aceitar o contrato: no próximo dia todos os copos "
                                "feitos são vendidos ao preço do evento, faça o tempo que fizer."));
  hint("Command2", QStringLiteral("Encerra o jogo (pede confirmação)."));
  hint("Command3", QStringLiteral("Sobre o Vendoria."));
  hint("Command4", QStringLiteral("Mostra o placar dos cinco melhores. Quando o período acaba, o "
                                  "botão vira \"Novo\" e começa outro período."));
}

}  // namespace vendoria
