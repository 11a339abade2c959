/*
 * Runs the season pass from a Standing kept in each account's state, with levels and prices read
 * from two JSON tables. Experience comes from counted hands, bought packs and the test button, and
 * passes through addExp, which climbs levels and pushes the new standing to the lobby. Permits are
 * opened with currency in unlock or with money through order, and they decide which track's
 * rewards claim pays out. At the top level the experience left over becomes the price in exchange.
 * Rankings are put together on request from the bots' standings and the player's.
 */
#include "standin/areas/Season.h"

#include <sstream>

#include "proto/GameServerProtobuf.pb.h"
#include "proto/Login.pb.h"
#include "standin/areas/Payments.h"
#include "standin/areas/Recharge.h"
#include "standin/areas/Wallet.h"
#include "standin/areas/rewards.h"
#include "standin/games/Tables.h"

namespace parlour::standin {
namespace {

// The order matters: a standing's permit holds the highest track opened, 0 for none, and tracks
// are compared with it. Opening the advanced track therefore opens the common one too.
enum Track { kCommon = 1, kAdvanced = 2 };
constexpr int kSeasonNumber = 3;
constexpr int kLevelsPerWord = 32;
constexpr int kExperiencePayType = 2;
constexpr int kExpPerHand = 20;
constexpr int kExpPerWin = 50;

struct Pack {
  // The bonus comes on top of exp, so pack 2 brings 600 + 30 = 630 for 6 yuan.
  int id, yuan, exp, bonus;
};

constexpr Pack kPacks[] = {{1, 1, 100, 0},     {2, 6, 600, 30},     {3, 12, 1200, 100},    {4, 30, 3000, 300},
                           {5, 68, 6800, 900}, {6, 98, 9800, 1500}, {7, 128, 12800, 2200}, {8, 198, 19800, 4000}};

// Either a currency or a prop.
struct Offer {
  // A 0 in currency or prop marks the kind that is not given; amount belongs to the other one, and
  // exp is the cost.
  int id, currency, prop, amount, exp;
};

// The exchange popup has the amounts and costs of these two in its layout.
constexpr Offer kOffers[] = {{1, 6, 0, 5000, 500}, {2, 0, 12, 1, 2000}};

// The stem of the setting names: Switch, Type and Price are appended to it, and Recharge is put in
// front for the price in money. Any track but the common one gives the advanced stem, so callers
// have to check the range themselves.
std::string permitName(int track) { return track == kCommon ? "CommonPermit" : "AdvancePermit"; }

// The pairs of two neighbouring comma-list columns.
std::map<int, int> amountsOf(const Json& row, int typeColumn) {
  std::istringstream types(row[std::to_string(typeColumn)].text());
  std::istringstream amounts(row[std::to_string(typeColumn + 1)].text());
  std::map<int, int> pairs;
  // The ignore calls skip the commas. Reading stops at the end of the shorter list, so empty
  // columns give no pairs, and a repeated type keeps its last amount. Types 1,6 with amounts 100,5
  // give 1 to 100 and 6 to 5.
  for (int type = 0, amount = 0; types >> type && amounts >> amount; types.ignore(), amounts.ignore())
    pairs[type] = amount;
  return pairs;
}

Reward rewardOf(const Json& row, int track) {
  // Each track has four columns in a row: currency types, their amounts, prop types, their
  // amounts. The common track starts at column 3, the advanced one at column 7.
  const int firstColumn = track == kCommon ? 3 : 7;
  Reward reward{.props = amountsOf(row, firstColumn + 2)};
  for (const auto& [currency, amount] : amountsOf(row, firstColumn)) reward.currencies[Currency{currency}] = amount;
  return reward;
}

std::vector<std::uint32_t> unclaimedBits(const Season::Standing& standing, int track, int topLevel) {
  // Levels count from 1 and are used as bit numbers unshifted, so bit 0 of the first word stays
  // clear. The extra word is needed when the top level is a multiple of 32: level 32 is bit 0 of
  // the second word.
  std::vector<std::uint32_t> words(topLevel / kLevelsPerWord + 1);
  for (int level = 1; level <= std::min(standing.level, topLevel); ++level) {
    // A set bit means reached and not yet claimed, whether or not the track has been opened. Level
    // 40 is bit 8 of the second word.
    if (!standing.claimed.contains({track, level})) words[level / kLevelsPerWord] |= 1U << (level % kLevelsPerWord);
  }
  return words;
}

void sendPacks(Peer& peer) {
  pb::SUBWarOrderRechargeCon_3_619 reply;
  for (const Pack& pack : kPacks) {
    pb::tagRechargeConfig& entry = *reply.add_rechargeconfig();
    entry.set_rechargeid(pack.id);
    entry.set_name(std::to_string(pack.exp) + "经验");
    entry.set_money(pack.yuan);
    entry.set_parvalue(pack.exp);
    entry.set_parvalueadd(pack.bonus);
    entry.set_sort(100 - pack.id);
  }
  peer.send(reply);
}

void sendOffers(Peer& peer, int topLevel) {
  pb::SUBWarOrderExchangeCon_3_615 reply;
  reply.set_levellimit(topLevel);
  // The reply holds parallel lists, so every offer adds one entry to each, zeros included; leaving
  // one out would shift the later offers against their ids.
  for (const Offer& offer : kOffers) {
    reply.add_exchangeid(offer.id);
    reply.add_currencytype(offer.currency);
    reply.add_currencynum(offer.currency != 0 ? offer.amount : 0);
    reply.add_proptype(offer.prop);
    reply.add_propnum(offer.prop != 0 ? offer.amount : 0);
    reply.add_needexp(offer.exp);
  }
  peer.send(reply);
}

}  // namespace

Season::Season(Standin& owner)
    : Area(owner),
      startTime(standin.now() - 18 * kSecondsPerDay),
      endTime(standin.now() + 42 * kSecondsPerDay),
      levels_(standin.table("json/config/warfare_base.json")),
      settings_(standin.table("json/config/warfare_config.json")) {
  // Bots start one level apart from the top down, and no lower than level 1, with experience
  // spread below 200: place 6 gets 222 % 200 = 22.
  for (int place = 0; Account * bot : accounts.bots()) {
    standingOf(*bot) = {.level = std::max(1, topLevel() - place), .exp = place * 37 % 200};
    ++place;
  }

  login.onLogon([this](Peer& peer) { sendTimes(peer); });
  login.on({3, 602}, [this](Peer& peer) { pushStanding(peer.account()); });
  // The button of test builds climbs a level.
  login.on({3, 608}, [this](Peer& peer) { addExp(peer.account(), needOf(standingOf(peer.account()).level)); });
  login.on({3, 614}, [this](Peer& peer) { sendOffers(peer, topLevel()); });
  login.on({3, 618}, sendPacks);
  login.on<pb::SUBGPOPENAUTHORITY_3_604>([this](Peer& peer, const auto& ask) { unlock(peer, ask.wauthority()); });
  login.on<pb::SUBGPRARORDERREWARD_3_606>(
      [this](Peer& peer, const auto& ask) { claim(peer, ask.wauthority(), ask.wlevel()); });
  login.on<pb::SUBWarOrderExchangeReq_3_616>([this](Peer& peer, const auto& ask) { exchange(peer, ask.exchangeid()); });
  login.on<pb::SUBWarOrderRankInfoReq_3_612>(
      [this](Peer& peer, const auto& ask) { sendRanking(peer, ask.islast(), ask.startrank(), ask.endrank()); });
  http.on("recharge/pre-pay-genericity", [this](const HttpCall& call) { return order(call); });
  standin.area<Tables>().onHandCounted([this](Table& table) {
    for (const int chair : table.people()) rewardHand(*table.seat(chair).account, table.seat(chair).handScore > 0);
  });
}

// The gain is sent over the table's connection, after addExp, so that it shows the level and
// experience reached with it. A score of 0 counts as not won and brings 20.
void Season::rewardHand(Account& account, bool won) {
  if (isOff) return;
  pb::SUBGRWARORDERGETEXP_3_106 gain;
  gain.set_lcurgetexp(won ? kExpPerWin : kExpPerHand);
  addExp(account, gain.lcurgetexp());
  gain.set_dwlevel(standingOf(account).level);
  gain.set_lcurtotalexp(standingOf(account).exp);
  game.send(account, gain);
}

Season::Standing& Season::standingOf(Account& account) { return account.state<Standing>(); }

// Rows start at level 1, hence the shift by one. The level must lie between 1 and topLevel; the
// top level's own row is read too, by pushStanding.
std::int64_t Season::needOf(int level) const { return levels_[level - 1]["2"].integer(); }

// Adds back what the levels already climbed have cost, which makes standings of different levels
// comparable. With needs of 100 and 200 for the first two levels, level 3 with 50 left is 350.
std::int64_t Season::totalExp(const Standing& standing) const {
  std::int64_t total = standing.exp;
  for (int level = 1; level < standing.level; ++level) total += needOf(level);
  return total;
}

// A missing name reads as 0, which for a permit's switch means closed.
std::int64_t Season::setting(const std::string& name) const {
  for (const Json& row : settings_.items()) {
    if (row["ConfigName"].text() == name) return row["ConfigValue"].integer();
  }
  return 0;
}

void Season::sendTimes(Peer& peer) const {
  pb::SUBWarorderTimeInfo_3_610 times;
  times.set_starttime(startTime);
  times.set_endtime(endTime);
  times.set_nextstarttime(endTime + 3 * kSecondsPerDay);
  times.set_cseason(kSeasonNumber);
  times.set_cseasonnameid(kSeasonNumber);
  times.set_isoffmatch(isOff);
  peer.send(times);
}

void Season::pushStanding(Account& account) {
  const Standing& standing = standingOf(account);
  pb::SUBGPUSERZHANLINGRESULT_3_603 state;
  state.set_ileavel(standing.level);
  state.set_lexp(standing.exp);
  state.set_laccexp(totalExp(standing));
  state.set_dwneedexp(static_cast<std::uint32_t>(needOf(standing.level)));
  state.set_wseason(kSeasonNumber);
  state.set_wauthority(standing.permit);
  for (const auto word : unclaimedBits(standing, kCommon, topLevel())) state.add_ulcommonrewardstatus(word);
  for (const auto word : unclaimedBits(standing, kAdvanced, topLevel())) state.add_uladvancerewardstatus(word);
  login.send(account, state);
}

void Season::addExp(Account& account, std::int64_t exp) {
  Standing& standing = standingOf(account);
  standing.exp += exp;
  // Each turn takes off the need of the level being left, so one gain can climb several. With
  // needs of 100, level 1 with 60 gains 150 and ends at level 3 with 10. At the top the loop stops
  // and the experience piles up. Levels are not given back, so exchange can pass a negative
  // amount.
  while (standing.level < topLevel() && standing.exp >= needOf(standing.level))
    standing.exp -= needOf(standing.level++);
  pushStanding(account);
}

void Season::unlock(Peer& peer, int track) {
  Account& account = peer.account();
  const std::string permit = permitName(track);
  pb::SUBGPOPENAUTHORITYRESULT_3_605 result;
  result.set_wauthority(track);
  // As permit is at least 0, the first test also turns away track 0 and negative tracks. These
  // checks stand before spend, which takes the price as it is tested, so a refused track costs
  // nothing.
  if (track <= standingOf(account).permit || track > kAdvanced || setting(permit + "Switch") != 1) {
    result.set_szerrorcontent("该战令无法开启");
  } else if (!account.spend(static_cast<Currency>(setting(permit + "Type")), setting(permit + "Price"))) {
    result.set_szerrorcontent("余额不足，无法开启战令");
  } else {
    result.set_cbissuccess(1);
    standingOf(account).permit = track;
    standin.area<Wallet>().pushBalances(account);
  }
  peer.send(result);
}

void Season::claim(Peer& peer, int track, int level) {
  Standing& standing = standingOf(peer.account());
  pb::SUBGPWARORDERREWARDRRSULT_3_607 result;
  result.set_wauthority(track);
  result.set_wlevel(level);
  if (track < kCommon || track > standing.permit) {
    result.set_szerrorcontent("请先开启战令");
  } else if (level < 1 || level > standing.level || !standing.claimed.emplace(track, level).second) {
    result.set_szerrorcontent("等级不足，或奖励已经领取");
  } else {
    result.set_wrewardsuccess(1);
    standin.area<Wallet>().pay(peer.account(), rewardOf(levels_[level - 1], track));
  }
  peer.send(result);
}

void Season::exchange(Peer& peer, int offerId) {
  Account& account = peer.account();
  Standing& standing = standingOf(account);
  const Offer* offer = std::ranges::find(kOffers, offerId, &Offer::id);
  pb::SUBWarOrderExchangeResp_3_617 result;
  // An unknown offer gets the same refusal as a level below the top, and is caught here before the
  // pointer is read.
  if (offer == std::end(kOffers) || standing.level < topLevel()) {
    result.set_errormessage("达到满级后才能兑换");
  } else if (standing.exp < offer->exp) {
    result.set_errormessage("经验不足");
  } else {
    result.set_issuccess(true);
    result.set_useexp(offer->exp);
    Reward reward;
    if (offer->prop != 0) {
      result.set_proptype(offer->prop);
      // The inner assignment fills the reward and passes the same amount on to the reply.
      result.set_propnum(reward.props[offer->prop] = offer->amount);
    } else {
      result.set_currencytype(offer->currency);
      result.set_currencynum(reward.currencies[Currency{offer->currency}] = offer->amount);
    }
    standin.area<Wallet>().pay(account, reward);
    addExp(account, -offer->exp);
  }
  // The standing is a reference, so after a successful exchange this is already the reduced
  // amount: 2500 less 2000 for offer 2 leaves 500.
  result.set_leftexp(standing.exp);
  peer.send(result);
}

void Season::sendRanking(Peer& peer, int isLast, int firstRank, int lastRank) {
  std::vector<std::pair<Account*, Standing>> ranked;
  std::vector<Account*> holders = accounts.bots();
  // Last season the same standings were held by other regulars, and the player had not joined yet.
  if (isLast != 0) standin.randomFor("last season").shuffle(holders);
  // The size before the insertion serves as the index, pairing the standings in their usual order
  // with the holders, shuffled or not.
  for (Account* bot : accounts.bots()) ranked.emplace_back(holders[ranked.size()], standingOf(*bot));
  if (isLast == 0) ranked.emplace_back(&peer.account(), standingOf(peer.account()));
  // Highest total first. Equal totals keep their order, which puts the player, added last, behind
  // bots with the same total.
  std::ranges::stable_sort(ranked, std::greater(), [this](const auto& entry) { return totalExp(entry.second); });

  pb::SUBWarOrderRankInfoResp_3_613 reply;
  reply.set_islast(isLast);
  reply.set_selflevel(1);
  for (int rank = 0; const auto& [account, standing] : ranked) {
    ++rank;
    // The player's own place is filled in before the range is applied, so it is known even when it
    // lies outside the ranks asked for. Last season the player is not in the list, and the level
    // stays at the 1 set above.
    if (account == &peer.account()) {
      reply.set_selfrank(rank);
      reply.set_selfexp(totalExp(standing));
      reply.set_selflevel(standing.level);
    }
    if (rank < firstRank || rank > lastRank) continue;
    reply.add_userid(account->id);
    reply.add_rankid(rank);
    reply.add_username(account->nickName);
    reply.add_userhead(account->head);
    reply.add_level(standing.level);
    reply.add_exp(totalExp(standing));
  }
  peer.send(reply);
}

Json Season::order(const HttpCall& call) {
  Account& account = call.account();
  Payments& payments = standin.area<Payments>();
  if (call.integer("pay_type") == kExperiencePayType) {
    const Pack* pack = std::ranges::find(kPacks, call.integer("identify"), &Pack::id);
    if (pack == std::end(kPacks)) throw Refusal("商品不存在");
    // The pointer may be kept in the closure because the packs are static; the account is held by
    // reference and must outlive the order.
    return payments.order(pack->yuan, "赛季经验", [this, &account, pack] {
      addExp(account, pack->exp + pack->bonus);
      login.send(account, Recharge::kCredited);
    });
  }
  const std::string priceName = call.text("identify");
  // Any other name is taken for the advanced permit at first, and the comparison below then
  // refuses it unless it really is that permit's price name.
  const int track = priceName == "Recharge" + permitName(kCommon) ? kCommon : kAdvanced;
  if (priceName != "Recharge" + permitName(track) || track <= standingOf(account).permit)
    throw Refusal("该战令无法开启");
  return payments.order(static_cast<double>(setting(priceName)), "赛季战令", [this, &account, track] {
    // The permit may have risen since the order was made. Taking the larger value keeps a common
    // permit paid for late from lowering an advanced one.
    standingOf(account).permit = std::max(standingOf(account).permit, track);
    pushStanding(account);
    login.send(account, Recharge::kCredited);
  });
}

STANDIN_AREA(Season);

}  // namespace parlour::standin
