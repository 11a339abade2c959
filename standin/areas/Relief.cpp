/*
 * Offers and pays the relief over two connections, the lobby's and the table's, which differ in
 * their message types but share sendOffer and take. Both draw on the same count of reliefs left in
 * the account.
 */
#include "standin/areas/Relief.h"

#include "proto/GameServerProtobuf.pb.h"
#include "proto/Login.pb.h"
#include "standin/areas/Offers.h"
#include "standin/areas/Wallet.h"

namespace parlour::standin {
namespace {

template <class Offer>
void sendOffer(Peer& peer) {
  Offer offer;
  offer.set_lscorecondition(Relief::kThreshold);
  offer.set_lscoreamount(Relief::kAmount);
  offer.set_cbtaketimes(Relief::kPerDay);
  offer.set_dwuserid(peer.account().id);
  offer.set_cbcantaketimes(peer.account().reliefsLeft);
  peer.send(offer);
}

struct Outcome {
  std::int64_t gold;
  std::string text;
};

Outcome take(Account& account) {
  if (account.reliefsLeft <= 0) return {0, "今日的救济金已经领完"};
  // With no reliefs left the line above has answered, so this refusal means that the gold is 1000
  // or more. A player with 999 goes on to 3999.
  if (!Relief::isDue(account)) return {0, "您的金豆还够用，暂时不能领取救济金"};
  --account.reliefsLeft;
  account.gold += Relief::kAmount;
  return {Relief::kAmount, "成功领取救济金" + std::to_string(Relief::kAmount) + "金豆"};
}

}  // namespace

Relief::Relief(Standin& owner) : Area(owner) {
  login.on({3, 260}, sendOffer<pb::BaseEnsureParamter_3_262>);
  login.on({3, 261}, [](Peer& peer) {
    pb::SUBGPPLAYERBERESULT_3_264 result;
    result.set_sznotifycontent(take(peer.account()).text);
    peer.send(result);
  });

  game.on({11, 260}, sendOffer<pb::SUBGRBASEENSUREPARAMETER_11_262>);
  game.on({11, 261}, [this](Peer& peer) {
    const Outcome outcome = take(peer.account());
    pb::SUBGRPLAYERBERESULT_11_264 result;
    result.set_sznotifycontent(outcome.text);
    result.set_lgamescore(outcome.gold);
    peer.send(result);
    standin.area<Wallet>().pushBalances(peer.account());
    // A refusal also finds the count at 0 once the day's reliefs are used up; the gold tells it
    // from the taking of the last one.
    if (outcome.gold > 0 && peer.account().reliefsLeft == 0) standin.area<Offers>().offerReturnGift(peer.account());
  });
}

STANDIN_AREA(Relief);

}  // namespace parlour::standin
