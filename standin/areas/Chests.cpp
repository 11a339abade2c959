/*
 * Opens chests on request from the login server: it takes them from the account, multiplies the
 * contents of that kind by the number opened, grants the total and lists it in the reply.
 */
#include "proto/Login.pb.h"
#include "standin/areas/Wallet.h"

namespace parlour::standin {
namespace {

using enum Currency;

// Opens the treasure chests of the backpack. Each kind always holds the same.
class Chests : public Area {
 public:
  explicit Chests(Standin& owner) : Area(owner) {
    login.on<pb::SUBGPPACKPROPCHESTReq_3_181>([this](Peer& peer, const auto& request) {
      peer.send(open(peer.account(), request.wchestpropid(), request.wusercount()));
    });
  }

 private:
  pb::SUBGPPACKPROPCHESTResp_3_181 open(Account& account, int propId, int count) {
    pb::SUBGPPACKPROPCHESTResp_3_181 reply;
    const auto chest = contents_.find(propId);
    // useProp stands last, so an unknown kind or a count below 1 fails without touching the
    // backpack.
    reply.set_issuccess(chest != contents_.end() && count > 0 && account.useProp(propId, count));
    if (!reply.issuccess()) {
      reply.set_szerrmessage("宝箱数量不足");
      return reply;
    }
    // A copy, because the amounts are multiplied in place and contents_ serves every account.
    Reward reward = chest->second;
    for (auto& [currency, amount] : reward.currencies) {
      reply.add_wcurrencytype(static_cast<int>(currency));
      // Changes the reward and fills the reply at once, so both agree: three of chest 11 make 6000
      // gold, 6 match tickets and 3 of prop 2.
      reply.add_wcurrencynum(amount *= count);
    }
    for (auto& [prop, amount] : reward.props) {
      reply.add_wproptype(prop);
      reply.add_wpropnum(amount *= count);
    }
    account.grant(reward);
    standin.area<Wallet>().pushBalances(account);
    return reply;
  }

  const std::map<int, Reward> contents_ = {
      {10, {{{Gold, 800}}}},
      {11, {{{Gold, 2000}, {MatchTicket, 2}}, {{2, 1}}}},
      {12, {{{Gold, 6000}, {ZoBean, 20}}}},
      {13, {{{Gold, 10000}, {ZoBean, 40}, {RoomCard, 3}}}},
      {14, {{{Gold, 30000}, {CallTicket, 10}}}},
      {15, {{{ZoBean, 60}, {MatchTicket, 5}}}},
  };
};

STANDIN_AREA(Chests);

}  // namespace
}  // namespace parlour::standin
