#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/app/Game/mj/Records.h"
#include "engine/Engine.h"

namespace parlour::mj {

inline constexpr Color kDimmedTile{166, 166, 166};

// The frame of one of the table's own pictures.
inline std::string tableImage(std::string_view name) { return "game/mj/MJTable/" + std::string(name) + ".png"; }

// Gives a tile of a layout its face, which is its child "Image_hua".
inline void showFace(const Node* tile, TileValue value) {
  tile->child<Sprite>("Image_hua")->setImage(faceImage(value));
}

// What the tile layout file holds for one kind of tile at a seat: "sp" the standing hand, "tp" a hand laid down, "cp"
// the discards, "hp" the tiles won on and "pg" the melds.
const Json& tileLayout(int seat, std::string_view kind);
// The place of a record of that file, whose y runs downward.
Vec2 placeIn(const Json& record);

// One tile on screen, hanging from its top left corner: the body "di", the face "hua" and the wild mark "jing".
class TileNode : public Node {
 public:
  static constexpr float kStandingWidth = 90;
  static constexpr float kStandingHeight = 131;

  // As in the player's own hand.
  static std::unique_ptr<TileNode> standing(TileValue tile, bool wild = false);
  // In a slot of the layout file, and face down without a value. Null when there is no such slot.
  static std::unique_ptr<TileNode> inSlot(int seat, std::string_view kind, int slot, std::optional<TileValue> tile,
                                          bool wild = false);
  // A lying tile for a result screen, at the origin.
  static std::unique_ptr<TileNode> meld(std::optional<TileValue> tile, bool wild = false);

  void tintBody(Color color) { body_->setColor(color); }
  void tint(Color color);
  bool raised() const { return y() != sPos.y; }

  std::optional<TileValue> value;
  Vec2 sPos;                  // where a hand tile rests
  bool notAvailable = false;  // it may not be played now
  bool huType = false;        // discarding it leaves a ready hand

 private:
  Sprite* addLayer(std::string name, std::string_view image, Vec2 topLeft);
  void addFlatFace(std::string name, std::string_view image, const Json& front);

  Sprite* body_ = nullptr;
};

}  // namespace parlour::mj
