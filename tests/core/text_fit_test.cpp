// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/controls/text_fit.h"

#include <gtest/gtest.h>

#include <string>

namespace vendoria {
namespace {

// A face as wide as its size: each character takes `points` pixels, plus a pixel a character
// that does not scale, as hinting adds.
double widthOf(const std::string& text, const FontSpec& font) {
  return static_cast<double>(text.size()) * (font.points + 1);
}

TEST(TextFit, TheDesignedFontUnlessTheTextIsTooWide) {
  const struct {
    std::string text;
    double room;
    double points;
  } cases[] = {
      {"ANA", 100, 8.25},                                 // fits: the design
      {"MARIA APARECIDA", 139.0, 8.25},                   // just fits: 15 * 9.25 = 138.75
      {"MARIA APARECIDA SS", 139.0, 6.5},                 // 18 * 7.5 = 135; 6.75 would take 139.5
      {"", 0, 8.25},                                      // nothing to fit
      {"MARIA APARECIDA SS", 10, kSmallestFittedPoints},  // never below the floor
  };
  for (const auto& c : cases) {
    const FontSpec font =
        fitFont(kSansSerifBold, c.room, [&](const FontSpec& f) { return widthOf(c.text, f); });
    EXPECT_DOUBLE_EQ(font.points, c.points) << c.text << " in " << c.room;
    EXPECT_EQ(font.family, kSansSerifBold.family);
    EXPECT_TRUE(font.bold);
  }
}

}  // namespace
}  // namespace vendoria
