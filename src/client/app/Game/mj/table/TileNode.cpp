/*
 * Builds a tile as a stack of named sprites: the body, the face over it and, if wanted, the wild
 * mark on top. A standing tile uses fixed offsets, while inSlot takes place, stacking order, scale
 * and turn from the layout file, and meld borrows one slot of that file and drops its position.
 */
#include "client/app/Game/mj/table/TileNode.h"

#include "client/app/Lobby/LobbyUtils.h"

namespace parlour::mj {
namespace {

constexpr BySeat<const char*> kSeatNames{{"bottom", "right", "top", "left"}};
constexpr const char* kWildMark = "game/mj/MJTable/Image_Jing.png";
constexpr Vec2 kStandingFace{0, -20};
constexpr int kLoneMeldSlot = 8;

Vec2 scaleIn(const Json& record) { return {record["sx"].number(1), record["sy"].number(1)}; }

}  // namespace

const Json& tileLayout(int seat, std::string_view kind) { return LobbyUtils::blockSiteCfg()[kSeatNames[seat]][kind]; }

Vec2 placeIn(const Json& record) { return {record["x"].number(), -record["y"].number()}; }

std::unique_ptr<TileNode> TileNode::standing(TileValue tile, bool wild) {
  auto node = std::make_unique<TileNode>();
  node->value = tile;
  node->body_ = node->addLayer("di", kStandingBody, {});
  node->addLayer("hua", faceImage(tile), kStandingFace);
  if (wild) node->addLayer("jing", kWildMark, kStandingFace);
  return node;
}

std::unique_ptr<TileNode> TileNode::inSlot(int seat, std::string_view kind, int slot, std::optional<TileValue> tile,
                                           bool wild) {
  const Json& record = tileLayout(seat, kind)["c"][std::to_string(slot)];
  if (record.isNull()) return nullptr;

  auto node = std::make_unique<TileNode>();
  node->value = tile;
  node->setPosition(placeIn(record));
  node->setZOrder(record["inx"].int32());
  // The left seat is mirrored: a record at x 100 lands at -100, and the node is flipped to match.
  if (seat == kLeft) {
    node->setX(-node->x());
    node->setScaleX(-1);
  }
  const Json& body = record["bg"];
  node->body_ = node->addLayer("di", bodyImage(body["t"].text(), !tile, seat == kBottom), placeIn(body));
  node->body_->setScale(scaleIn(body));
  // A record without "front" shows its bare body even when the value is known.
  if (tile && record.has("front")) {
    node->addFlatFace("hua", faceImage(*tile), record["front"]);
    if (wild) node->addFlatFace("jing", kWildMark, record["front"]);
  }
  return node;
}

std::unique_ptr<TileNode> TileNode::meld(std::optional<TileValue> tile, bool wild) {
  auto node = inSlot(kBottom, "pg", kLoneMeldSlot, tile, wild);
  // A missing slot passes through as null.
  if (node) node->setPosition({});
  return node;
}

// The wild mark keeps its own colour, as it goes by the name "jing".
void TileNode::tint(Color color) {
  for (Node* layer : children()) {
    if (layer->name() == "di" || layer->name() == "hua") layer->setColor(color);
  }
}

Sprite* TileNode::addLayer(std::string name, std::string_view image, Vec2 topLeft) {
  auto* layer = add<Sprite>(image);
  layer->setName(std::move(name));
  // With the top left corner as anchor, a negative y moves a layer down: kStandingFace sets the
  // face 20 below the top of the body.
  layer->setAnchor({0, 1});
  layer->setPosition(topLeft);
  return layer;
}

void TileNode::addFlatFace(std::string name, std::string_view image, const Json& front) {
  Sprite* face = addLayer(std::move(name), image, placeIn(front));
  // The common turn goes into both axes, and their difference is the skew: r 90 with cx 5 and cy 0
  // gives 95 and 90.
  const double turn = front["r"].number();
  face->setRotationSkew({turn + front["cx"].number(), turn + front["cy"].number()});
  face->setScale(scaleIn(front));
  face->setSize({front["w"].number(), front["h"].number()});
}

}  // namespace parlour::mj
