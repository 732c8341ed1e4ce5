// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "core/model/stand_facts.h"

namespace vendoria {

// How the main window's extras speak of each supply (menu, tooltips, screen reader).
struct SupplyWords {
  Supply supply;
  std::string_view what;       // "açúcar"
  std::string_view shortWhat;  // in the bulk lot's menu entry
  std::string_view name;       // the picture's name, "Açúcar"
  std::string_view unit;       // of the stock and of a bulk lot
  std::string_view priceUnit;  // of the supplier's price
  std::string_view portion;    // one click of "Adq."; empty: a pack of snacks
};

inline constexpr SupplyWords kSupplyWords[] = {
    {Supply::Sugar, "açúcar", "açúcar", "Açúcar", "kg", "por kg", "1 kg de açúcar"},
    {Supply::Lemon, "limão", "limão", "Limões", "kg", "por kg", "1 kg de limão"},
    {Supply::Water, "água mineral", "água", "Água mineral", "litros", "por litro",
     "1 litro de água mineral"},
    {Supply::Snacks, "salgadinhos", "salgadinhos", "Salgadinhos", "unidades", "por unidade", ""},
};

// Whether the supply's stock figure sells a bulk lot on a click.
constexpr bool hasBulkLot(Supply supply) {
  return supply != Supply::Snacks;
}

}  // namespace vendoria
