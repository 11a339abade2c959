// The half of `GameSession` that keeps the users and their seats.

#include "client/model/GlobalUserItem.h"
#include "client/net/AllGameManager.h"
#include "client/net/Records.h"
#include "client/routes/Rooms.h"
#include "engine/Log.h"
#include "proto/gameUserCmd.pb.h"

namespace parlour {
namespace {

using zq::INVALID_CHAIR;
using zq::INVALID_TABLE;

bool isMe(const TableUserItem& user) { return user.dwUserID == GlobalUserItem->dwUserID; }

bool hasSeat(const TableUserItem& user) { return user.cbUserStatus > zq::US_FREE; }

// A change to `US_NULL` is not standing up; only `US_FREE` after a seated state is.
bool stoodUp(const TableUserItem& now, const TableUserItem& before) {
  return now.cbUserStatus == zq::US_FREE && hasSeat(before);
}

}  // namespace

TableUser GameSession::GetUserItem(std::uint32_t userId) const {
  const auto found = _UserList.find(userId);
  return found == _UserList.end() ? nullptr : found->second;
}

TableUser GameSession::GetMeUserItem() const { return GetUserItem(GlobalUserItem->dwUserID); }

// With `last`, the seat is looked up among the occupants kept after they left. The result is null
// for an empty seat and also when the seat's user is no longer in `_UserList`.
TableUser GameSession::getTableUserItem(int table, int chair, bool last) const {
  const auto& seats = last ? matchEndUserList_ : tableUserList_;
  const auto seat = seats.find({table, chair});
  return seat == seats.end() ? nullptr : GetUserItem(seat->second);
}

// Seats a user, or clears the seat when `user` is null. Say user 7 takes seat {3, 1}: both maps
// hold 7. The first clearing removes him from `tableUserList_` but keeps him in
// `matchEndUserList_`; a second one, with nobody seated there, erases him from that map too. In a
// match a call without a table changes nothing.
void GameSession::onUpDataTableUser(int table, int chair, const TableUser& user) {
  if (bConnectMatch && table == INVALID_TABLE) return;
  const Seat seat{table, chair};
  if (user) {
    tableUserList_[seat] = matchEndUserList_[seat] = user->dwUserID;
  } else if (const auto leaving = tableUserList_.extract(seat)) {
    matchEndUserList_[seat] = leaving.mapped();
  } else {
    matchEndUserList_.erase(seat);
  }
}

// Compares with the stored seat, so it has to run before `_wTableID` and `_wChairID` are
// overwritten.
void GameSession::noteMySeat(int table, int chair) const {
  if (table != INVALID_TABLE && (table != _wTableID || chair != _wChairID)) {
    logInfo("{}: seated at table {}, chair {}", name(), table, chair);
  }
}

// The scene is told first, while the user can still be found by his id. The seat maps are not
// touched here.
void GameSession::onRemoveUser(std::uint32_t userId, int chair) {
  if (gameControl) gameControl->onEventUserLeave(chair);
  _UserList.erase(userId);
}

void GameSession::onSocketUserEnter(const pb::tagUserInfoHead_3_100& head) { onSocketUserEnter(recordOf(head)); }

// Replaces the whole record of a user who is already known, so a `TableUser` obtained earlier
// keeps pointing to the old one.
void GameSession::onSocketUserEnter(TableUserItem entering) {
  if (bConnectMatch && !isMe(entering)) entering.szThirdPartyUrl.clear();
  // At a free table the grade takes the place of the score.
  if (bPickup) entering.lScore = entering.lGrade;
  entering.lUserTmpScore.reset();
  const auto user = std::make_shared<TableUserItem>(std::move(entering));
  onUpDataTableUser(user->wTableID, user->wChairID, user);

  const bool isNew = _UserList.insert_or_assign(user->dwUserID, user).second;
  // Only the first entry of the player sets the session's own seat; later changes come through
  // `moveMe`.
  if (isNew && isMe(*user)) {
    noteMySeat(user->wTableID, user->wChairID);
    _wTableID = user->wTableID;
    _wChairID = user->wChairID;
    if (keepsSeat()) {
      _matchTableID = _wTableID;
      _matchMyChairID = _wChairID;
    }
  }

  if (!gameControl || user->wTableID == INVALID_TABLE) return;
  // A user seen for the first time reaches the scene as a status event, a repeated entry as an
  // enter event.
  if (isNew) {
    gameControl->onEventUserStatus(user->wChairID, user);
  } else {
    gameControl->onEventUserEnter(user->wChairID, user);
  }
}

// Updates the shared record in place, so every holder of it sees the new score. Unknown users and
// updates without a score are ignored.
void GameSession::onSocketUserScore(const pb::CMDGRMobileUserScore_3_101& update) {
  const TableUser user = GetUserItem(update.dwuserid());
  if (!user || update.userscore().empty()) return;
  const pb::tagUserScore& score = update.userscore(0);
  user->lUserTmpScore = user->lScore = score.lscore();
  user->dBeans = score.dbeans();
  user->dwWinCount = score.dwwincount();
  user->dwLostCount = score.dwlostcount();
  user->dwDrawCount = score.dwdrawcount();
  user->dwFleeCount = score.dwfleecount();
  user->dwExperience = score.dwexperience();
  // The player's own score and beans are also mirrored in `GlobalUserItem`.
  if (!isMe(*user)) return;
  GlobalUserItem->lUserScore = user->lScore;
  GlobalUserItem->dUserBeans = user->dBeans;
}

// Ignored until the player's own record exists, since the handling of others depends on his table.
void GameSession::onSocketUserStatus(const pb::CMDGRUserStatus_3_102& update) {
  const TableUser user = GetUserItem(update.dwuserid());
  if (!user || !GetMeUserItem() || update.userstatus().empty()) return;
  const pb::tagUserStatus& status = update.userstatus(0);
  if (status.cbuserstatus() == zq::US_LOOKON) return;

  // A copy, because the next two steps change the shared record and the handlers need the old
  // status, table and chair.
  const TableUserItem before = *user;
  user->cbUserStatus = status.cbuserstatus();
  moveUser(user, status.wtableid(), status.wchairid());
  if (isMe(*user)) {
    // Has to precede `onMyStatus`, which reads the new `_wTableID`.
    moveMe(status.wtableid(), status.wchairid());
    onMyStatus(user, before);
  } else {
    onOtherStatus(user, status.wtableid(), before);
  }
}

void GameSession::moveUser(const TableUser& user, int table, int chair) {
  const Seat old{user->wTableID, user->wChairID};
  // In a match the record keeps its last seat, which somebody else may have taken since.
  if (old.first != INVALID_TABLE && old != Seat{table, chair}) {
    const auto occupant = tableUserList_.find(old);
    // Say A left seat {3, 1} in a match and B sat down there. When A moves to {5, 0}, his record
    // still names {3, 1}, but the seat holds B's id and must not be cleared.
    if (occupant != tableUserList_.end() && occupant->second == user->dwUserID) {
      onUpDataTableUser(old.first, old.second, nullptr);
    }
  }
  onUpDataTableUser(table, chair, user);
  if (bConnectMatch && (table == INVALID_TABLE || chair == INVALID_CHAIR)) return;
  user->wTableID = table;
  user->wChairID = chair;
}

// Stores the player's seat and, if the session keeps seats, a second copy that outlives the loss
// of the table. From table 3, chair 1, a status without a table leaves 3 and 1 in `_matchTableID`
// and `_matchMyChairID`, while `_wTableID` becomes invalid.
void GameSession::moveMe(int table, int chair) {
  noteMySeat(table, chair);
  if (keepsSeat() && table != INVALID_TABLE) {
    _matchTableID = table;
    _matchMyChairID = chair;
  } else if (keepsSeat()) {
    // Reads the old seat, so it must come before the assignments at the end.
    if (_wTableID != INVALID_TABLE) _matchTableID = _wTableID;
    if (_wChairID != INVALID_CHAIR) _matchMyChairID = _wChairID;
  }
  _wTableID = table;
  _wChairID = chair;
}

// The order of the checks matters: `US_NULL` comes first because it is what ends the wait of a
// player who is leaving, and each other state is ignored during that wait.
void GameSession::onMyStatus(const TableUser& me, const TableUserItem& before) {
  if (me->cbUserStatus == zq::US_NULL) return onMeGone();
  if (isLeaving()) return keepWaitingToLeave(*me);
  if (!bConnectMatch && stoodUp(*me, before)) return onMeStoodUp();

  const bool seatedOutsideMatch = !bConnectMatch && hasSeat(*me);
  // A free table is opened by its match status, unless the player is coming back to it.
  if (seatedOutsideMatch && bPickup && !bReconnect) return;
  if (seatedOutsideMatch && !gameControl) return switchToTableScene();
  if (gameControl && (seatedOutsideMatch || _wTableID != INVALID_TABLE))
    gameControl->onEventUserStatus(me->wChairID, me);
}

// Does nothing unless a scene is open and its `leaveGame` is set.
void GameSession::onMeGone() {
  if (!gameControl || !gameControl->leaveGame) return;
  // Read before `disconnect`, so that the choice of view does not depend on what that call leaves
  // behind.
  const bool fromFreeTable = bPickup;
  disconnect();
  UIManager->purgeUI();
  if (fromFreeTable) {
    openUI(routes::FreeTableLayer, {GlobalUserItem->dwGameID});
  } else {
    openUI(routes::GameLobbyLayer, {GameKindID::MJ});
  }
}

// Any other state leaves him at the table that he has asked to leave, and must not end his wait for the server.
void GameSession::keepWaitingToLeave(const TableUserItem& me) const {
  logInfo(
      "{}: the player's state {} at table {}, chair {} (3/102) ignored, since he has asked to leave and only "
      "state 0 lets him go",
      name(), me.cbUserStatus, me.wTableID, me.wChairID);
}

void GameSession::onMeStoodUp() {
  // The exchange uses up `bSendRePick`, so the flag holds the player here for one standing up
  // only. It is cleared at a free table as well.
  if (std::exchange(bSendRePick, false) || bPickup) return;
  // A scene with no hands left stays open; without a scene, or with hands to play, the player goes
  // to the lobby.
  if (gameControl && !gameControl->hasHandsLeft()) return;
  switchToLobby();
  disconnectIfConnected();
}

void GameSession::onOtherStatus(const TableUser& user, int table, const TableUserItem& before) {
  if (table != INVALID_TABLE && table == _wTableID) {
    if (gameControl && GlobalUserItem->dwGameID == GameKindID::FISH)
      gameControl->onEventUserEnter(user->wChairID, user);
    if (gameControl) gameControl->onEventUserStatus(user->wChairID, user);
  }
  // A user who stood up may carry no table any more, so his earlier one decides: with the player
  // at table 3, someone going from table 3 to none still counts.
  const bool atMyTable = table == _wTableID || (table == INVALID_TABLE && before.wTableID == _wTableID);
  // The record may already name another chair, so the scene gets the one he left.
  if (!bConnectMatch && stoodUp(*user, before) && atMyTable) onRemoveUser(user->dwUserID, before.wChairID);
}

}  // namespace parlour
