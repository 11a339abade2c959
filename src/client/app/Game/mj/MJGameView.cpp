/*
 * Carries out the scene's orders on the tiles: an order for a seat changes the lists of its
 * Card2d, and a redraw, voice or animation follows. Three short memories link orders that arrive
 * apart from each other: the seat whose discard may still be claimed, the player's own discard
 * shown before the server's echo, and the tile of the last win, which several winners may share.
 * clearView drops all three between hands. Hands that are not known are handled by number alone.
 */
#include "client/app/Game/mj/MJGameView.h"

#include <fmt/core.h>

#include <algorithm>

#include "client/app/DataCenter.h"
#include "client/net/AllGameManager.h"
#include "client/packages/mvc/mvc.h"

namespace parlour::mj {
namespace {

// Nearer seats cover those further away.
constexpr BySeat<int> kAreaOrder{{2, 1, 0, 1}};
constexpr int kLargestHand = 14;
// The recordings are numbered from 1, so Hu_1 to Hu_4 and Zimo_1 to Zimo_3 have to exist among the
// sounds.
constexpr int kWinVoices = 4;
constexpr int kSelfDrawVoices = 3;
constexpr std::uint32_t kDiscardAfterKong = 2;  // a bit of `wHuType`

}  // namespace

// The parts that the header builds with *this are complete before this body runs. Their
// constructors can use scene and node, but not card2d, tuoguanNode_ or pickUp_, which get their
// values later.
MJGameView::MJGameView(TableScene& scene, Node* layout)
    : scene(scene),
      node(layout->child("Panel_root")),
      tuoguanNode_(node->child("Node_tuoguan")),
      pickUp_(node->child("Panel_PickUp")) {
  for (const int seat : kSeats) {
    card2d[seat] = node->child("Panel_Card")->addChild(std::make_unique<Card2d>(*this, seat), kAreaOrder[seat]);
    card2d[seat]->setName(fmt::format("card2d_{}", seat));
    card2d[seat]->setPosition({0, kDesignSize.height});
  }
  GDispatcher->subscribe(E_USER_RESOURCE_UPDATED, this, &MJGameView::refreshResource);
  GDispatcher->subscribe(E_WARFARE_INFO_CHANGED, this, [this] {
    if (Node* tip = node->findChild("Node_exp")) tip->setVisible(false);
  });
  GDataCenter->getWarfareData().reqWarfareInfo();
}

void MJGameView::clearView() {
  // Messages held back belong to the hand being cleared; run later, they would play old moves on
  // the new one.
  callbackArr.clear();
  canOperateCard = false;
  outCardPlayerIndex_ = kNoSeat;
  placedDiscard_.reset();
  wonTile_.reset();
  hideCardPoint();
  for (Card2d* area : card2d) area->clear();
  effects.clear();
  jing.clear();
  bar.hide();
  swap.clear();
  que.showQue(false);
  counters.clear();
  dial.clear();
  hints.clear();
  showTrustee(false);
}

void MJGameView::initHandCard(int seat, Tiles tiles, Melds melds) {
  if (!isSeat(seat)) return;
  card2d[seat]->handCards = std::move(tiles);
  card2d[seat]->specialCards = std::move(melds);
  card2d[seat]->showHandCards();
}

void MJGameView::initHandCardWithCount(int seat, std::int64_t count, Melds melds) {
  // The clamp bounds the count before it becomes a list size: -1 gives no tiles, 13 gives 13
  // hidden ones and 200 gives 14.
  initHandCard(seat, Tiles(std::clamp<std::int64_t>(count, 0, kLargestHand), kHiddenTile), std::move(melds));
}

void MJGameView::initOutCard(int seat, Tiles tiles) {
  if (!isSeat(seat)) return;
  card2d[seat]->outCards = std::move(tiles);
  card2d[seat]->showOutCards();
}

void MJGameView::setQueValue(int seat, int suit) {
  if (!isSeat(seat)) return;
  card2d[seat]->queValue = suit;
  card2d[seat]->showHandCards();
}

void MJGameView::getCard(int seat, std::optional<TileValue> tile) {
  if (!isSeat(seat)) return;
  // A draw ends the sharing of a won tile: the next win on an equal tile is about another one.
  wonTile_.reset();
  if (tile) card2d[seat]->handCards.push_back(*tile);
  card2d[seat]->showHandCards({}, {.keepDrawn = true});
}

void MJGameView::placeOwnDiscard(TileNode& tile) {
  placedDiscard_ = tile.value;
  card2d[kBottom]->showBigCard(*tile.value, &tile);
}

void MJGameView::outCard(int seat, TileValue tile) {
  if (!isSeat(seat)) return;
  Card2d& area = *card2d[seat];
  // If the player placed 5 and 5 comes back, nothing more is shown; if 7 comes back, 5 is
  // withdrawn and 7 shown. With nothing placed, nullopt differs from the tile, so the big card
  // appears.
  const auto placed = seat == kBottom ? std::exchange(placedDiscard_, {}) : std::nullopt;
  if (placed != tile) {
    // The player's time ran out as he touched, and the server has played another tile for him.
    if (placed) area.removeLastOutCard(*placed);
    area.showBigCard(tile);
  }
  outCardPlayerIndex_ = seat;
  takeFromHand(seat, {tile});
  area.showHandCards();
}

void MJGameView::hideCardPoint() {
  for (Card2d* area : card2d) area->hideCardPoint();
}

void MJGameView::removeLastOutCard(const WeaveItem& claim) {
  // A restored table has not seen the discard being made.
  if (!isSeat(outCardPlayerIndex_)) outCardPlayerIndex_ = scene.SwitchViewChairID(claim.wProvideUser);
  if (!isSeat(outCardPlayerIndex_)) return;
  // The exchange empties the memory, so that one discard is claimed at most once.
  Card2d& area = *card2d[std::exchange(outCardPlayerIndex_, kNoSeat)];
  area.removeBigCard();
  area.removeLastOutCard(claim.cbCenterCard);
  hideCardPoint();
}

// By value from a hand that is known, and by number from a hidden one.
void MJGameView::takeFromHand(int seat, const Tiles& tiles) {
  if (seat == kBottom || scene.isReplay) return card2d[seat]->removeCards(tiles);
  card2d[seat]->removeCards(tiles.size());
}

void MJGameView::oprateCard(int seat, WeaveItem meld) {
  bar.hide();
  if (!isSeat(seat)) return;
  meld.cbPublicCard = true;
  const bool chow = meld.cbWeaveKind == kChow;
  if (meld.cbWeaveKind == kKong) {
    makeKong(seat, std::move(meld));
  } else if (chow || meld.cbWeaveKind == kPong) {
    // After a chow or pong the player discards without drawing. A kong leaves this alone, since it
    // is followed by a draw.
    if (seat == kBottom) canOperateCard = true;
    removeLastOutCard(meld);
    say(chow ? "Chi" : "Peng");
    effects.playAnimation(seat, chow ? Effect::Chow : Effect::Pong);
    // Two tiles leave the hand, as the third is the claimed discard: for a chow the pair in
    // cbEatCards, for a pong two of the same tile.
    takeFromHand(seat,
                 chow ? Tiles{valueAt(meld.cbEatCards, 0), valueAt(meld.cbEatCards, 1)} : Tiles(2, meld.cbCenterCard));
    card2d[seat]->specialCards.push_back(std::move(meld));
  }
  card2d[seat]->showHandCards();
}

// Three cases. A tile of his own that matches a pong of his turns that pong into a kong and takes
// one tile. Otherwise his own kong takes four and stays concealed, and one on another's discard
// takes three and the discard.
void MJGameView::makeKong(int seat, WeaveItem kong) {
  say("Gang");
  const TileValue tile = kong.cbCenterCard;
  const bool ownTile = kong.wProvideUser == kong.wOperateUser;
  Melds& melds = card2d[seat]->specialCards;
  // Chows are passed over, because a chow can have the same centre tile.
  const auto pong = std::ranges::find_if(
      melds, [tile](const WeaveItem& meld) { return meld.cbWeaveKind != kChow && meld.cbCenterCard == tile; });
  if (ownTile && pong != melds.end()) {
    effects.playAnimation(seat, Effect::Wind);
    takeFromHand(seat, {tile});
    *pong = std::move(kong);
    return;
  }
  effects.playAnimation(seat, Effect::Rain);
  if (!ownTile) removeLastOutCard(kong);
  takeFromHand(seat, Tiles(ownTile ? 4 : 3, tile));
  kong.cbPublicCard = !ownTile;
  melds.push_back(std::move(kong));
}

void MJGameView::oprateHuInfo(int seat, const HuResult& win) {
  if (!isSeat(seat)) return;
  if (seat == kBottom) {
    canOperateCard = false;
    if (scene.atPickup() && scene.kind == GameKindID::MJ) after(0, [this] { scene.RePickBtn->setVisible(true); });
  }
  scene.bShowHuTip = true;
  bar.hide();
  Card2d& area = *card2d[seat];
  area.huCard.emplace_back(win.cbChiHuCard);

  if (win.wChiHuUser == win.wProviderUser) {
    say(fmt::format("Zimo_{}", stage().random().between(1, kSelfDrawVoices)));
    takeFromHand(seat, {win.cbChiHuCard});
    effects.playAnimation(seat, Effect::SelfDrawn);
  } else {
    say(fmt::format("Hu_{}", stage().random().between(1, kWinVoices)));
    takeWinningTile(win);
    const Effect effect = effectOfWinOnDiscard(win);
    if (effect == Effect::LaterWin && win.bIsMoreHu) area.diaphaneity.insert(win.cbChiHuCard);
    effects.playAnimation(seat, effect);
  }
  area.showHandCards();
}

// A tile that is not the provider's last discard has been robbed from his kong.
void MJGameView::takeWinningTile(const HuResult& win) {
  const int seat = scene.SwitchViewChairID(win.wProviderUser);
  if (!isSeat(seat)) return;
  Card2d& provider = *card2d[seat];
  // An earlier winner has taken a shared tile already; an equal discard before it is another tile.
  const bool shared = std::exchange(wonTile_, std::pair(seat, win.cbChiHuCard)) == std::pair(seat, win.cbChiHuCard);
  // If two players win on tile 5 of seat 0, the first finds wonTile_ empty and takes the discard
  // away; the second finds the same pair and stops here. Past this line the discard was not there,
  // so the tile came out of a kong.
  if (shared || provider.removeLastOutCard(win.cbChiHuCard)) return;
  const auto kong = std::ranges::find_if(provider.specialCards, [&](const WeaveItem& meld) {
    return meld.cbWeaveKind == kKong && meld.cbCenterCard == win.cbChiHuCard;
  });
  if (kong != provider.specialCards.end()) kong->cbWeaveKind = kPong;
  provider.showHandCards();
  provider.removeBigCard();
}

Effect MJGameView::effectOfWinOnDiscard(const HuResult& win) const {
  if (scene.isJiangxi()) return Effect::Win;
  // Tested before the transfer, so that a later winner on the same discard gets LaterWin even
  // after a kong.
  if (win.cbWinOrder > 1) return Effect::LaterWin;
  // wHuType is a set of bits: 6 contains the 2 and can be a transfer, 5 does not.
  const bool transfer =
      scene.kind == GameKindID::MJ && scene.hasRule(rule::kCallTransfer) && (win.wHuType & kDiscardAfterKong) != 0;
  return transfer ? Effect::CallTransfer : Effect::Win;
}

void MJGameView::say(const std::string& call) const {
  // Sichuan mahjong has neither chows nor honours, and so no voice of its own for them.
  const bool mandarin = scene.isJiangxi() || call == "Chi" || call.starts_with(fmt::format("{}_", kHonours));
  AudioUtils->playVoice(fmt::format("game/mj/sound/{}B{}.mp3", mandarin ? "pt_" : "", call));
}

void MJGameView::showTrustee(bool shown) {
  tuoguanNode_->setVisible(shown);
  if (shown) bar.hide();
}

void MJGameView::runStartAnimation(std::function<void()> done) {
  if (scene.isReplay) return done();
  auto* opening = node->child<Armature>("ArmatureStart");
  opening->onComplete([opening, done = std::move(done)](const std::string&) {
    opening->setVisible(false);
    done();
  });
  opening->setVisible(true);
  opening->play("Animation1", false);
  if (scene.waitLayer) scene.waitLayer->setVisible(false);
}

void MJGameView::stopStartAnimation() {
  // runStartAnimation does not raise this flag itself, so whoever starts the animation has to set
  // it, or this does nothing.
  if (!std::exchange(playstartAction, false)) return;
  auto* opening = node->child<Armature>("ArmatureStart");
  opening->stop();
  opening->setVisible(false);
  bPlayJingAction = JingAction::Idle;
}

void MJGameView::playFeeAction(std::int64_t fee, int cap) {
  Node* tips = node->child("Panel_Tips");
  tips->child<Label>("Panel_XiaoHao/Text_XiaoHao")->setText(fmt::format("本场门票消耗{}豆", fee));
  tips->child("Panel_XiaoHao")->setY(cap > 0 ? 128 : 100);
  tips->child("Panel_FengDing")->setVisible(cap > 0);
  tips->child<Label>("Panel_FengDing/Text_FengDing")->setText(fmt::format("豆子封顶{}倍", cap));
  // A fade from an earlier call may still be running or have left the panel transparent.
  tips->stopAllActions();
  tips->setOpacity(255);
  tips->setVisible(true);
  tips->runAction(act::sequence({act::delay(2), act::fadeOut(2), act::hide()}));
}

void MJGameView::updateWarfareGetExp(std::int64_t gained) {
  Node* tip = node->findChild("Node_exp");
  if (!tip || !scene.atMatch()) return;
  tip->child<Label>("Text_exp")->setText(fmt::format("战令经验 + {}", gained));
  tip->setVisible(true);
  // A later gain shows for its own five seconds.
  tip->stopAllActions();
  tip->runAction(act::sequence({act::delay(5), act::hide()}));
}

void MJGameView::refreshResource() {
  // Only at a gold table is the player's gold also his score there.
  if (!scene.atPickup()) return;
  if (const TableUser me = AllGameManager->GetMeUserItem()) me->lUserTmpScore = GlobalUserItem->lGold;
  scene.player[kBottom]->setScore(GlobalUserItem->lGold);
}

}  // namespace parlour::mj
