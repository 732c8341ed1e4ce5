// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QSvgRenderer>

#include "qt/widgets/assets.h"
#include "qt/widgets/cursors.h"

namespace vendoria {
namespace {

TEST(Assets, EveryPictureSourceDrawsFromItsEmbeddedAsset) {
  // Each pair ties a picture name to the asset whose SVG it must load; Fig4 and Image4 share the
  // snacks drawing, and each index of Image2 and Image6 has its own file.
  const std::pair<const char*, const char*> cases[] = {
      {"Fig1", "sugar"},       {"Fig2", "lemons"},      {"Fig3", "water"},
      {"Fig4", "snacks"},      {"Image4", "snacks"},    {"Image3", "lemonade"},
      {"Image2(0)", "staff0"}, {"Image2(1)", "staff1"}, {"Image2(2)", "staff2"},
      {"Image2(3)", "staff3"}, {"Image2(4)", "staff4"}, {"Image2(5)", "staff5"},
      {"Image6(1)", "sun"},    {"Image6(2)", "cloudy"}, {"Image6(3)", "fog"},
      {"Image6(4)", "storm"},  {"page", "page"},
  };
  for (const auto& [picture, asset] : cases) {
    const QString path = pictureResource(picture);
    EXPECT_EQ(path, QStringLiteral(":/pictures/%1.svg").arg(asset)) << picture;
    // The renderer reads the embedded resource itself, so a path naming no compiled-in file fails
    // isValid here.
    QSvgRenderer renderer(path);
    EXPECT_TRUE(renderer.isValid()) << picture;
    EXPECT_EQ(renderer.defaultSize(), QSize(32, 32)) << picture;
  }
  // A name outside the table, the empty one included, yields an empty path rather than some
  // fallback asset.
  EXPECT_TRUE(pictureResource("Image9").isEmpty());
  EXPECT_TRUE(pictureResource("").isEmpty());
  EXPECT_FALSE(pictureIcon("Image3").isNull());
}

TEST(Assets, EveryPointerHasItsHotSpot) {
  for (const char* pointer :
       {"calculator", "hand100", "hand250", "handsign", "handtot", "link", "thumbup"}) {
    const QCursor cursor = pointerCursor(pointer);
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << pointer;
    // A hot spot left at the corner would mean the cursor's own point was not applied.
    EXPECT_NE(cursor.hotSpot(), QPoint(0, 0)) << pointer;
  }
  // An unknown pointer name falls back to the plain arrow.
  EXPECT_EQ(pointerCursor("nothing").shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace vendoria
