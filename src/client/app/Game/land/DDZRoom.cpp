/*
 * Handles what the server tells a Dou Di Zhu table besides the play itself: chat, the vote to
 * dismiss the table, the end of a match, and the wait in which a player out of gold can top up.
 * Two pieces of state link the handlers. dismissView is the open vote, which a request or a sync
 * opens and the replies update or close. bPurse says that this player's own top-up wait is
 * running, and it decides what an offer or a payment of relief leads to.
 */
#include "client/app/Common/TableRelief.h"
#include "client/app/Game/land/DDZGameScene.h"
#include "client/app/Game/land/handler/PersonalTableTipHandler.h"
#include "client/net/AllGameManager.h"
#include "client/routes/Common.h"
#include "client/routes/Doudizhu.h"
#include "proto/GameServerProtobuf.pb.h"
#include "proto/PersonalTable.pb.h"
#include "proto/gameUserCmd.pb.h"
#include "proto/immediateMatch.pb.h"

namespace parlour::land {
namespace {

// The kind of chat arrives in wchatlength, and dwchatcolor then holds the number of the phrase or
// face.
enum ChatKind { kPhrase = 1, kFace };

// The two choices given to askToRechargeOrConcede while this player's own wait is running.
constexpr Command kConcede{200, 9};
constexpr Command kGoToRecharge{200, 10};

}  // namespace

// Keys run from 1 while the voice files count from 0, so phrase 11 is spoken by Chat_10. A phrase
// added here also needs a higher kChatPhrases in ddzaudio.cpp, or it shows without a voice.
const std::map<int, std::string>& DDZGameScene::chatMsg() {
  static const std::map<int, std::string> phrases = {
      {1, "大家好，很高兴见到各位"},
      {2, "和你合作真实太愉快了啊"},
      {3, "快点儿啊，都等得我花儿都谢啦"},
      {4, "你的牌打得也太好了"},
      {5, "不要吵了不要吵了，吵啥嘛吵，专心玩游戏吧"},
      {6, "又断线了，网络怎么这么差呀"},
      {7, "各位，不好意思啊，我得离开一会儿"},
      {8, "不要走，决战到天亮！"},
      {9, "你是MM，还是GG。"},
      {10, "交个朋友吧，能告诉你的联系方式吗"},
      {11, "再见了，我会想念大家的"},
  };
  return phrases;
}

void DDZGameScene::onChat(const pb::CMDGRSUserChat_3_201& chat) {
  // A phrase number that isn't in the table shows and plays nothing. Saturating keeps a huge
  // number from wrapping round to a valid key.
  const auto phrase = chatMsg().find(saturatedCast<int>(chat.dwchatcolor()));
  for (PlayerNode& seat : player) {
    if (!seat.info() || seat.info()->dwUserID != chat.dwsenduserid()) continue;
    if (chat.wchatlength() == kFace) seat.showBQ(chat.dwchatcolor());
    if (chat.wchatlength() != kPhrase || phrase == chatMsg().end()) continue;
    seat.showMsg(phrase->second);
    ddzaudio::playChatSound(phrase->first - 1);
  }
}

void DDZGameScene::onTableTip(const pb::CMDGRPersonalTableTip_210_9&) { PersonalTableTipHandler::excute(); }

void DDZGameScene::onDismissRequest(const pb::CMDGRCancelRequest_210_5& request) {
  dismissView = openUI(routes::DismissView, {request.dwuserid(), request.dwtableid(), request.dwchairid(),
                                             request.dwcurtime(), GAME_PLAYER});
}

// The session closes the vote's popup when the link comes back, and the server tells of a vote that still runs, so that
// the player can still answer it.
void DDZGameScene::onVoteSync(const pb::CancelTableSync_210_17& vote) {
  // With no replies listed there is no vote to show.
  const int voters = countWithin(vote.brequestreply(), GAME_PLAYER);
  if (voters == 0) return;
  if (!dismissView) {
    routes::DismissArgs request{
        .dwUserID = vote.dwreplyhostuserid(), .dwCurTime = vote.dwcurtime(), .playerCount = GAME_PLAYER};
    // The host's chair is found through the user ids at the table, and keeps its default if none
    // matches.
    for (int chair = 0; chair < GAME_PLAYER; ++chair) {
      if (userIdAtSeat(seatOf(chair)) == request.dwUserID) request.dwChairID = chair;
    }
    dismissView = openUI(routes::DismissView, request);
  }
  // The view must be open before the replies are filled in. It is tested again for each one
  // because opening may have given none.
  for (int chair = 0; chair < voters; ++chair) {
    if (dismissView && vote.brequestreply(chair)) dismissView->updateStatus(userIdAtSeat(seatOf(chair)), true);
  }
}

void DDZGameScene::onDismissReply(const pb::CMDGRRequestReply_210_6& reply) {
  if (!dismissView) return;
  // One refusal closes the vote, whatever the others answered, while an agreement only marks that
  // player.
  reply.cbagree() == 0 ? closeUI(routes::DismissView) : dismissView->updateStatus(reply.dwuserid(), true);
}

// The session keeps the type of the last match when the player goes on to another kind of table.
bool DDZGameScene::inEliminationMatch() {
  return AllGameManager->bConnectMatch && AllGameManager->iMatchType == MatchType::Elimination;
}

void DDZGameScene::handleMatchEndReward(const pb::CMDGRMatchResult_10_9& result) {
  if (AllGameManager->bPickup) return;
  if (!inEliminationMatch()) {
    // Left open, it would stay beneath the reward, whose details button is to show it.
    closeUI(routes::DDZGameEndView);
    if (const auto reward = openUI(routes::MatchEndRewardLayer, GameEndData)) reward->setData(result);
    return;
  }
  if (!AllGameManager->EliminateEnd) AllGameManager->EliminateEnd = openUI(routes::MatchEliminateEndView);
  const auto showFinal = [ladder = AllGameManager->EliminateEnd] {
    if (ladder) ladder->updatePanel(routes::EliminatePanel::Final);
  };
  // bEliminate is read and emptied in one step, so a flag that was set delays only this one
  // result. The delayed call may find the view gone, which is why showFinal tests its handle.
  std::exchange(AllGameManager->bEliminate, {}).value_or(false) ? after(0, showFinal) : showFinal();
}

void DDZGameScene::onRechargeWait(const pb::SUBSRECHARGE_200_111& wait) {
  // The order of the && matters: the exchange runs only for this player's own chair, so another
  // player's wait leaves bPurse alone. Later messages of the same wait find it set, so relief is
  // asked for just once.
  if (wait.wchairid() == myChairID() && !std::exchange(bPurse, true)) AllGameManager->send(kAskForRelief);
  if (PlayerNode* seat = playerAt(wait.wchairid())) seat->showRecharging(wait.dwtimecount());
}

void DDZGameScene::onReliefOffer(const pb::SUBGRBASEENSUREPARAMETER_11_262& relief) {
  // Relief comes first while it can still be taken. Without it, a player whose hand is waiting
  // must recharge or concede, and otherwise a hint to buy gold is enough.
  if (relief.cbcantaketimes() != 0) return offerRelief(relief);
  if (bPurse) return askToRechargeOrConcede(kGoToRecharge, kConcede);
  showTips(kOutOfGoldText, openGoldRecharge);
}

void DDZGameScene::onReliefPaid(const pb::SUBGRPLAYERBERESULT_11_264& payment) {
  showFlyTips(payment.sznotifycontent());
  PlayerNode& own = player[kOwnSeat - 1];
  own.setScore(saturatedSum(own.score(), payment.lgamescore()));
  // While bPurse is set the player is still in a waiting hand, so he is sat down only without it.
  if (!bPurse) msg::sendSitDown();
}

void DDZGameScene::onDefeated(const pb::SUBSDEFEATED_200_112& outcome) {
  // Cleared before the seat is looked up, so that a chair without a seat can't leave the wait
  // open.
  bPurse = false;
  PlayerNode* seat = playerAt(outcome.wchairid());
  if (!seat) return;
  seat->showRecharging(0);
  seat->setScore(outcome.lcurscore());
  if (outcome.bisdefeated() && seatOf(outcome.wchairid()) == kOwnSeat) repickBtn->setVisible(true);
}

void DDZGameScene::onGoldChange(const pb::SUBSGOLDCHANGE_200_113& change) {
  if (PlayerNode* seat = playerAt(change.wchairid())) seat->updateScore(change.lchangescore());
}

}  // namespace parlour::land
