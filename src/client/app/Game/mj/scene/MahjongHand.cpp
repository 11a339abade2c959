// The half of `MahjongScene` that follows a hand from its deal or snapshot to its end.

#include <algorithm>

#include "client/app/Game/mj/scene/Decode.h"
#include "client/app/Game/mj/scene/MahjongScene.h"
#include "client/model/GlobalUserItem.h"
#include "client/routes/Rooms.h"
#include "engine/Log.h"

namespace parlour::mj {
namespace {

constexpr int kDealtTiles = 13;
constexpr double kSecondsBeforeSettlement = 1;
constexpr double kSecondsBeforeLadder = 5;

// The popups read the session's record, so it is not enough that the seat shows the alias.
void hideIdentity(TableUserItem& user) {
  if (user.dwUserID == GlobalUserItem->dwUserID) return;
  user.szNickName = MJPlayerNode::kMatchAlias;
  user.szThirdPartyUrl.clear();
}

}  // namespace

void MahjongScene::configure(const GameConfig& config) {
  gameConfig = config;
  PLAYER_COUNT_ = playersOf(config).value_or(PLAYER_COUNT_);
  // The users who came before the rules were seated as at a table of four.
  const std::vector<int> inPlay = seatsInPlay();
  for (const auto& seat : player) {
    if (std::ranges::count(inPlay, seat->lPos) > 0) continue;
    seat->setExist(false);
    seat->info.reset();
  }
}

void MahjongScene::showGameCount() {
  gameView->counters.setGameCount(gameConfig.wHadPlayCount, gameConfig.wPlayCountRule);
}

void MahjongScene::showCounters() {
  gameView->counters.setCardCount(leftCardCount_);
  if (atMatch()) gameView->counters.setCurRank();
  gameView->counters.choosePanel();
}

void MahjongScene::sceneFree(int handsPlayed, const Scores& totals) {
  const bool waiting = handsPlayed == 0;
  bStart = false;
  gameStatus = waiting ? phase::kWaiting : phase::kHandOver;
  gameStream.clear();
  waitLayer->setVisible(false);
  for (const auto& seat : player) seat->setExist(false);

  for (int chair = 0; chair < PLAYER_COUNT_; ++chair) {
    // The seat holds the chair's total as well as the user's record, also while the seat is hidden.
    playerAt(chair)->setScore(totals(chair));
    const TableUser user = userAt(chair);
    if (!user) continue;
    user->lUserTmpScore = totals(chair);
    if (!waiting) seatBetweenHands(chair, *user, totals(chair));
    // Between hands he is ready when he leaves the results of the last one, and not before.
    const bool mayReady = waiting || (!atMatch() && !resultOnShow_);
    if (chair == myChairID() && user->cbUserStatus != zq::US_READY && mayReady) sendReadyMsg();
  }
  if (waiting) {
    if (AllGameManager->roomInfo) roomInfo = AllGameManager->roomInfo;
    std::string rules;
    for (const std::string& rule : ruleLine()) rules += rule + " ";
    waitingRoom_->show(rules);
  }
  if (atMatch()) gameView->counters.setCurRank();
  showGameCount();
}

void MahjongScene::seatBetweenHands(int chair, TableUserItem& user, std::int64_t total) {
  if (atMatch()) hideIdentity(user);
  playerAt(chair)->setInfo(user, total);
}

// The deal may have come while the link was down, so what it would have closed can still be open. One whose animation
// still plays is in the snapshot already: the end of the animation must not count the hand again or start it anew.
void MahjongScene::beginRestore() {
  clearTable();
  gameView->stopStartAnimation();
  prepareDeal();
  closeUI(traits.settlement);
  bShowHuTip = true;
  gameStream.clear();
  waitLayer->setVisible(false);
  StartGameBtn->setVisible(false);
}

void MahjongScene::restoreChair(int chair, TableUserItem& user, const ChairState& state) {
  MJPlayerNode& seat = *playerAt(chair);
  if (atMatch()) {
    hideIdentity(user);
  } else {
    user.lUserTmpScore = user.lScore = state.score;
  }
  seat.setInfo(user, state.score);
  if (seat.lPos == kBottom) {
    gameView->initHandCard(seat.lPos, state.hand, state.melds);
  } else {
    gameView->initHandCardWithCount(seat.lPos, state.handSize, state.melds);
  }
  gameView->initOutCard(seat.lPos, state.discards);
  seat.setZhuangStatus(chair == wBankerUser);
  seat.setUserStatus(state.status);
  setTrustee(chair, state.trustee);
  if (seat.lPos == kBottom && state.status != SeatStatus::None) RePickBtn->setVisible(true);
}

// After a pong or a chow the hand has no tile just drawn, and is sorted whole.
void MahjongScene::openRestoredTurn(std::int64_t seconds, TileValue drawn) {
  Card2d& own = *gameView->card2d[kBottom];
  std::optional<HandSort> sort;
  if (!isReplay && isDrawnHand(own.handCards)) {
    sort = std::ranges::count(own.handCards, drawn) > 0 ? HandSort::KeepDrawnApart : HandSort::Whole;
    if (sort == HandSort::KeepDrawnApart) {
      removeLast(own.handCards, drawn);
      own.handCards.push_back(drawn);
    }
  }
  openTurn(seconds, sort);
  if (startData_.offer.cbActionMask > 0 && startData_.wCurrentUser == myChairID() && isDrawnHand(own.handCards)) {
    gameView->canOperateCard = true;
    own.showHandCards(sort);
  }
}

void MahjongScene::restoreMarks(int discarder, TileValue discard) {
  pointAtDiscard(discarder, discard);
  if (const auto held = lateSeats_.find(discarder); held != lateSeats_.end()) held->second.pointedDiscard = discard;
  const Card2d& own = *gameView->card2d[kBottom];
  // A winner of the blood battle is out of the hand and waits for no tile; one of the blood flow plays on.
  const bool waits = own.huCard.empty() || isBloodFlow();
  if (!isReplay && gameStatus == phase::kPlay && waits && !own.handCards.empty() && !isDrawnHand(own.handCards)) {
    gameView->hints.recall();
  }
}

void MahjongScene::pointAtDiscard(int discarder, TileValue discard) {
  if (discarder >= 0 && discarder < PLAYER_COUNT_) {
    gameView->card2d[SwitchViewChairID(discarder)]->pointAtLastDiscard(discard);
  }
}

void MahjongScene::prepareDeal() {
  bStart = true;
  if (atPickup()) gameView->hidePickUpPanel();
  closeUI(routes::MatchEliminateEndView);
  AllGameManager->EliminateEnd.reset();
  waitOther->setVisible(false);
}

// The deal is laid before its animation, so that the moves which come meanwhile are shown on it as they come.
void MahjongScene::playOpening(std::function<void()> deal, std::function<void()> then) {
  gameView->playstartAction = true;
  clearTable();
  deal();
  gameView->runStartAnimation([this, then = std::move(then)] {
    gameView->playstartAction = false;
    for (const auto& held : std::exchange(gameView->callbackArr, {})) held();
    if (!atMatch() && !isReplay) gameConfig.wHadPlayCount = saturatedCast<int>(gameConfig.wHadPlayCount + 1.0);
    showGameCount();
    if (then) then();
  });
}

void MahjongScene::afterOpening(std::function<void()> action) {
  if (!gameView->playstartAction) return action();
  gameView->callbackArr.push_back(std::move(action));
}

void MahjongScene::dealHands(Turn first, int banker, const Hands& hands) {
  closeUI(traits.settlement);
  if (atPickup()) pickUp_->hideSeekButtons();
  waitLayer->setVisible(false);
  gameStream.clear();
  startData_ = std::move(first);
  bShowHuTip = true;
  for (int chair = 0; chair < PLAYER_COUNT_; ++chair) {
    MJPlayerNode& seat = *playerAt(chair);
    seat.setReadyStatus(false);
    seat.setZhuangStatus(chair == banker);
    if (isReplay || seat.lPos == kBottom) {
      gameView->initHandCard(seat.lPos, hands(chair));
    } else {
      gameView->initHandCardWithCount(seat.lPos, chair == banker ? kDealtTiles + 1 : kDealtTiles);
    }
  }
  showCounters();
}

void MahjongScene::openTurn(std::int64_t seconds, std::optional<HandSort> sort) {
  const bool ownTurn = startData_.wCurrentUser == myChairID();
  const bool mayDiscard = ownTurn && isDrawnHand(gameView->card2d[kBottom]->handCards);
  if (startData_.offer.cbActionMask > 0) {
    gameView->bar.showActionView(startData_.offer);
  } else if (mayDiscard) {
    gameView->canOperateCard = true;
    gameView->card2d[kBottom]->showHandCards(sort);
  }
  gameView->dial.setCurPlayer(SwitchViewChairID(startData_.wCurrentUser), seconds);
  if (ownTurn && !mayDiscard) {
    // His discard waits for the others' claims: the clock still points at him, but he has nothing to discard, just
    // as right after the discard itself.
    gameView->curPlayer = kNoSeat;
    gameView->canOperateCard = false;
  }
}

bool MahjongScene::isAtTable(int chair, std::string_view move) const {
  if (isSeat(SwitchViewChairID(chair))) return true;
  logWarning("{} of chair {}, which is not at the table, ignored", move, chair);
  return false;
}

bool MahjongScene::tilesPlayed() const {
  return std::ranges::any_of(kSeats, [this](int seat) {
    const Card2d& area = *gameView->card2d[seat];
    return !area.outCards.empty() || !area.specialCards.empty() || !area.huCard.empty();
  });
}

void MahjongScene::discard(int chair, TileValue tile) {
  if (!isAtTable(chair, "a discard")) return;
  gameView->curPlayer = kNoSeat;
  gameView->outCard(SwitchViewChairID(chair), tile);
  if (chair != myChairID()) return;
  gameView->canOperateCard = false;
  gameView->hints.closePanel();
}

void MahjongScene::drawTile(int chair, const Offer& drawn) {
  if (!isAtTable(chair, "a draw")) return;
  const int seat = SwitchViewChairID(chair);
  gameView->bar.hideBar();
  if (seat == kBottom) {
    gameView->canOperateCard = true;
    gameView->bar.hide();
    gameView->hints.showHuCards(std::nullopt);
    if (drawn.cbActionMask > 0) gameView->bar.showActionView(drawn);
  }
  gameView->getCard(seat, seat == kBottom || isReplay ? drawn.cbActionCard : kHiddenTile);
  if (leftCardCount_ > 0) --leftCardCount_;
  gameView->dial.setCurPlayer(seat, dwOperateTime);
  gameView->counters.setCardCount(leftCardCount_);
}

void MahjongScene::claim(const WeaveItem& meld) {
  const int seat = SwitchViewChairID(meld.wOperateUser);
  if (meld.cbWeaveKind > 0 && isAtTable(meld.wOperateUser, "a meld")) gameView->dial.setCurPlayer(seat, dwOperateTime);
  gameView->oprateCard(seat, meld);
}

void MahjongScene::offer(const Offer& operations) {
  if (!isReplay) gameView->bar.showActionView(operations);
}

void MahjongScene::onOwnTurnOffer(const pb::sUserAction_200_126& action) {
  const Offer operations = offerOf(action.cbactionmask(), action.cbactioncard(), action.gangcardresult());
  if (operations.cbActionMask == 0) return;
  // A hand that has ended meanwhile, as when it is dismissed at once, offers nothing.
  afterOpening([this, operations] {
    if (bStart) offer(operations);
  });
}

void MahjongScene::onActionWait(const pb::sActionWait_200_125& wait) {
  if (wait.biswait()) gameView->bar.hide();
}

void MahjongScene::onFlowRecord(const pb::sFLOWRECORD_200_109& row) { gameStream.push_back(flowOf(row)); }

void MahjongScene::showArrows(Tiles marked) {
  afterOpening([this, marked = std::move(marked)] {
    if (bStart) gameView->hints.showHuInfo(marked);
  });
}

void MahjongScene::setTrustee(int chair, bool trustee) {
  MJPlayerNode* seat = playerAt(chair);
  if (!seat) return;
  seat->isTuoGuan(trustee);
  if (seat->lPos == kBottom) gameView->showTrustee(trustee);
}

void MahjongScene::closeHand(HandEnd end, SharedMessage message) {
  gameView->hints.closePanel();
  gameView->dial.putOut();
  closeUI(traits.settlement);
  gameView->showTrustee(false);
  for (const auto& seat : player) seat->isTuoGuan(false);
  bStart = false;
  gameStatus = phase::kHandOver;
  resultOnShow_ = true;
  bFinish = end.bFinish;
  end.showBigEnd = vote_.isOpen();
  GameEndData = std::make_shared<HandEnd>(std::move(end));
  endMessage_ = std::move(message);
}

TableUser MahjongScene::showTotal(int chair, bool asGold) {
  MJPlayerNode& seat = *playerAt(chair);
  if (!seat.info) return GameSession::newUser();
  const TableUser copy = std::make_shared<TableUserItem>(*seat.info);
  const std::int64_t total = GameEndData->chairs.at(chair).lUserTmpScore;
  if (const TableUser user = AllGameManager->GetUserItem(copy->dwUserID); user && !isReplay) {
    user->lUserTmpScore = user->lScore = total;
    if (asGold) user->lGrade = total;
  }
  // Not the whole record again: its status is as old as the seating, and would bring back the ready mark.
  seat.setScore(total);
  return copy;
}

// To the settlement, or in an elimination match to the ladder. Unless the room is over, the tiles stay in view first.
void MahjongScene::leadOn(std::vector<TableUser> users) {
  HandResult hand = lastHand();
  hand.users = isReplay ? replay_->getReplayUserItems() : std::move(users);
  const auto settle = [this, hand] { openUI(traits.settlement, hand); };
  if (!hasHandsLeft() && !atPickup() && !atMatch()) return settle();

  AllGameManager->endTime = Link::getCurTimestamp();
  if (!matchPanels_->isElimination()) return after(kSecondsBeforeSettlement, settle);
  after(kSecondsBeforeLadder, [this, hand] { matchPanels_->showLadder(hand); });
}

}  // namespace parlour::mj
