/*
 * Turns the match messages of the server into session state and changes of view. Messages enter
 * through route, whose table picks the handler by message name; the handlers store what they learn
 * in the shared GameSession and then refresh whichever views are open. The session's gameControl,
 * waitView and EliminateEnd tell where the player is, and may each be empty, so they are tested
 * before use. The flag bPickup separates a free table from a match, and sends the same status down
 * different paths.
 */
#include "client/net/MatchRouter.h"

#include <fmt/core.h>

#include <algorithm>

#include "client/app/Common/msg.h"
#include "client/model/GlobalUserItem.h"
#include "client/net/LobbyData.h"
#include "client/net/MessageTable.h"
#include "client/routes/Mahjong.h"
#include "client/routes/TableScenes.h"
#include "engine/Checked.h"
#include "engine/Log.h"
#include "engine/widgets/Label.h"

namespace parlour {
namespace {

using routes::EliminatePanel;

// These are statuses of message 10/11, while kMatchBegun belongs to 10/10. Both use the number 2
// with different meanings, so the constants are not interchangeable.
constexpr int kNotSignedUp = 0, kSignedUp = 2, kPlaying = 4;
constexpr int kMatchBegun = 2;

// The last hand's result stays in view this long before the elimination panel covers it.
constexpr int kResultSeconds = 5;

bool isAnyTableOpen() {
  return std::ranges::any_of(routes::kTableScenes,
                             [](const routes::TableRoute& scene) { return static_cast<bool>(getUI(scene)); });
}

// The panels between the rounds have no way out of their own, and the wait before the first leaves only when the match
// server answers. At another kind of table nothing would close them.
bool isForTheMatch(const GameSession& session, const NetMessage& message) {
  if (session.bConnectMatch) return true;
  logWarning("{} arrives outside a match, and is ignored", message.GetDescriptor()->name());
  return false;
}

void showOtherTables(Node& panel, const pb::CMDGRMatchMessage_10_17& wait) {
  panel.setVisible(true);
  if (auto* title = panel.findDescendant<Label>("Text_Title")) title->setText(wait.szdescribe());
  if (auto* tables = panel.findDescendant<Label>("Text_Table")) tables->setText(std::to_string(wait.wnoendtable()));
}

}  // namespace

// The table is built once, on the first call, and shared by all routers; the router itself is
// passed in with each message. A handler missing from this list is never called, and its message
// gives false.
bool MatchRouter::route(const std::string& name, const NetMessage& message) {
  static const MessageTable<MatchRouter> kRoutes{
      &MatchRouter::onRule,   &MatchRouter::onPlayerCount,  &MatchRouter::onRoundSizes, &MatchRouter::onRound,
      &MatchRouter::onType,   &MatchRouter::onFreeEntries,  &MatchRouter::onRank,       &MatchRouter::onMatchStart,
      &MatchRouter::onStatus, &MatchRouter::onCancelResult, &MatchRouter::onTableDone,  &MatchRouter::onElimination,
      &MatchRouter::onResult,
  };
  return kRoutes.route(*this, name, message);
}

void MatchRouter::onRule(const pb::CMDGRMatchRule_10_2& rule) {
  session_.MatchRule = MatchRuleInfo{rule.cbmatchrule(), rule.wstartcount(), rule.wplaycount()};
  refreshRuleViews();
  if (session_.MatchInfoView) session_.MatchInfoView->showBtn();
}

// The new sizes replace the former list, so a repeated message does not make it grow. They are
// stored before the refresh, whose calls carry no data.
void MatchRouter::onRoundSizes(const pb::MatchEliminateCount_10_25& sizes) {
  session_.ToTaiinfo.assign(sizes.wtaotaiinfo().begin(), sizes.wtaotaiinfo().end());
  refreshRuleViews();
}

void MatchRouter::refreshRuleViews() {
  if (session_.waitView) session_.waitView->updateListView();
  if (session_.MatchInfoView) session_.MatchInfoView->updateMatchRule();
}

void MatchRouter::onPlayerCount(const pb::CMDGRMatchNum_10_4& counts) {
  if (session_.waitView)
    session_.waitView->updatePlayerNum(fmt::format("{}/{}", counts.dwwaitting(), counts.dwtotal()));
  if (session_.MatchInfoView) session_.MatchInfoView->updatePlayer(counts);
}

// The round is stored one higher than it was sent: 0 becomes 1. Adding 1.0 makes the sum a double,
// so it cannot overflow an int before saturatedCast converts it.
void MatchRouter::onRound(const pb::MatchCurRound_10_22& round) {
  session_._10_22 = MatchRound{saturatedCast<int>(round.wcurround() + 1.0), round.blast()};
}

void MatchRouter::onType(const pb::MatchType_10_23& type) {
  session_.iMatchType = static_cast<MatchType>(type.wtype());
}

void MatchRouter::onFreeEntries(const pb::CMDGRMATCHLIMITTIME_10_21& entries) {
  GlobalUserItem->setMatchLimitTimes(entries.wmatchlimittime());
}

// The rank goes to three places: the session keeps it, the elimination panel shows it if it is
// already open, and the table's control handles the message itself. A rank never opens the panel.
void MatchRouter::onRank(const pb::CMDGRMatchTimeRank_10_19& rank) {
  session_._10_19 = MatchRank{rank.wcurrank(), rank.wtotalrank()};
  if (const auto panel = getUI(routes::MatchEliminateEndView)) panel->updatePanel(EliminatePanel::Rank, &rank);
  if (session_.gameControl) session_.gameControl->handleMsg(rank.descriptor()->name(), rank);
}

void MatchRouter::onMatchStart(const pb::cbUserMatchStatus_10_10& start) {
  if (start.status() == kMatchBegun && !session_.gameControl) session_.switchToTableScene();
}

void MatchRouter::onStatus(const pb::cbUserMatchStatus_10_11& change) {
  switch (change.status()) {
    case kSignedUp:
      if (session_.bPickup) return showPickUp();
      if (isForTheMatch(session_, change)) showWaitingView();
      return;
    case kNotSignedUp: return session_.bPickup ? leaveFreeTable() : onReturnedUnsigned();
    case kPlaying: return closeUI(routes::MJGameEndNode);
  }
}

// With no table open, one is opened first. At an open table the last hand is cleared away instead,
// along with its end panel. The control is tested again at the end because switching the scene may
// have set it.
void MatchRouter::showPickUp() {
  if (!isAnyTableOpen()) {
    session_.switchToTableScene();
  } else if (session_.gameControl) {
    session_.gameControl->clearView();
    session_.gameControl->hideOtherPlayer();
    closeUI(routes::MJGameEndNode);
  }
  if (session_.gameControl) session_.gameControl->showPickUpPanel();
}

void MatchRouter::showWaitingView() {
  if (session_.waitView) return;
  if (const auto hall = getView(routes::MatchView)) hall->stopAllActions();
  session_.waitView = openUI(routes::MatchWaitView);
}

// Without a control whose leaveGame is set, the status changes nothing and the connection stays
// up.
void MatchRouter::leaveFreeTable() {
  if (!session_.gameControl || !session_.gameControl->leaveGame) return;
  session_.disconnect();
  switchUI(routes::FreeTableLayer, {GlobalUserItem->dwGameID});
}

// The server dropped the sign-up while the link was down, or the match ended meanwhile. The hand that the table shows
// is over then, and between hands at a match table nothing leads out but the panel of the match's end.
void MatchRouter::onReturnedUnsigned() {
  // Only a reconnection makes this status move the player. At a table, a hand in play leads to the
  // hall, and so does a match whose end has not been told; once onResult has set matchEndTold and
  // no hand is in play, the player stays with the end panel. In the waiting view a sit-down is
  // sent instead.
  if (!session_.bReconnect) return;
  if (session_.gameControl) {
    if (session_.isHandInPlay() || (session_.bConnectMatch && !session_.matchEndTold)) returnToHall();
  } else if (session_.waitView) {
    msg::sendSitDown();
  } else {
    returnToHall();
  }
}

void MatchRouter::returnToHall() {
  session_.disconnectIfConnected();
  switchUI(routes::MatchView, {GlobalUserItem->dwGameID});
}

void MatchRouter::onCancelResult(const pb::CMDGRMatchCancelResult_10_20& result) {
  if (result.bresultcode() && !session_.bPickup) {
    returnToHall();
    GLobbyData->reqUpdateResource();
  }
  showFlyTips(result.szdescribestring());
}

void MatchRouter::onTableDone(const pb::CMDGRMatchMessage_10_17& wait) {
  // The test for a match comes last because it logs a warning; free tables and other wait types
  // are dropped without one.
  if (session_.bPickup || (wait.wtype() != 1 && wait.wtype() != 2) || !isForTheMatch(session_, wait)) return;
  if (!session_.gameControl) session_.switchToTableScene();
  if (session_.iMatchType == MatchType::Elimination) {
    showEliminatePanel(EliminatePanel::Waiting);
  } else if (session_.gameControl && session_.gameControl->waitOther) {
    showOtherTables(*session_.gameControl->waitOther, wait);
  }
}

void MatchRouter::onElimination(const pb::MatchEliminate_10_24& result) {
  if (!isForTheMatch(session_, result)) return;
  session_.bEliminate = result.bresultcode();
  const EliminatePanel panel = result.bresultcode() ? EliminatePanel::Eliminated : EliminatePanel::Promoted;
  // What is left of the result's time in view. With endTime 100 and the clock at 102, the panel
  // waits 5 - 2 = 3 seconds; at 106 the delay is -1 and the panel shows at once. Without an
  // endTime the delay is 0.
  const std::int64_t delay = session_.endTime ? kResultSeconds - (Link::getCurTimestamp() - *session_.endTime) : 0;
  if (session_.EliminateEnd || !session_.gameControl || delay <= 0) return showEliminatePanel(panel);
  // The callback holds a bare pointer to the router, which must still exist when the delay ends.
  session_.gameControl->sceneNode().after(static_cast<double>(delay), [this, panel] { showEliminatePanel(panel); });
}

// The scene shows the end, whose panel leads back to the hall.
void MatchRouter::onResult(const pb::CMDGRMatchResult_10_9& result) {
  // Set even without a table control, since onReturnedUnsigned reads it to decide whether the
  // player may stay.
  session_.matchEndTold = true;
  if (session_.gameControl) session_.gameControl->handleMsg(result.descriptor()->name(), result);
}

// An open panel is reused and only changes its content, so waiting can turn into promoted or
// eliminated in place.
void MatchRouter::showEliminatePanel(EliminatePanel panel) {
  if (!session_.EliminateEnd) session_.EliminateEnd = openUI(routes::MatchEliminateEndView);
  if (session_.EliminateEnd) session_.EliminateEnd->updatePanel(panel);
}

}  // namespace parlour
