/*
 * Carries a hand from the deal through calling, doubling and play to its settlement and results.
 * The handlers turn chairs into seats, pass the news to gameView and open the player's buttons
 * when the turn is his. Steps that must wait run under tags, so that a later message can cancel
 * them. Between messages, dispatchCards keeps the first caller until the deal is released,
 * openCardData remembers who has opened a hand, and GameEndData holds the settlement until it is
 * shown.
 */
#include "client/app/Game/land/DDZGameScene.h"
#include "client/net/AllGameManager.h"
#include "client/routes/Common.h"
#include "client/routes/Doudizhu.h"

namespace parlour::land {
namespace {

// The tags of the scene's delayed steps.
enum { kFirstCall = 1, kDoublingButtons, kClearWords, kResult };

constexpr double kSecondsToFirstCall = 22.5 * PokerCfg::duration;
constexpr double kSecondsToDoubling = 3;
constexpr double kSecondsToResult = 3;
constexpr int kFirstOpenOffer = 4;

}  // namespace

// The kResult tag is left out on purpose of the list: clearing the table does not cancel results
// that are due, and gameStart stops them itself.
void DDZGameScene::stopHandTimers() {
  for (const int tag : {kFirstCall, kDoublingButtons, kClearWords}) stopActionByTag(tag);
}

void DDZGameScene::gameStart(const pb::CMDSGameStart_200_100& start) {
  // Users are entered first, because getUserItems below looks them up in the manager.
  for (const auto& user : start.cbuserinfo()) AllGameManager->onSocketUserEnter(user);
  clearTable();
  // Results still waiting from the last hand would otherwise open over this one.
  stopActionByTag(kResult);
  if (AllGameManager->bPickup) closeUI(routes::TipsView);
  closeUI(routes::MatchEliminateEndView);
  closeUI(routes::DDZGameEndView);
  closeUI(kWaitLayer);
  backBtn->setVisible(false);
  waitOther->setVisible(false);

  openCardData.reset();
  setStatus(kCalling);
  gameView.operators.mingType = msg::MingType::DuringDeal;
  gameView.operators.showMingStartNode(false);
  gameView.trustee(kOwnSeat, false);
  gameView.banker.showBankerCards({});
  gameView.banker.refreshScore(gameConfig.isHappy() ? 1 : 0);
  // The multiple returns to 1 only after a finished hand. Otherwise the bar keeps what it already
  // shows.
  if (std::exchange(multipleIsSpent_, false)) gameView.banker.refreshMultiple(1);
  if (start.lservicescore() > 0) showFlyTips(fmt::format("本局征收服务费:{}", start.lservicescore()));

  for (int chair = 0; chair < GAME_PLAYER; ++chair) {
    if (!getUserItems()[chair]) continue;
    const Seat seat = seatOf(chair);
    // At a live table only the own cards are drawn, and other seats get just a count. A replay
    // draws the hand of each seated player.
    if (seat == kOwnSeat || isReplay()) gameView.initHandCard(seat, getCardDataBy(chair, start.cbcarddata()), true);
    gameView.area(seat).setHandCardCount(CARD_COUNT_NORMAL);
  }
  dispatchCards = start.wcurrentuser();
  // Without the open-cards rule there is no offer to wait for. With it, the caller is held back
  // until onOpenOffer releases the deal.
  if (!gameConfig.has(kOpenCards)) releaseDeal();
}

void DDZGameScene::releaseDeal() {
  // Taking the value out makes a second call do nothing, so neither the clock nor the buttons
  // start twice.
  const auto firstCaller = std::exchange(dispatchCards, {});
  if (!firstCaller) return;
  gameView.showOtherPlayerClock(seatOf(*firstCaller), gameConfig.cbTimeCallScore);
  if (isReplay() || *firstCaller != myChairID()) return;
  after(
      kSecondsToFirstCall, [this] { gameView.operators.showCallNode(0, true); }, kFirstCall);
}

void DDZGameScene::onCallScore(const pb::CMDSCallScore_200_101& call) {
  const int bid = call.cbusercallscore();
  if (call.wcurrentuser() == myChairID()) gameView.operators.showCallNode(call.cbcurrentscore());
  // If both fields name the viewer, hiding comes last and wins.
  if (call.wcallscoreuser() == myChairID()) gameView.operators.hideCallNode();
  gameView.callScore(seatOf(call.wcallscoreuser()), seatOf(call.wcurrentuser()), bid, call.cbcurrentscore());
  // A pass leaves the score at the last bid.
  if (bid >= 1 && bid <= 3) gameView.banker.refreshScore(bid);
}

void DDZGameScene::onQiang(const pb::SUBSQIANG_200_109& call) {
  gameView.callString(seatOf(call.wcurplayer()), seatOf(call.wnextplayer()), call.cbcuraction());
  showOwnMultiple(call.dwusermutilple());
  if (call.wnextplayer() != myChairID()) return gameView.operators.hideCallNode();
  // After kNoCall the next player is still asked for a first call, so the flag is the same as at
  // the start of calling.
  gameView.operators.showCallNode(0, call.cbcuraction() == kNoCall);
}

void DDZGameScene::onBankerInfo(const pb::CMDSBankerInfo_200_102& info) {
  const Seat landlord = seatOf(info.wbankeruser());
  const Cards bottom = cardsIn(info.cbbankercard(), 0, 3);
  gameView.banker.showBankerCards(bottom);
  gameView.banker.refreshScore(info.cbbankerscore());
  showOwnMultiple(info.dwusermutilple());
  gameView.hideAllPokerInfo();
  gameView.addCards(landlord, bottom);
  // With doubling, nobody leads yet: the choice appears after three seconds, and onJiaBei opens
  // the first lead once all have chosen. Without it the landlord leads at once.
  if (gameConfig.isHappy() && gameConfig.has(kDoublingRule)) {
    after(
        kSecondsToDoubling, [this] { gameView.operators.showJiaNode(true); }, kDoublingButtons);
  } else {
    showOperateNode(landlord, true);
  }
  if (PlayerNode* seat = playerAt(info.wbankeruser())) seat->setDiZhuStatus(true);
}

void DDZGameScene::onJiaBei(const pb::SUBSJIABEI_200_110& choice) {
  if (const Seat seat = seatOf(choice.wcurplayer())) gameView.area(seat).showJiaString(choice.wcuraction());
  showOwnMultiple(choice.dwusermutilple());
  if (!choice.bisallplayeraction()) return;
  // All may have chosen before the three seconds are over, and the pending step would then bring
  // the buttons back.
  stopActionByTag(kDoublingButtons);
  gameView.operators.showJiaNode(false);
  for (const Seat seat : kSeats) {
    // Only the landlord's seat is passed on, since he leads. For another viewer this hides the
    // play buttons.
    if (player[seat - 1].isDiZhu()) showOperateNode(seat, true);
  }
  // The last choice stays readable for a second before the words are cleared.
  after(
      1, [this] { gameView.hideAllPokerInfo(); }, kClearWords);
}

void DDZGameScene::showOperateNode(Seat seat, bool firstLead) {
  if (seat != kOwnSeat) return gameView.operators.hideOperateNode();
  gameView.promptPlayer(firstLead ? gameConfig.cbTimeHeadOutCard : gameConfig.cbTimeCallScore,
                        firstLead && gameConfig.has(kOpenCards) && !openCardData);
}

void DDZGameScene::showOwnMultiple(const google::protobuf::RepeatedField<std::uint32_t>& multiples) {
  // A viewer without a valid chair, or a list too short for it, leaves the bar unchanged.
  if (const auto* own = elementAt(multiples, myChairID())) gameView.banker.refreshMultiple(*own);
}

void DDZGameScene::onOutCard(const pb::CMDSOutCard_200_103& play) {
  const Seat seat = seatOf(play.woutcarduser());
  if (seat == kNoSeat) return;
  const Cards cards = cardsIn(play.cbcarddata(), 0, play.cbcardcount());
  ddzaudio::playCardOut();
  showOwnMultiple(play.dwusermutilple());
  // The player's own cards are not passed to the card counter here.
  if (seat != kOwnSeat) gameView.cardplayer.calcOutCard(cards);
  gameView.outCard(seat, cards, seatOf(play.wcurrentuser()));
  player[seat - 1].playOutCard();
  // The prompt has to follow outCard, which stores the play that the player must now answer.
  showOperateNode(seatOf(play.wcurrentuser()));
}

void DDZGameScene::onPassCard(const pb::CMDSPassCard_200_104& pass) {
  if (seatOf(pass.wpasscarduser()) == kNoSeat) return;
  ddzaudio::playPassCard();
  // The prompt may come before the pass is counted, since it reads _outIdx and _outCard, which
  // passNextPlayer does not change.
  showOperateNode(seatOf(pass.wcurrentuser()));
  gameView.passNextPlayer(seatOf(pass.wpasscarduser()), seatOf(pass.wcurrentuser()));
}

void DDZGameScene::onOpenCard(const pb::SUBSOPENCARD_200_113& opened) {
  showOwnMultiple(opened.dwusermutilple());
  if (seatOf(opened.wchairid()) == kNoSeat) return;
  // From here on no further opening is offered in this hand. The cards shown below also make later
  // plays come off a visible hand instead of a mere count.
  openCardData = {opened.wchairid(), opened.wcurrentuser()};
  gameView.initHandCard(seatOf(opened.wchairid()), cardsIn(opened.cbcarddata()));
}

void DDZGameScene::onOpenOffer(const pb::SUBSOPENSENDMULTIPLE_200_114& offer) {
  Operators& operators = gameView.operators;
  // A multiple above 1 is an offer to open at that value. Lower values end the offers and hand
  // over to calling.
  if (offer.wmultiple() > 1) {
    if (!gameConfig.has(kOpenCards) || openCardData) return operators.showMingNode(false);
    if (offer.wmultiple() == kFirstOpenOffer) releaseDeal();
    return operators.offerOpenCards(offer.wmultiple());
  }
  operators.withdrawOpenCards();
  if (openCardData && offer.wmultiple() == 0) {
    // An opener who is also the current user goes on to call, starting from the score shown in the
    // bar.
    const bool openerCallsFirst = openCardData->wChairId == openCardData->wCurrentUser;
    if (openerCallsFirst && seatOf(openCardData->wChairId) == kOwnSeat)
      operators.showCallNode(gameView.banker.score(), true);
  } else if (offer.wcurrentuser() == myChairID()) {
    operators.showCallNode(0, true);
  }
}

void DDZGameScene::onRecordCard(const pb::SUBSRECORDCARD_200_112& record) {
  gameView.cardplayer.setData({record.cbrecordcard().begin(), record.cbrecordcard().end()});
}

void DDZGameScene::handleTrustee(int chair, bool on) {
  if (PlayerNode* seat = playerAt(chair)) seat->setTuoguan(on);
  // A chair outside the table gives kNoSeat, which the view ignores.
  gameView.trustee(seatOf(chair), on);
}

void DDZGameScene::onConclude(const pb::CMDSGameConclude_200_105& end) {
  setStatus(kHandOver);
  multipleIsSpent_ = true;
  stopHandTimers();
  handleTrustee(myChairID(), false);
  // This must follow handleTrustee, which at a live table shows the trustee button and the
  // operators again.
  gameView.endHand();

  int taken = 0;
  for (int chair = 0; chair < GAME_PLAYER; ++chair) {
    const int count = std::clamp(valueAt(end.cbcardcount(), chair), 0, CARD_COUNT_MAX);
    // The remaining hands lie back to back, not in blocks of fixed length. With counts 0, 5 and 3,
    // chair 1 starts at position 0 and chair 2 at 5; the exchange yields the start and moves it on
    // in one step.
    gameView.initHandCard(seatOf(chair), cardsIn(end.cbhandcarddata(), std::exchange(taken, taken + count), count));
    const std::int64_t score = valueAt(end.lgamescore(), chair);
    // A score of zero plays neither animation.
    if (score != 0) score > 0 ? playerAt(chair)->playHappy() : playerAt(chair)->playCry();
    playerAt(chair)->updateScore(score);
  }
  // The record is filled before the results are scheduled, because showResult reads it when it
  // runs.
  GameEndData = {{this, lifetime()}, share(end), getUserItems(), isReplay()};
  if (isReplay()) return;
  // An open popup of results keeps the record that it was opened with, so those of a hand before give way to these.
  closeUI(routes::DDZGameEndView);
  // The results come at once while a vote is open. The room's last hand, which the vote's dissolution also brings,
  // ends the vote; a hand that ends by itself leaves it beneath the results, still to be cast.
  const bool voting = static_cast<bool>(dismissView);
  if (voting && end.cbfinsh() == 1) closeUI(routes::DismissView);
  after(
      voting ? 0 : kSecondsToResult, [this] { showResult(); }, kResult);
}

bool DDZGameScene::showsResults() const {
  // The wait before the popup counts as well, so a reconnection in those seconds does not clear
  // the finished hand.
  return gameStatus == kHandOver && (hasAction(kResult) || UIManager->getUI(routes::DDZGameEndView.path));
}

void DDZGameScene::showResult() {
  if (gameConfig.has(kOpenCards)) showMingStartNode(true);
  // An elimination match shows its own ladder view in place of the usual popup, and the manager
  // keeps its handle.
  if (inEliminationMatch()) {
    const auto ladder = AllGameManager->EliminateEnd = openUI(routes::MatchEliminateEndView);
    if (ladder) ladder->setGameEndData(GameEndData.scene, GameEndData.record);
    return;
  }
  openUI(routes::DDZGameEndView, GameEndData);
  if (AllGameManager->bPickup) backBtn->setVisible(true);
}

}  // namespace parlour::land
