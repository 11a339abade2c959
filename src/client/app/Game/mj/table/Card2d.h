#pragma once

#include <optional>
#include <set>
#include <variant>
#include <vector>

#include "client/app/Game/mj/table/TileNode.h"

namespace parlour::mj {

class MJGameView;

enum class HandSort {
  KeepDrawnApart,  // a tile that has just been drawn stays at the end
  Whole,
};

// What becomes of the hand tiles that get no arrow.
enum class Unmarked { Keep, Lock };

struct HandLook {
  bool faceUp = false;     // another player's hand is laid open
  bool keepDrawn = false;  // a blood-flow winner keeps the tile that he has just drawn
};

// The tiles of one seat: hand, melds, tiles won on and discards. The lists are the state; whoever changes one asks for
// a redraw, which builds its nodes anew. The four areas share one origin, at the table's top left corner.
class Card2d : public Node {
 public:
  // Stands last in a winner's final hand for the tiles that he won on. It takes a place but is not drawn.
  static constexpr TileValue kWonTiles = -1;

  Card2d(MJGameView& view, int seat);

  void clear();
  // Redraws melds, tiles won on and the hand. Without a sort, a replay sorts the whole hand and live play does not.
  void showHandCards(std::optional<HandSort> sort = {}, HandLook look = {});
  void showOutCards();
  // For each tile the last equal one leaves the hand, or that many from its end. Neither redraws.
  void removeCards(const Tiles& tiles);
  void removeCards(std::size_t count);

  // The player's own hand.
  TileNode* getCardWithPosition(Vec2 world) const;
  void standUp(TileNode& tile);
  void sitDown(TileNode& tile);
  void sitDownAllCard();
  void sendSelCard(const TileNode& tile);
  // Puts an arrow on the tiles whose discard leaves a ready hand.
  void showHuInfo(const Tiles& marked, Unmarked others = Unmarked::Keep);
  // Tints the melds, tiles won on and discards of this area that have the value.
  void setCardColorByValue(TileValue tile, Color color);

  // Records a discard and shows it enlarged until it flies into the row. `touched` is the player's own tile.
  void showBigCard(TileValue tile, TileNode* touched = nullptr);
  void removeBigCard();
  // False when the last discard is another tile.
  bool removeLastOutCard(TileValue tile);
  void hideCardPoint();
  // Puts the pointer back over the latest discard, if that is this tile.
  void pointAtLastDiscard(TileValue tile);

  const int lPos;
  Tiles handCards;
  Melds specialCards;
  std::vector<std::variant<TileValue, Tiles>> huCard;  // a restored hand brings its wins as one list
  Tiles outCards;
  std::optional<int> queValue;      // the missing suit
  std::set<TileValue> diaphaneity;  // tiles won on that another winner shares, drawn faint

  std::vector<Handle<TileNode>> handCardNodes;
  std::vector<Handle<TileNode>> specialCardNodes;
  std::vector<Handle<TileNode>> outCardNodes;
  Handle<Node> bigCard;

 private:
  Node* addKindNode(const char* kind);
  bool isWild(TileValue tile) const;
  void sorthandCards(HandSort sort, bool keepDrawn);
  TileNode* addSpecial(Node* parent, std::string_view kind, int slot, std::optional<TileValue> tile);
  void drawMelds();
  void drawHuTiles();
  void drawHand(bool faceUp);
  std::unique_ptr<TileNode> ownHandTile(int index);
  std::unique_ptr<TileNode> otherHandTile(int index, bool faceUp) const;
  void lockOtherSuits();
  void closeHintOnOwnTurn();

  void drawDiscard(int index);
  void putCardToOut(double delay, bool own);
  void flyBigCard();
  bool overflows() const;
  Card2d& lastDiscardArea();
  Vec2 getLastOutCardPos() const;
  void showCardPoint();

  MJGameView& view_;
  Node* cpNode_;
  Node* spNode_;
  Node* hpNode_;
  Node* pgNode_;
  Sprite* cardPoint_;
  std::optional<float> meldsLeft_;  // where the player's melds begin, and so his hand ends
};

}  // namespace parlour::mj
