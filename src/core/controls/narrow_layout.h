// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "core/controls/layout.h"

namespace vendoria::narrow {

// A window arranged for a narrow screen held upright (a phone): the same controls, with the
// kinds, looks, texts and Tab order of the design, at places of their own and in type large
// enough to read and touch there. Only the places are written; the rest comes from the design.

// The type of the narrow arrangement: a third larger, 8.25 points becoming 11.
constexpr FontSpec enlarged(FontSpec font) {
  font.points = static_cast<double>(static_cast<int>(font.points * 4 / 3 * 4 + 0.5)) / 4;
  return font;
}

constexpr Look enlarged(Look look) {
  if (look.font) look.font = enlarged(*look.font);
  return look;
}

struct Place {
  std::string_view name;
  std::string_view frame;
  Twips place;
  bool wraps = false;  // a text the design keeps on one line may take more lines here
};

template <typename Row>
constexpr const Row& designed(std::span<const Row> rows, std::string_view name) {
  for (const Row& row : rows)
    if (row.name == name) return row;
  throw "a narrow arrangement names a control the design does not have";
}

template <std::size_t N>
constexpr std::array<ControlPlace, N> controls(std::span<const ControlPlace> design,
                                               const std::array<Place, N>& places) {
  std::array<ControlPlace, N> rows{};
  for (std::size_t i = 0; i < N; ++i) {
    const ControlPlace& row = designed(design, places[i].name);
    rows[i] = {row.name, row.kind, places[i].frame, places[i].place, enlarged(row.look)};
    // Given a size, a text sized to itself takes that box instead (a link as tall as a finger).
    if (places[i].place.width > 0 && places[i].place.height > 0) rows[i].look.autoSize = false;
    if (places[i].wraps) rows[i].look.fitsText = false;
  }
  return rows;
}

template <std::size_t N>
constexpr std::array<FramePlace, N> frames(std::span<const FramePlace> design,
                                           const std::array<Place, N>& places) {
  std::array<FramePlace, N> rows{};
  for (std::size_t i = 0; i < N; ++i) {
    const FramePlace& row = designed(design, places[i].name);
    rows[i] = {row.name, row.caption, places[i].place, enlarged(row.font), row.edge};
  }
  return rows;
}

}  // namespace vendoria::narrow
