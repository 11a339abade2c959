/*
 * Fetches the player's finished games, and the rounds of one game, page by page and collects them
 * in two lists. Both kinds go through request(), share one lock and come back in the same message,
 * where the parent id tells them apart. Replies are appended, so a list has to be reset before it
 * is read again from page 0. Games also reveal players whose names are not cached; those are asked
 * for separately and announced when they arrive.
 */
#include "client/app/Lobby/Data/BattleRecord.h"

#include "client/app/Lobby/Data/PersonalInfoUpdater.h"
#include "client/app/Lobby/Data/common.h"
#include "client/net/AllGameManager.h"
#include "client/net/Dispatcher.h"
#include "client/net/LoginNetManager.h"
#include "client/services.h"
#include "proto/Login.pb.h"

namespace parlour {
namespace {

// Used both to turn a page into an offset and to recognise a full page, so the two always agree.
constexpr int kPageSize = 10;
constexpr std::uint32_t kAllGames = 0;
constexpr int kMahjongRecords = 1;
constexpr int kLandRecords = 2;
// By now the login session has given the request up with its connection, so no reply will release the lock.
constexpr int kLostAfterSeconds = 4;

MatchRecord toMatchRecord(const pb::tagMatchScoreRecord& match) {
  return {.dwDrawID = match.dwdrawid(),
          .wKindID = GameKindID{match.wkindid()},
          .SystemTimeStart = match.systemtimestart(),
          .SystemTimeConclude = match.systemtimeconclude(),
          .szMatchName = match.szmatchname(),
          .wcurRank = match.wcurrank(),
          .wtotalRank = match.wtotalrank(),
          .wTotalPlayCount = match.wtotalplaycount(),
          .lScore = match.lscore(),
          .wMatchType = match.wmatchtype(),
          .wFinalCount = match.wfinalcount(),
          .rewards = {realRewards(match.dwcurrencytype(), match.decurrencynum()),
                      realRewards(match.dwproptype(), match.dwpropnum())}};
}

}  // namespace

BattleRecord::BattleRecord() {
  GDispatcher->subscribe<pb::CMDGRGetUserScoreRecordListResp_7_13>(this, &BattleRecord::onGetRecords);
  GDispatcher->subscribe<pb::UserNameAndURLResp_3_601>(this, &BattleRecord::onGetUserNameAndHead);
}

void BattleRecord::reset() {
  resetRecordData();
  resetReplayData();
  playerinfoList.clear();
  playerinfoReqList_.clear();
  // Lets the next request go out at once. A reply that is still under way is not told apart and
  // would be added to the emptied lists.
  reqLock_.reset();
}

void BattleRecord::resetRecordData() {
  battleList.clear();
  // The page goes back to 0, not to one before it. The first page must therefore be asked for with
  // reqBattleList(0, ...), because reqMoreBattleRecord() would start at page 1.
  records_ = {};
}

void BattleRecord::resetReplayData() {
  replayList.clear();
  replays_ = {};
  replayParentID_.reset();
}

bool BattleRecord::reqBattleList(int page, BattleRecordType type) {
  if (!request(kAllGames, page, type)) return false;
  // Stored only when the request went out. If page 1 is refused, the page stays 0 and the next
  // attempt asks for 1 again instead of skipping it.
  records_.page = page;
  return true;
}

bool BattleRecord::reqReplayList(std::uint32_t drawId, int page, BattleRecordType type) {
  if (!request(drawId, page, type)) return false;
  replays_.page = page;
  return true;
}

void BattleRecord::reqMoreBattleReplay(BattleRecordType type) {
  // The parent is known only once a reply with rounds has come, so before that, and after a reset,
  // nothing is asked.
  if (replayParentID_) reqReplayList(*replayParentID_, replays_.page + 1, type);
}

const ScoreRecord* BattleRecord::replayParent() const {
  if (!replayParentID_) return nullptr;
  for (const auto& [type, records] : battleList) {
    for (const ScoreRecord& record : records) {
      // Both kinds of record have a dwDrawID, which is why one generic visitor will do. The
      // pointer returned leads into battleList and can dangle once more records arrive or the list
      // is cleared.
      if (std::visit([](const auto& each) { return each.dwDrawID; }, record) == *replayParentID_) return &record;
    }
  }
  return nullptr;
}

bool BattleRecord::request(std::uint32_t parentId, int page, BattleRecordType type) {
  const std::int64_t now = GHost->clock.seconds();
  // A request sent at second 100 blocks others up to and including 104; from 105 it counts as
  // lost. A refusal does not renew the lock.
  if ((reqLock_ && now - *reqLock_ <= kLostAfterSeconds) || GlobalUserItem->dwUserID == 0) return false;
  reqLock_ = now;
  auto request = fromUser<pb::CMDGRGetUserRecordListReq_7_13>();
  request.set_dwkingid(GlobalUserItem->dwGameID == GameKindID::DDZ ? kLandRecords : kMahjongRecords);
  request.set_wparentid(parentId);
  // The server gets an offset in records, not a page: page 2 starts at 20.
  request.set_wlimitindex(page * kPageSize);
  request.set_wservertype(toInt(type));
  LoginNetManager->send(request);
  return true;
}

void BattleRecord::onGetRecords(const pb::CMDGRGetUserScoreRecordListResp_7_13& reply) {
  // Released before the events below, so a listener can ask for the next page straight away.
  reqLock_.reset();
  // Parent id 0 stands for the list of games, so it cannot be used to ask for the rounds of a
  // game.
  reply.wparentrecordid() == kAllGames ? takeGames(reply) : takeRounds(reply);
}

void BattleRecord::takeGames(const pb::CMDGRGetUserScoreRecordListResp_7_13& reply) {
  // A full page is taken to mean that more may follow. With exactly 20 games, page 1 is still full
  // and only an empty page 2 ends the list.
  records_.hasNext = reply.wrecordcount() >= kPageSize;
  for (const auto& game : reply.gamescorerecord()) {
    // Filed under the type in the record, not the type that was asked for.
    battleList[BattleRecordType{game.wservertype()}].emplace_back(convert(game, false));
  }
  for (const auto& match : reply.matchscorerecord()) {
    battleList[BattleRecordType::Match].emplace_back(toMatchRecord(match));
  }
  // convert() has gathered the unknown ids in a set, so a player found in several games is asked
  // for once. The set is emptied before the first request goes out.
  for (const std::uint32_t userId : std::exchange(playerinfoReqList_, {})) PersonalInfoUpdater::reqUserInfo(userId);
  GDispatcher->dispatch(E_LOBBY_BATTLE_RECORD_CHANGED);
}

void BattleRecord::takeRounds(const pb::CMDGRGetUserScoreRecordListResp_7_13& reply) {
  replays_.hasNext = reply.wrecordcount() >= kPageSize;
  // Remembered from the reply, so that further pages and replayParent() refer to the game whose
  // rounds are held.
  replayParentID_ = reply.wparentrecordid();
  for (const auto& round : reply.gamescorerecord()) replayList.emplace_back(convert(round, true));
  for (const auto& match : reply.matchscorerecord()) replayList.emplace_back(toMatchRecord(match));
  GDispatcher->dispatch(E_LOBBY_BATTLE_REPLAY_CHANGED);
}

// Unknown players are only noted here; takeGames() sends the requests for them. With `withNames`
// the name is copied into the record, so one that arrives later does not reach rounds already
// converted.
GameRecord BattleRecord::convert(const pb::tagGameScoreRecord& game, bool withNames) {
  const auto toScore = [&](const pb::tagGameChairScore& seat) {
    ChairScore score{seat.dwdrawid(), seat.dwuserid(), seat.wchairid(), seat.lscore(), seat.ltotalscore()};
    const auto known = playerinfoList.find(score.dwUserID);
    if (known == playerinfoList.end()) {
      playerinfoReqList_.insert(score.dwUserID);
    } else if (withNames) {
      score.name = known->second;
    }
    return score;
  };
  return {.dwDrawID = game.dwdrawid(),
          .wKindID = GameKindID{game.wkindid()},
          .wServerID = game.wserverid(),
          .wSubGameID = game.wsubgameid(),
          .wParentID = game.wparentid(),
          .SystemTimeStart = game.systemtimestart(),
          .SystemTimeConclude = game.systemtimeconclude(),
          .wServerType = BattleRecordType{game.wservertype()},
          .wChairCount = game.wchaircount(),
          .szPersonalRoomID = game.szpersonalroomid(),
          .wTotalPlayCount = game.wtotalplaycount(),
          .GameChairScore = toVector(game.gamechairscore(), toScore)};
}

void BattleRecord::onGetUserNameAndHead(const pb::UserNameAndURLResp_3_601& reply) {
  if (!reply.bsuccess()) return;
  playerinfoList[reply.dwuserid()] = {reply.sznickname(), reply.szheadurl()};
  GDispatcher->dispatch(E_LOBBY_BATTLE_PLAYERINFO_CHANGED);
  // Handed on after the event, so a listener that needs the new name must read playerinfoList here
  // and not in AllGameManager.
  AllGameManager->playerInfoList = playerinfoList;
}

}  // namespace parlour
