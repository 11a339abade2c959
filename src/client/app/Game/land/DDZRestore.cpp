#include "client/app/Game/land/DDZGameScene.h"
#include "client/net/AllGameManager.h"

namespace parlour::land {
namespace {

LandConfig configOf(const pb::LandStatus& status) {
  LandConfig config{status.whadplaycount(), status.wtotalcount(), status.wsubgameid(), status.wplayrule(),
                    status.wmaxfanrule()};
  if (status.has_cbtimejiabei()) config.cbTimeJiaBei = status.cbtimejiabei();
  if (status.has_cbtimeoutcard()) config.cbTimeOutCard = status.cbtimeoutcard();
  if (status.has_cbtimecallscore()) config.cbTimeCallScore = status.cbtimecallscore();
  if (status.has_cbtimeheadoutcard()) config.cbTimeHeadOutCard = status.cbtimeheadoutcard();
  return config;
}

// The session keeps the record of an abandoned room when the player goes on to another kind of table.
bool roomAwaitsFirstHand() {
  const GameSession& session = *AllGameManager;
  return session.roomInfo && session.roomInfo->dwPlayCount == 0 && !session.bPickup && !session.bConnectMatch;
}

}  // namespace

void DDZGameScene::onSnapshot(const pb::SendGameScene_100_101& snapshot) {
  // It comes with the results of a pick-up table, which may still be showing.
  backBtn->setVisible(showsResults() && AllGameManager->bPickup);
  for (const auto& [form, restore] : {std::pair{&snapshot.statusfree(), &DDZGameScene::sceneFree},
                                      {&snapshot.statuscall(), &DDZGameScene::sceneCall},
                                      {&snapshot.statusplay(), &DDZGameScene::scenePlay},
                                      {&snapshot.statusqiang(), &DDZGameScene::sceneQiang},
                                      {&snapshot.statusjiabei(), &DDZGameScene::sceneJia}}) {
    if (form->empty()) continue;
    const pb::LandStatus& status = form->Get(0);
    gameConfig = configOf(status);
    gameView.banker.refreshMultiple(status.dwplayermutiple());
    multipleIsSpent_ = false;
    (this->*restore)(status);
    // As in play, the trustee's panel takes the place of the buttons that the turn has just brought up.
    if (restore != &DDZGameScene::sceneFree && valueAt(status.cbusertrustee(), myChairID())) {
      gameView.trustee(kOwnSeat, true);
    }
    return;
  }
}

void DDZGameScene::sceneFree(const pb::LandStatus& status) {
  userItems.clear();
  const bool waiting = roomAwaitsFirstHand();
  setStatus(waiting ? kNotStarted : kHandOver);
  waiting ? sceneWaiting() : closeUI(kWaitLayer);
  for (int chair = 0; chair < GAME_PLAYER; ++chair) {
    const TableUser user = getUserItems()[chair];
    seatUser(chair, user, valueAt(status.lcollectscore(), chair));
    const bool unready = user && chair == myChairID() && user->cbUserStatus != zq::US_READY;
    // He says that he wants the next hand as he leaves the results of the last, and not before.
    if (unready && !AllGameManager->bConnectMatch && !showsResults()) msg::sendReady();
  }
  userItems.clear();
}

void DDZGameScene::sceneWaiting() {
  roomInfo = AllGameManager->roomInfo;
  const auto waiting = openWaitLayer();
  if (!waiting) return;
  waiting->updateGameRule(gameConfig);
  for (int chair = 0; chair < GAME_PLAYER; ++chair) {
    playerAt(chair)->setDiZhuStatus(false);
    playerAt(chair)->setTuoguan(false);
    waiting->updatePlayer(chair, getUserItems()[chair]);
  }
}

// What all snapshots of a running hand share. Whatever the table showed before may be of an earlier turn or hand.
void DDZGameScene::restoreHand(const pb::LandStatus& status, Status phase) {
  const bool landlordKnown = phase == kPlaying || phase == kDoubling;
  clearTable();
  closeUI(kWaitLayer);
  showMingStartNode(false);
  setStatus(phase);
  gameView.banker.showBankerCards(landlordKnown ? cardsIn(status.cbbankercard(), 0, 3) : Cards());
  gameView.banker.refreshScore(phase == kCalling || phase == kPlaying ? status.cbbankerscore() : status.lcellscore());

  for (int chair = 0; chair < GAME_PLAYER; ++chair) {
    const TableUser user = getUserItems()[chair];
    if (!user) continue;
    const Seat seat = seatOf(chair);
    const bool landlord = landlordKnown && chair == status.wbankeruser();
    seatUser(chair, user, valueAt(status.lcollectscore(), chair));
    if (seat == kOwnSeat || isReplay()) gameView.initHandCard(seat, getCardDataBy(chair, status.cbhandcarddata()));
    const int dealt = landlord ? CARD_COUNT_MAX : CARD_COUNT_NORMAL;
    gameView.area(seat).setHandCardCount(
        phase == kPlaying ? std::min(valueAt(status.cbhandcardcount(), chair), CARD_COUNT_MAX) : dealt);
    playerAt(chair)->setDiZhuStatus(landlord);
    handleTrustee(chair, valueAt(status.cbusertrustee(), chair));
  }
  restoreOpenHands(status);
}

void DDZGameScene::restoreOpenHands(const pb::LandStatus& status) {
  for (int chair = 0; chair < GAME_PLAYER; ++chair) {
    if (valueAt(status.wopencardbeishu(), chair) <= 0) continue;
    gameView.initHandCard(seatOf(chair), getCardDataBy(chair, status.cbhandcarddata()));
  }
}

void DDZGameScene::sceneCall(const pb::LandStatus& status) {
  restoreHand(status, kCalling);
  if (status.wcurrentuser() == myChairID()) gameView.operators.showCallNode(status.cbbankerscore());
  gameView.showOtherPlayerClock(seatOf(status.wcurrentuser()), gameConfig.cbTimeCallScore);
}

void DDZGameScene::scenePlay(const pb::LandStatus& status) {
  restoreHand(status, kPlaying);
  const int winner = status.wturnwiner();
  const Cards table = cardsIn(status.cbturncarddata());
  gameView.showPlay(seatOf(winner), table);
  // The snapshot names only the play on the table and the chair to move: all between them have passed.
  if (!table.empty() && seatOf(winner) != kNoSeat && seatOf(status.wcurrentuser()) != kNoSeat) {
    for (int chair = (winner + 1) % GAME_PLAYER; chair != status.wcurrentuser() && chair != winner;
         chair = (chair + 1) % GAME_PLAYER) {
      gameView.showPassed(seatOf(chair));
    }
  }
  gameView.showOtherPlayerClock(seatOf(status.wcurrentuser()), gameConfig.cbTimeOutCard);
  showOperateNode(seatOf(status.wcurrentuser()));
}

void DDZGameScene::sceneQiang(const pb::LandStatus& status) {
  restoreHand(status, kGrabbing);
  if (status.wcurrentuser() == myChairID())
    gameView.operators.showCallNode(0, status.wjiaobanker() == zq::INVALID_CHAIR);
  for (int chair = 0; chair < GAME_PLAYER; ++chair) {
    gameView.area(seatOf(chair)).showCallString(valueAt(status.cbjiaodizhu(), chair, kNoBid));
    gameView.area(seatOf(chair)).showCallString(valueAt(status.cbqiangdizhu(), chair, kNoBid));
  }
  // As in play, the clock that moves to a seat takes away what it said before.
  gameView.showOtherPlayerClock(seatOf(status.wcurrentuser()), gameConfig.cbTimeCallScore);
}

void DDZGameScene::sceneJia(const pb::LandStatus& status) {
  restoreHand(status, kDoubling);
  for (int chair = 0; chair < GAME_PLAYER; ++chair) {
    const int choice = valueAt(status.cbplayerjiabeiaction(), chair);
    gameView.area(seatOf(chair)).showJiaString(choice);
    if (choice < 1 && seatOf(chair) == kOwnSeat) gameView.operators.showJiaNode(true);
  }
}

}  // namespace parlour::land
