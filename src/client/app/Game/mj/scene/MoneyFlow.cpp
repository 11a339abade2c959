#include "client/app/Game/mj/scene/MoneyFlow.h"

#include "client/app/Common/msg.h"
#include "client/app/Game/mj/scene/MahjongScene.h"
#include "client/config.h"
#include "client/net/MessageTable.h"
#include "client/routes/Activities.h"
#include "client/routes/Common.h"
#include "client/routes/Shop.h"
#include "proto/GameServerProtobuf.pb.h"

namespace parlour::mj {
namespace {

constexpr Command kAskForRelief{11, 260};
constexpr Command kTakeRelief{11, 261};
constexpr int kHighestLevelWithRelief = 1;

void openRecharge() { openUI(routes::RechargeView); }

}  // namespace

bool MoneyFlow::route(const std::string& name, const NetMessage& message) {
  static const MessageTable<MoneyFlow> kRoutes{&MoneyFlow::onReliefOffer, &MoneyFlow::onReliefPaid,
                                               &MoneyFlow::onGoldChange, &MoneyFlow::onSeasonExperience,
                                               &MoneyFlow::onWheelCounter};
  return kRoutes.route(*this, name, message);
}

void MoneyFlow::onOutOfGold(int chair, std::int64_t secondsToDecide) {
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
  if (relief.cbcantaketimes() == 0 || (room && room->wServerLevel > kHighestLevelWithRelief)) return askToRecharge();
  const auto popup = openUI(routes::BankruptcyView);
  if (!popup) return;
  const int ordinal = saturatedCast<int>(1.0 + relief.cbtaketimes() - relief.cbcantaketimes());
  popup->setData(relief.lscoreamount(), ordinal, relief.cbtaketimes());
  popup->setOnYes([] { AllGameManager->send(kTakeRelief); });
}

void MoneyFlow::askToRecharge() const {
  if (!scene_.bPurse) {
    askYesNo("金豆不足！\n请前往充值。", openRecharge);
    return;
  }
  askYesNo(
      "金豆不足！\n请前往充值。\n(确认前往充值,取消马上认输)",
      [command = scene_.traits.goToRecharge] {
        AllGameManager->send(command);
        openRecharge();
      },
      [command = scene_.traits.concede] { AllGameManager->send(command); });
}

void MoneyFlow::onReliefPaid(const pb::SUBGRPLAYERBERESULT_11_264& payment) {
  showFlyTips(payment.sznotifycontent());
  MJPlayerNode& me = *scene_.player[kBottom];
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
