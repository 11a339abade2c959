#include "client/app/Game/mj/table/HandTouch.h"

#include "client/app/Game/mj/MJGameView.h"
#include "client/app/UIManager.h"

namespace parlour::mj {
namespace {

constexpr Color kTapHighlight{255, 250, 108};
constexpr Color kDragHighlight{250, 250, 108};
constexpr float kDragFromSquared = 200;
constexpr float kDiscardHeight = 200;
constexpr int kDraggedOrder = 99;

}  // namespace

HandTouch::HandTouch(MJGameView& view) : view_(view) {
  view.setTouchListener({.began = [this](const Touch& touch) { return began(touch); },
                         .moved = [this](const Touch& touch) { moved(touch); },
                         .ended = [this](const Touch&) { ended(); },
                         .cancelled = [this](const Touch&) { abandon(); }});
}

bool HandTouch::began(const Touch& touch) {
  if (view_.inTrustee()) return false;
  view_.buttons.hideRulePanelUnlessOn(touch.position);
  if (view_.swap.isHuanAnimation() || view_.scene.gameStatus == phase::kMissingSuit || !hand().huCard.empty()) {
    return false;
  }
  touched_ = hand().getCardWithPosition(touch.position);
  lastLocation_ = touch.position;
  dragging_ = false;
  return true;
}

void HandTouch::moved(const Touch& touch) {
  if (!touched_ || view_.inTrustee() || view_.scene.gameStatus != phase::kPlay || !mayDiscard()) return;
  const Vec2 step = touch.position - lastLocation_;
  if (!dragging_) {
    if (step.x * step.x + step.y * step.y <= kDragFromSquared) return;
    startDrag(*touched_);
  }
  touched_->setPosition(touched_->position() + step);
  lastLocation_ = touch.position;
}

void HandTouch::startDrag(TileNode& tile) {
  dragging_ = true;
  if (lastSelectedCard_ == &tile) lastSelectedCard_.reset();
  dropSelection();
  tile.setZOrder(kDraggedOrder);
  highlight(tile, kDragHighlight);
  hand().sendSelCard(tile);
}

void HandTouch::ended() {
  if (view_.inTrustee()) showFlyTips("托管过程中不能手动出牌");
  const bool showingWildTiles = view_.scene.isJiangxi() && view_.bPlayJingAction != JingAction::Idle;
  // A redraw under the finger has taken the tile with it.
  if (view_.inTrustee() || showingWildTiles || !touched_) return abandon();

  TileNode& tile = *std::exchange(touched_, {});
  if (std::exchange(dragging_, false)) return release(tile);
  if (view_.scene.gameStatus == phase::kSwap) return view_.swap.toggle(tile);
  tap(tile);
}

void HandTouch::abandon() {
  if (touched_ && dragging_) putBack(*touched_);
  touched_.reset();
  dragging_ = false;
}

void HandTouch::tap(TileNode& tile) {
  if (!tile.raised()) {
    dropSelection();
    hand().standUp(tile);
    highlight(tile, kTapHighlight);
    lastSelectedCard_ = &tile;
    return;
  }
  lastSelectedCard_.reset();
  if (!mayDiscard()) return putBack(tile);
  // The hint of a marked tile is the one that holds from now on, so it is kept for the help button.
  if (tile.huType) {
    view_.hints.closePanel();
  } else {
    view_.hints.showHuCards(std::nullopt);
  }
  discard(tile);
}

void HandTouch::release(TileNode& tile) {
  if (tile.y() > kDiscardHeight && mayDiscard()) return discard(tile);
  putBack(tile);
}

void HandTouch::putBack(TileNode& tile) {
  tile.setZOrder(0);
  hand().sitDown(tile);
  highlight(tile, kWhite);
}

void HandTouch::discard(TileNode& tile) {
  highlight(tile, kWhite);
  view_.scene.sendOutCardMsg(*tile.value);
  view_.hints.hideTingCards();
  view_.placeOwnDiscard(tile);
  view_.canOperateCard = false;
  view_.bar.hide();
}

void HandTouch::dropSelection() {
  if (const Handle<TileNode> selected = std::exchange(lastSelectedCard_, {})) putBack(*selected);
}

void HandTouch::highlight(const TileNode& tile, Color color) {
  for (Card2d* area : view_.card2d) area->setCardColorByValue(*tile.value, color);
}

// The hand is dealt before the opening has played, but his turn begins when it has: the offer and the arrows of that
// turn wait for it, and a discard before them would leave them to a turn that is over.
bool HandTouch::mayDiscard() const { return view_.canOperateCard && !view_.playstartAction && !view_.scene.isReplay; }

Card2d& HandTouch::hand() const { return *view_.card2d[kBottom]; }

}  // namespace parlour::mj
