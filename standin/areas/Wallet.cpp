/*
 * Sends players their currencies and props and holds the table that describes the props. `pay` is
 * the way in for other areas: it changes the account first and then pushes just the kinds of
 * things that the reward contains. Balances take the game link when there is one and the login
 * link otherwise, while the backpack always takes the login link. Nothing is cached, so each
 * message shows the account as it is at that moment.
 */
#include "standin/areas/Wallet.h"

#include <algorithm>

#include "proto/GameServerProtobuf.pb.h"
#include "proto/Login.pb.h"

namespace parlour::standin {
namespace {

enum PropType { kCountable = 1, kTimed = 2, kChest = 4 };
constexpr int kAnyGame = 1;
constexpr int kMaxOverlap = 999;

struct Prop {
  int id;
  const char* name;
  const char* description;
  int gameKind;
  PropType type;
  // Stays 0 for props that are not timed, which makes their remaining time 0 in the backpack as
  // well.
  std::uint32_t seconds = 0;  // of each timed one
};

// `pushBackpack` finds props here by id, so the ids must stay unique. They also serve as the sort
// order that the client is given.
constexpr Prop kProps[] = {
    {1, "记牌器体验卡", "斗地主中可免费体验一局记牌器。", 200, kCountable},
    {2, "记牌器", "斗地主中显示尚未打出的牌，每局消耗一个。", 200, kCountable},
    {3, "记牌器日卡", "有效期内，斗地主每局都可使用记牌器。", 200, kTimed, 24 * 60 * 60},
    {4, "超级加倍卡", "斗地主加倍时使用，本局倍数翻四倍。", 200, kCountable},
    {5, "冰冻", "冻住屏幕上所有的鱼，让它们暂时无法游动。", 603, kCountable},
    {6, "召唤", "召唤一条高倍率的鱼游入渔场。", 603, kCountable},
    {7, "锁定", "炮弹自动追踪目标，不会被其他鱼挡住。", 603, kCountable},
    {8, "狂暴", "一段时间内炮台双管齐发，威力倍增。", 603, kCountable},
    {9, "记牌器分钟卡", "一分钟内可使用记牌器。", 200, kTimed, 60},
    {10, "青铜宝箱", "打开后可获得少量金豆。", kAnyGame, kChest},
    {11, "白银宝箱", "打开后可获得金豆和参赛券。", kAnyGame, kChest},
    {12, "黄金宝箱", "打开后可获得大量金豆和福卡。", kAnyGame, kChest},
    {13, "翡翠宝箱", "打开后可获得金豆、福卡和房卡。", kAnyGame, kChest},
    {14, "至尊宝箱", "打开后可获得丰厚的金豆和话费碎片。", kAnyGame, kChest},
    {15, "雀神宝箱", "麻将比赛的奖品，打开后可获得福卡和参赛券。", 201, kChest},
};

// One body for both links, whose message types differ but share these setters. A field added here
// must exist in both.
template <class Balances>
Balances balancesOf(const Account& account) {
  Balances balances;
  balances.set_dwuserid(account.id);
  balances.set_dhuafei(static_cast<double>(account.callTickets));
  balances.set_lzodou(account.zoBeans);
  balances.set_lmatchcard(account.matchTickets);
  balances.set_lroomcard(account.roomCards);
  balances.set_ldiamonds(account.diamonds);
  balances.set_lgold(account.gold);
  return balances;
}

}  // namespace

Wallet::Wallet(Standin& owner) : Area(owner) {
  login.on<pb::DBRGPUpdateReasureReq_3_255>(
      [](Peer& peer, const auto&) { peer.send(balancesOf<pb::DBRGPUpdateReasureResp_3_255>(peer.account())); });
  login.on<pb::SUBGPPACKPROPLOADReq_3_270>([this](Peer& peer, const auto&) { pushBackpack(peer.account()); });
}

void Wallet::pushBalances(const Account& account) {
  // The message type has to match the link, so the choice of link comes before the message is
  // built.
  if (Peer* peer = game.peerOf(account)) return peer->send(balancesOf<pb::SUBGRUPDATEUSERTREASURE_10_18>(account));
  login.send(account, balancesOf<pb::DBRGPUpdateReasureResp_3_255>(account));
}

// Sends the whole backpack each time, not the change, so a prop that has been used up is simply
// absent.
void Wallet::pushBackpack(const Account& account) {
  pb::SUBGPPACKPROPLOADResp_3_270 backpack;
  for (const auto& [id, count] : account.props) {
    // An account may hold an id that the table lacks. The search then ends at `std::end`, which
    // must not be dereferenced, and the entry goes out with a time of 0.
    const Prop* prop = std::ranges::find(kProps, id, &Prop::id);
    pb::PackProp& entry = *backpack.add_tagpackprop();
    entry.set_wpropid(id);
    entry.set_wpropcount(count);
    entry.set_wactivate(1);
    // Several of one timed prop add up: two of prop 3 give 2 * 86400 = 172800 seconds.
    entry.set_dwremaintime(prop == std::end(kProps) ? 0 : prop->seconds * static_cast<std::uint32_t>(count));
    entry.set_wmaxoverlap(kMaxOverlap);
  }
  backpack.set_wcount(backpack.tagpackprop_size());
  login.send(account, backpack);
}

// Granting comes first because the pushes read the account. An empty reward changes nothing and
// sends nothing.
void Wallet::pay(Account& account, const Reward& reward) {
  account.grant(reward);
  if (!reward.currencies.empty()) pushBalances(account);
  if (!reward.props.empty()) pushBackpack(account);
}

void Wallet::sendPropList(Peer& peer) {
  pb::SUBGPBACKPROPLISTResp_3_180 list;
  for (const Prop& prop : kProps) {
    pb::PackPropParameter& entry = *list.add_tagpackpropparameter();
    entry.set_wpropid(prop.id);
    entry.set_szname(prop.name);
    entry.set_szpropdesc(prop.description);
    entry.set_wgamekind(prop.gameKind);
    entry.set_wproptype(prop.type);
    entry.set_woverlapcount(kMaxOverlap);
    // The time of a single one, unlike the backpack's `dwremaintime`, which covers all that are
    // held.
    entry.set_dwcontinuedtime(prop.seconds);
    entry.set_wpacksortid(prop.id);
  }
  list.set_wcount(list.tagpackpropparameter_size());
  peer.send(list);
}

STANDIN_AREA(Wallet);

}  // namespace parlour::standin
