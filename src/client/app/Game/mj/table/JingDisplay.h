#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "client/app/Game/mj/Records.h"
#include "engine/Engine.h"

namespace parlour::mj {

class MJGameView;

// The wild tiles ("jing") of a Jiangxi hand. It turns up the upper and the lower pair, plays the rounds in which they
// score one after the other, and tells the server whenever it has nothing left to show.
class JingDisplay {
 public:
  explicit JingDisplay(MJGameView& view);

  // Without a lower pair, the lower tiles count as not yet turned up.
  void setJingTag(std::optional<TilePair> upper, std::optional<TilePair> lower = {});
  // Shows both pairs in their places at once.
  void setJingInfo(TilePair upper, TilePair lower);
  TilePair getJingInfo() const { return upper_; }
  bool isWild(TileValue tile) const { return isTile(tile) && (tile == upper_[0] || tile == upper_[1]); }
  TilePair lowerPair() const { return lower_; }
  bool upperShown() const;
  bool lowerShown() const;

  // Ignored while anything else is being shown.
  void runShangJingAction();
  void runXiaJingAction();
  // Shows or queues a round. Without one it goes on with whatever is next.
  void updateJingScore(std::optional<JingScore> round = {});
  // Puts displaced tiles back, unless something is being shown or waits to be.
  void putTilesAtRest();
  void clear();

 private:
  void revealUpper();
  void revealPair(Node* panel, TilePair pair, std::function<void()> done);
  void revealFaceDown(std::function<void()> done);
  void showPair(Node* panel, TilePair pair);
  void showLowerAsHidden(bool hidden);
  void showWord(std::string_view image);
  void hideWord();
  void goOn();
  void showBanner();
  void complete();

  void showRound(const JingScore& round);
  void showHolding(const JingScore& round, int chair);
  void payRound(const JingScore& round);
  void showTitle(bool shown);

  MJGameView& view_;
  // All null at the Sichuan table.
  Node* upperPanel_;
  Node* lowerPanel_;
  Node* showJingNode_;
  Sprite* word_;
  Handle<Node> banner_;

  TilePair upper_{};
  TilePair lower_{};
  std::deque<JingScore> ShowJingData_;
};

}  // namespace parlour::mj
