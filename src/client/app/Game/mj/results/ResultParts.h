#pragma once

#include <string_view>

#include "client/app/Game/mj/TableScene.h"
#include "client/routes/HandResult.h"

// What the settlements and the free table's result show alike.
namespace parlour::mj {

// Empty when the result comes from no open mahjong table.
Handle<TableScene> sceneOf(const HandResult& hand);

// A player without a head picture of his own has it looked up.
void showHead(Sprite* head, const TableUserItem& user);
// Shows the label of this name for a gain or 0, and its twin with "_lose" for a loss.
void showScore(const Node* parent, const std::string& label, std::int64_t score);

// The lucky-wheel button of a result panel, with its glitter. It is hidden until it has a counter.
void bindWheel(const Node* panel);
void showWheel(const Node* panel, const WheelCounter& counter);

// A hand laid out in one line from its top left corner: first the melds, then the standing tiles.
class TileRow : public Node {
 public:
  static constexpr float kGap = 20;

  explicit TileRow(TilePair wild = {}) : wild_(wild) {}

  void addMelds(const Melds& melds);
  void addStanding(const Tiles& tiles);
  // The last of 3n + 2 tiles stands apart.
  void addHand(Tiles tiles);
  void addGap() { end_ += kGap; }
  void shrinkTo(float width);

 private:
  void addMeldTile(TileValue tile, Vec2 place);
  bool isWild(TileValue tile) const { return isTile(tile) && (tile == wild_[0] || tile == wild_[1]); }

  TilePair wild_;
  float end_ = 0;
};

}  // namespace parlour::mj
