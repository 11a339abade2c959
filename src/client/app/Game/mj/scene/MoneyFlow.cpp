/*
 * Turns messages about gold, relief, season experience and the wheel into changes of the seats and
 * the view. The scene's bPurse joins the steps of a player who runs out of gold: onOutOfGold
 * raises it for his own chair, onDecided drops it, and the relief handlers read it in between to
 * tell a hand that waits for him from a seat he could not pay for.
 */
#include "client/app/Game/mj/scene/MoneyFlow.h"

#include "client/app/Common/TableRelief.h"
#include "client/app/Common/msg.h"
#include "client/app/Game/mj/scene/MahjongScene.h"
#include "client/config.h"
#include "client/routes/Common.h"
#include "proto/GameServerProtobuf.pb.h"

namespace parlour::mj {
namespace {

constexpr int kHighestLevelWithRelief = 1;

}  // namespace

// A change of gold may be any seat's; the rest speak of the player alone.
bool MoneyFlow::route(const std::string& name, const NetMessage& message, const BeforeRow& before) {
  static const SeatTable<MoneyFlow> kRoutes{
      {Seats::MayChange, {&MoneyFlow::onGoldChange}},
      {Seats::Kept,
       {&MoneyFlow::onReliefOffer, &MoneyFlow::onReliefPaid, &MoneyFlow::onSeasonExperience,
        &MoneyFlow::onWheelCounter}},
  };
  return kRoutes.route(*this, name, message, before);
}

void MoneyFlow::onOutOfGold(int chair, std::int64_t secondsToDecide) {
  // The exchange raises the flag and yields its old value, so a repeated message asks for relief
  // once until onDecided drops the flag. Another chair leaves it untouched.
  if (chair == scene_.myChairID() && !std::exchange(scene_.bPurse, true)) AllGameManager->send(kAskForRelief);
  if (MJPlayerNode* seat = scene_.playerAt(chair)) seat->setRechargeStatus(true);
  scene_.gameView->dial.setCurPlayer(kNoSeat, secondsToDecide);
}

void MoneyFlow::onDecided(int chair, std::int64_t balance, bool conceded) {
  scene_.gameView->dial.stopCountdown();
  scene_.bPurse = false;
  MJPlayerNode* seat = scene_.playerAt(chair);
  if (!seat) return;
  seat->setRechargeStatus(false);
  seat->setScore(balance);
  if (!conceded) return;
  seat->setUserStatus(SeatStatus::Conceded);
  if (seat->lPos == kBottom && scene_.kind == GameKindID::MJ) scene_.RePickBtn->setVisible(true);
}

void MoneyFlow::onReliefOffer(const pb::SUBGRBASEENSUREPARAMETER_11_262& relief) {
  const auto& room = AllGameManager->matchParam1;
  // Level 1 still gets relief, level 2 does not. Without room data the level bars nobody.
  const bool tooRich = room && room->wServerLevel > kHighestLevelWithRelief;
  if (relief.cbcantaketimes() != 0 && !tooRich) return offerRelief(relief);
  // In a waiting hand he must recharge or concede; otherwise a plain question about recharging is
  // enough.
  if (scene_.bPurse) return askToRechargeOrConcede(scene_.traits.goToRecharge, scene_.traits.concede);
  askYesNo(kOutOfGoldText, openGoldRecharge);
}

void MoneyFlow::onReliefPaid(const pb::SUBGRPLAYERBERESULT_11_264& payment) {
  showFlyTips(payment.sznotifycontent());
  MJPlayerNode& me = *scene_.player[kBottom];
  // The payment is added to the score on show, whereas onDecided replaces it with a whole balance.
  me.setScore(saturatedSum(me.score, payment.lgamescore()));
  // Outside a hand it was the seat itself that he could not afford.
  if (!scene_.bPurse) msg::sendSitDown();
}

void MoneyFlow::onGoldChange(const pb::SUBSGOLDCHANGE_200_113& change) {
  if (MJPlayerNode* seat = scene_.playerAt(change.wchairid())) seat->updateScore(change.lchangescore());
}

void MoneyFlow::onSeasonExperience(const pb::SUBGRWARORDERGETEXP_3_106& experience) {
  scene_.gameView->updateWarfareGetExp(experience.lcurgetexp());
}

void MoneyFlow::onWheelCounter(const pb::CMDGRActZPStatus_14_3& wheel) {
  if (GConfig->G_IOSAudit || !scene_.atPickup()) return;
  const WheelCounter counter{wheel.wtotalcount(), wheel.wnextcount()};
  scene_.gameView->wheel.updateZhuanPanNum(counter);
  scene_.showWheelInResult(counter);
}

}  // namespace parlour::mj
