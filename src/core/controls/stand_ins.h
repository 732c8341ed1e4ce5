// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace vendoria {

// What a front end draws in place of what the layouts name: fonts and pictures.

// The classic desktop faces the layouts name are not on a free desktop; each has a metric twin
// or a close relative that is. Other names pass unchanged.
constexpr std::string_view fontStandIn(std::string_view family) {
  constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kStandIns{{
      {"MS Sans Serif", "Liberation Sans"},
      {"Arial", "Liberation Sans"},
      {"Tahoma", "Liberation Sans"},
      {"Times New Roman", "Liberation Serif"},
      {"Verdana", "DejaVu Sans"},
  }};
  for (const auto& [classic, standIn] : kStandIns)
    if (family == classic) return standIn;
  return family;
}

// The asset (assets/pictures/NAME.svg) that draws a picture named as the controls name it: the
// control whose designed picture it is ("Fig1", "Image6(3)"), or the asset's own name ("page").
constexpr std::string_view pictureAsset(std::string_view picture) {
  constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kPictures{{
      {"Fig1", "sugar"},
      {"Fig2", "lemons"},
      {"Fig3", "water"},
      {"Fig4", "snacks"},
      {"Image4", "snacks"},
      {"Image3", "lemonade"},
      {"Image2(0)", "staff0"},
      {"Image2(1)", "staff1"},
      {"Image2(2)", "staff2"},
      {"Image2(3)", "staff3"},
      {"Image2(4)", "staff4"},
      {"Image2(5)", "staff5"},
      {"Image6(1)", "sun"},
      {"Image6(2)", "cloudy"},
      {"Image6(3)", "fog"},
      {"Image6(4)", "storm"},
      {"frmAbout.Icon", "page"},
  }};
  for (const auto& [name, asset] : kPictures)
    if (name == picture) return asset;
  return picture;
}

}  // namespace vendoria
