/*
 * Sorts and removes tiles in place, and turns tile codes and layout names into image paths.
 */
#include "client/app/Game/mj/rules/Tile.h"

#include <algorithm>
#include <tuple>

namespace parlour::mj {

void sortTiles(Tiles& tiles, std::optional<int> missingSuit, TilePair wild) {
  std::ranges::sort(tiles, {}, [&](TileValue tile) {
    // False sorts before true, so wild tiles lead and the missing suit trails. With 33 wild and
    // suit 0 missing, 5, 18, 33 becomes 33, 18, 5.
    return std::tuple(tile != wild[0] && tile != wild[1], suitOf(tile) == missingSuit, tile);
  });
}

void removeFirst(Tiles& tiles, TileValue tile) {
  if (const auto found = std::ranges::find(tiles, tile); found != tiles.end()) tiles.erase(found);
}

void removeLast(Tiles& tiles, TileValue tile) {
  const auto found = std::find(tiles.rbegin(), tiles.rend(), tile);
  // The base of a reverse iterator points one past its element, hence the step back.
  if (found != tiles.rend()) tiles.erase(std::prev(found.base()));
}

std::string faceImage(TileValue tile) {
  // kAnyTile is suit 3, point 8, which isTile rejects, so it is let through by name.
  if (!isTile(tile) && tile != kAnyTile) return {};
  return "game/mj/MJPic/my_hand_" + std::to_string(suitOf(tile)) + "_" + std::to_string(pointOf(tile)) + ".png";
}

std::string bodyImage(std::string name, bool faceDown, bool bottomSeat) {
  const std::string_view faceUp = bottomSeat ? "peng" : "show";
  while (faceDown && name.find(faceUp) != std::string::npos) name.replace(name.find(faceUp), faceUp.size(), "down");
  return "game/mj/MJTable/" + name + ".png";
}

}  // namespace parlour::mj
