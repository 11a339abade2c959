/*
 * Checks the order in which sortTiles arranges a hand and the picture path faceImage gives for a
 * tile code.
 */
#include <gtest/gtest.h>

#include "client/app/Game/mj/rules/Tile.h"

namespace parlour::mj {

TEST(Tile, SortsWildTilesFirstAndTheMissingSuitLast) {
  const struct {
    // A tile code holds its suit in the high hex digit, so missing suit 0 moves 0x01 and 0x09 to
    // the end; kNone sorts like an absent value.
    std::optional<int> missing;
    TilePair wild;
    Tiles sorted;
  } cases[] = {
      {{}, {}, {0x01, 0x09, 0x12, 0x15, 0x21, 0x35}},
      {0, {}, {0x12, 0x15, 0x21, 0x35, 0x01, 0x09}},
      {kNone, {kNone, kNone}, {0x01, 0x09, 0x12, 0x15, 0x21, 0x35}},
      {{}, {0x35, 0x15}, {0x15, 0x35, 0x01, 0x09, 0x12, 0x21}},
  };
  for (const auto& [missing, wild, sorted] : cases) {
    Tiles tiles{0x35, 0x12, 0x09, 0x21, 0x01, 0x15};
    sortTiles(tiles, missing, wild);
    EXPECT_EQ(tiles, sorted);
  }
}

TEST(Tile, OnlyRealTilesAndTheHintsAnyTileHaveAFace) {
  EXPECT_EQ(faceImage(0x29), "game/mj/MJPic/my_hand_2_9.png");
  EXPECT_EQ(faceImage(kAnyTile), "game/mj/MJPic/my_hand_3_8.png");
  for (const TileValue code : {-1, 0, 0x0a, 0x10, 0x39, 0x41, kNone}) EXPECT_EQ(faceImage(code), "") << code;
}

}  // namespace parlour::mj
