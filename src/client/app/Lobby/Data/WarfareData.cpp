/*
 * Keeps the client's copy of the season pass and the traffic that feeds it. Requests go out
 * through LoginNetManager and return no answer; the replies come to handlers subscribed in the
 * constructor, which store the state and tell the screens through GDispatcher. A successful claim
 * or permit change is followed by a new request for the ladder state, so `info` follows the server
 * and is not worked out here. Rankings are gathered page by page, and the page counters decide
 * where a reply's rows land.
 */
#include "client/app/Lobby/Data/WarfareData.h"

#include <cmath>

#include "client/app/DataCenter.h"
#include "client/app/Lobby/Data/common.h"
#include "client/net/Dispatcher.h"
#include "client/net/LoginNetManager.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "proto/Login.pb.h"

namespace parlour {
namespace {

// These three requests carry no fields, so the bare command is sent instead of a message.
constexpr Command kAskLadder{3, 602};
constexpr Command kAskExpExchange{3, 614};
constexpr Command kAskExpShop{3, 618};
// The ranks asked for, the test for a further page and the place of a reply's rows all rest on
// this size.
constexpr int kRankPageSize = 10;

// The file's keys are column numbers.
SeasonLevel toLevel(const Json& row) {
  // A field that is no number becomes 0 and keeps its place, so the types in column 3 still line
  // up with the amounts in column 4.
  const auto list = [&row](const char* column) { return commaNumbers(row[std::string_view(column)].text()); };
  return {.level = row["1"].int32(),
          .needExp = row["2"].integer(),
          .cCurrencyType = list("3"),
          .cCurrencyNum = list("4"),
          .cPropType = list("5"),
          .cPropNum = list("6"),
          .sCurrencyType = list("7"),
          .sCurrencyNum = list("8"),
          .sPropType = list("9"),
          .sPropNum = list("10"),
          .levelRewardNum = static_cast<std::uint32_t>(row["11"].integer()),
          .levelName = row["12"].text()};
}

// Filled by position, so the order here has to follow the fields of ExpPack.
ExpPack toPack(const pb::tagRechargeConfig& pack) {
  return {pack.rechargeid(), pack.name(),        pack.kindid(), pack.money(),
          pack.parvalue(),   pack.parvalueadd(), pack.sort()};
}

// The outcome is passed on and not kept. A refusal goes out under the same event, so listeners
// must look at the first value before they use the rest.
void onExpExchanged(const pb::SUBWarOrderExchangeResp_3_617& reply) {
  GDispatcher->dispatch(E_WARFARE_EXPEXCHANGE_SUCCESS,
                        {reply.issuccess(), reply.errormessage(), reply.currencytype(), reply.currencynum(),
                         reply.proptype(), reply.propnum(), reply.useexp(), reply.leftexp()});
}

}  // namespace

// The level table is converted once and, being const, stays as loaded. `config_` keeps its
// document unconverted, for getConfigValue to search.
WarfareData::WarfareData()
    : param(toVector(stage().resources().document("json/config/warfare_base.json").items(), toLevel)),
      config_(stage().resources().document("json/config/warfare_config.json")) {
  reset();
  GDispatcher->subscribe<pb::SUBWarorderTimeInfo_3_610>(this, &WarfareData::onGetSeasonTimeInfo);
  GDispatcher->subscribe<pb::SUBGPUSERZHANLINGRESULT_3_603>(this, &WarfareData::onGetWarfareInfo);
  GDispatcher->subscribe<pb::SUBGPOPENAUTHORITYRESULT_3_605>(this, &WarfareData::onUpdateAuthority);
  GDispatcher->subscribe<pb::SUBGPWARORDERREWARDRRSULT_3_607>(this, &WarfareData::onGetWarfareReward);
  GDispatcher->subscribe<pb::SUBWarOrderRechargeCon_3_619>(this, &WarfareData::onGetExpShopInfo);
  GDispatcher->subscribe<pb::SUBWarOrderExchangeCon_3_615>(this, &WarfareData::onGetExpExchangeInfo);
  GDispatcher->subscribe<pb::SUBWarOrderRankInfoResp_3_613>(this, &WarfareData::onGetRankInfo);
  GDispatcher->subscribe<pb::SUBWarOrderExchangeResp_3_617>(this, &onExpExchanged);
}

void WarfareData::reset() {
  info.reset();
  clearRankInfo();
  selectAuth = Authority::Common;
}

// The first setting of that name wins. An empty optional tells a missing setting from one whose
// value is empty text.
std::optional<std::string> WarfareData::getConfigValue(std::string_view name) const {
  for (const Json& setting : config_.items()) {
    if (setting["ConfigName"].text() == name) return setting["ConfigValue"].text();
  }
  return std::nullopt;
}

// Goes by the row's place, not by its `level` field: level 1 is row 0. The level is widened before
// the subtraction, so even the lowest int cannot overflow. Callers test for null.
const SeasonLevel* WarfareData::rowOf(int level) const { return elementAt(param, std::int64_t{level} - 1); }

// Gives the rewards of one track, so Advance does not include the common ones, although that
// permit opens both. A level that has a row but no real rewards yields two empty lists, not an
// empty optional.
std::optional<ObtainRewardData> WarfareData::getRewardData(Authority track, int level) const {
  const SeasonLevel* row = rowOf(level);
  if (row != nullptr && track == Authority::Common) {
    return {{realRewards(row->cCurrencyType, row->cCurrencyNum), realRewards(row->cPropType, row->cPropNum)}};
  }
  if (row != nullptr && track == Authority::Advance) {
    return {{realRewards(row->sCurrencyType, row->sCurrencyNum), realRewards(row->sPropType, row->sPropNum)}};
  }
  return std::nullopt;
}

std::optional<std::string> WarfareData::getLevelName(int level) const {
  const SeasonLevel* row = rowOf(level);
  return row != nullptr ? std::optional(row->levelName) : std::nullopt;
}

double WarfareData::getExpPercent() const {
  // With 50 of 200 gained this is 50 * 100 / 200 = 25. It is 0 until the ladder state has arrived.
  return info ? divideOr(static_cast<double>(info->lExp) * 100, info->dwNeedExp) : 0;
}

// Until this message has come, isOpening() is false and reqWarfareInfo() sends nothing, so a
// request made earlier has to be repeated after this event.
void WarfareData::onGetSeasonTimeInfo(const pb::SUBWarorderTimeInfo_3_610& times) {
  seasonTimeInfo = {times.starttime(), times.endtime(),       times.nextstarttime(),
                    times.cseason(),   times.cseasonnameid(), times.isoffmatch()};
  GDispatcher->dispatch(E_WARFARE_TIMEINFO_CHANGED);
}

void WarfareData::reqWarfareInfo() {
  if (isOpening()) LoginNetManager->send(kAskLadder);
}

void WarfareData::onGetWarfareInfo(const pb::SUBGPUSERZHANLINGRESULT_3_603& state) {
  // Replaced as a whole, so a field that the message lacks takes its protobuf default and does not
  // keep its old value.
  info = WarfareInfo{.iLeavel = state.ileavel(),
                     .lExp = state.lexp(),
                     .lAccExp = state.laccexp(),
                     .lConExp = state.lconexp(),
                     .wSeason = state.wseason(),
                     .wAuthority = Authority{state.wauthority()},
                     .dwDayExpLimit = state.dwdayexplimit(),
                     .ulCommonRewardStatus = toVector(state.ulcommonrewardstatus()),
                     .ulAdvanceRewardStatus = toVector(state.uladvancerewardstatus()),
                     .dwDayLimitExp = state.dwdaylimitexp(),
                     .dwNeedExp = state.dwneedexp()};
  GDispatcher->dispatch(E_WARFARE_INFO_CHANGED);
}

void WarfareData::reqUpdateAuthority(Authority track) {
  pb::SUBGPOPENAUTHORITY_3_604 request;
  request.set_wauthority(toInt(track));
  LoginNetManager->send(request);
}

void WarfareData::onUpdateAuthority(const pb::SUBGPOPENAUTHORITYRESULT_3_605& reply) {
  if (reply.cbissuccess() == 0) return showFlyTips(reply.szerrorcontent());
  showFlyTips("权限开启成功");
  // The new permit counts at once, before the refreshed state arrives. Without a ladder state
  // there is nothing to correct, and the request below fetches one.
  if (info) info->wAuthority = Authority{reply.wauthority()};
  reqWarfareInfo();
}

// Nothing is marked as claimed here; the status words change when the server sends the ladder
// state again.
void WarfareData::reqWarfareReward(int level, Authority track) {
  pb::SUBGPRARORDERREWARD_3_606 request;
  request.set_wlevel(level);
  request.set_wauthority(toInt(track));
  LoginNetManager->send(request);
}

void WarfareData::onGetWarfareReward(const pb::SUBGPWARORDERREWARDRRSULT_3_607& reply) {
  if (reply.wrewardsuccess() == 0) return showFlyTips(reply.szerrorcontent());
  // The server names the level and the track, but what is shown comes from the client's own table.
  // If that has no row, the popup is skipped and both refreshes still run.
  if (const auto rewards = getRewardData(Authority{reply.wauthority()}, reply.wlevel())) {
    openUI(routes::ObtainRewardsView, *rewards);
  }
  reqWarfareInfo();
  GDataCenter->getPlayerData().reqUpdateResource();
}

void WarfareData::reqExpShopInfo() {
  // An empty list counts as not held, so it is asked for again on the next call.
  expShopInfo.empty() ? LoginNetManager->send(kAskExpShop) : GDispatcher->dispatch(E_WARFARE_EXPSHOP_CHANGED);
}

void WarfareData::onGetExpShopInfo(const pb::SUBWarOrderRechargeCon_3_619& reply) {
  expShopInfo = toVector(reply.rechargeconfig(), toPack);
  // A price that is no number cannot be shown or paid, so its pack is not offered.
  std::erase_if(expShopInfo, [](const ExpPack& pack) {
    if (std::isfinite(pack.Money)) return false;
    logWarning("The experience pack {} has no price that can be paid ({}), and is not offered", pack.RechargeID,
               pack.Money);
    return true;
  });
  // Packs of equal `Sort` keep the order in which the server sent them.
  std::ranges::stable_sort(expShopInfo, std::greater(), &ExpPack::Sort);
  GDispatcher->dispatch(E_WARFARE_EXPSHOP_CHANGED);
}

void WarfareData::reqExpExchangeInfo() {
  // Unlike the shop's list, this is an optional, so a reply without offers counts as held and is
  // not asked for again.
  expExchangeInfo ? GDispatcher->dispatch(E_WARFARE_EXPEXCHANGE_CHANGED) : LoginNetManager->send(kAskExpExchange);
}

void WarfareData::onGetExpExchangeInfo(const pb::SUBWarOrderExchangeCon_3_615& reply) {
  // Starting from a fresh object drops the earlier offers, which the loop would otherwise append
  // to.
  expExchangeInfo = ExpExchangeInfo{reply.levellimit()};
  // The lists are parallel, and the longest sets the count, so a short one does not cut off the
  // others; valueAt answers for the positions it lacks.
  const int count = std::max({reply.exchangeid_size(), reply.currencytype_size(), reply.currencynum_size(),
                              reply.proptype_size(), reply.propnum_size(), reply.needexp_size()});
  for (int i = 0; i < count; ++i) {
    expExchangeInfo->offers.push_back({valueAt(reply.exchangeid(), i), valueAt(reply.currencytype(), i),
                                       valueAt(reply.currencynum(), i), valueAt(reply.proptype(), i),
                                       valueAt(reply.propnum(), i), valueAt(reply.needexp(), i)});
  }
  GDispatcher->dispatch(E_WARFARE_EXPEXCHANGE_CHANGED);
}

void WarfareData::reqExpExchange(int exchangeId) {
  // 0 is the default id of an offer and stands for none.
  if (exchangeId == 0) return;
  pb::SUBWarOrderExchangeReq_3_616 request;
  request.set_exchangeid(exchangeId);
  LoginNetManager->send(request);
}

bool WarfareData::reqRankInfo(Season season, int page) {
  if (GlobalUserItem->dwUserID == 0) return false;
  pb::SUBWarOrderRankInfoReq_3_612 request;
  request.set_islast(toInt(season));
  // Ranks count from 1: page 2 asks for 1 * 10 + 1 = 11 up to 20.
  request.set_startrank((page - 1) * kRankPageSize + 1);
  request.set_endrank(page * kRankPageSize);
  LoginNetManager->send(request);
  return true;
}

void WarfareData::reqMoreRankInfo(Season season) {
  int& page = rankPageNumber(season);
  // The counter moves only if the request went out, so a call while logged out does not skip a
  // page.
  if (reqRankInfo(season, page + 1)) ++page;
}

void WarfareData::onGetRankInfo(const pb::SUBWarOrderRankInfoResp_3_613& reply) {
  const Season season{reply.islast()};
  // The number comes from the server and may be neither season; without this test the next line
  // would take it for the last one.
  if (season != Season::Current && season != Season::Last) return;
  SeasonRanking& ranking = season == Season::Current ? curRankInfo : lastRankInfo;
  ranking.IsLast = season;
  ranking.SelfRank = reply.selfrank();
  ranking.SelfExp = reply.selfexp();
  ranking.SelfLevel = reply.selflevel();
  // A full page is taken to mean that more follow. If it was in fact the last, the next page comes
  // back empty and clears the flag.
  ranking.hasNext = reply.rankid_size() >= kRankPageSize;

  // With page 2 asked for, rows go in from index 10. With the counter still at 0, `first` is -10
  // and the loop is skipped, while the player's own standing is still stored and announced.
  const int first = (rankPageNumber(season) - 1) * kRankPageSize;
  const int count = std::max({reply.userid_size(), reply.rankid_size(), reply.username_size(), reply.userhead_size(),
                              reply.level_size(), reply.exp_size()});
  // A page that nobody asked for has no place in the list.
  for (int i = 0; first >= 0 && i < count; ++i) {
    // Rows are written by place, so a page that arrives twice overwrites itself. The test keeps
    // resize from shortening the list.
    if (!hasIndex(ranking.rows, first + i)) ranking.rows.resize(first + i + 1);
    ranking.rows[first + i] = {valueAt(reply.userid(), i),   valueAt(reply.rankid(), i), valueAt(reply.username(), i),
                               valueAt(reply.userhead(), i), valueAt(reply.level(), i),  valueAt(reply.exp(), i)};
  }
  GDispatcher->dispatch(E_WARFARE_RANK_CHANGED, ranking);
}

void WarfareData::clearRankInfo() {
  curRankInfo = {};
  // The default of `IsLast` is Current, so last season's ranking must be marked again when it is
  // emptied.
  lastRankInfo = {.IsLast = Season::Last};
  // The counters go back together with the rows; otherwise the next page would be placed behind a
  // run of blank ones.
  curRankPageNumber_ = lastRankPageNumber_ = 0;
}

}  // namespace parlour
