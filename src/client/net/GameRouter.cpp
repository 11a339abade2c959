/*
 * Turns each named message from the game connection into a change of session state, a scene
 * change, a popup or a request. `onGameNetSessionMsg` tries a fixed route table first, then the
 * match router, then the open table scene, and a message stops at the first of the two routers
 * that takes it. The handlers share their state through the session: its flags, its prepared
 * messages and its table scene. A finished logon restores a table or opens a free one before the
 * sit-down request goes out. Offers pass through `present`, which picks their moment by what the
 * UI is showing.
 */
#include "client/net/GameRouter.h"

#include "client/model/GlobalUserItem.h"
#include "client/net/LoginNetManager.h"
#include "client/net/MessageTable.h"
#include "client/net/Records.h"
#include "client/routes/Activities.h"
#include "client/routes/Common.h"
#include "client/routes/Rooms.h"
#include "client/routes/Shop.h"
#include "client/routes/TableScenes.h"
#include "engine/Checked.h"
#include "engine/Log.h"
#include "proto/SparrowJXNC.pb.h"
#include "proto/buyu.pb.h"
#include "proto/doudizhu.pb.h"
#include "proto/xuezhandaodi.pb.h"

namespace parlour {
namespace {

// `onLowBalance` sends this command over the game connection and the next one over the login
// connection, so each must stay with its own sender.
constexpr Command kAskReliefAtTable{11, 260};
constexpr Command kAskReliefInLobby{3, 260};

constexpr int kOutOfGold = 201;
constexpr int kReliefAvailable = 1;
constexpr int kVoteDissolved = 1;
constexpr double kOfferDelay = 3;

std::string_view handStage(int handsPlayed) { return handsPlayed == 0 ? "before the first hand" : "between hands"; }

// Which game each table snapshot is of, and at what stage, for the log.
std::pair<std::string_view, std::string_view> describe(const pb::gameStatus_100_101& sichuan) {
  // `elementAt` gives null for an empty list, and a Sichuan snapshot without a free status is
  // logged as being in a hand.
  const auto* free = elementAt(sichuan.sstatusfree(), 0);
  return {"Sichuan", free ? handStage(free->whadplaycount()) : "in a hand"};
}
std::pair<std::string_view, std::string_view> describe(const pb::sNMStatusFree_100_101& free) {
  return {"Jiangxi", handStage(free.whadplaycount())};
}
std::pair<std::string_view, std::string_view> describe(const pb::sNMStatusPlay_100_101&) {
  return {"Jiangxi", "in a hand"};
}
std::pair<std::string_view, std::string_view> describe(const pb::SendGameScene_100_101& land) {
  // Whichever list is filled tells the stage. They are tested in this order, so the first filled
  // one wins, and a snapshot with none of them is still described, as "of no form".
  if (const auto* free = elementAt(land.statusfree(), 0)) return {"Dou Di Zhu", handStage(free->whadplaycount())};
  if (!land.statuscall().empty()) return {"Dou Di Zhu", "calling"};
  if (!land.statusplay().empty()) return {"Dou Di Zhu", "playing"};
  if (!land.statusqiang().empty()) return {"Dou Di Zhu", "grabbing"};
  if (!land.statusjiabei().empty()) return {"Dou Di Zhu", "doubling"};
  return {"Dou Di Zhu", "of no form"};
}
std::pair<std::string_view, std::string_view> describe(const pb::CMDSStatusFreeBuYu_100_101&) {
  return {"fishing", "at sea"};
}

}  // namespace

void GameRouter::onGameNetSessionMsg(const NamedMessage& received) {
  // Built once and shared by every router, since it holds member pointers and receives the
  // instance with each call. A handler that takes a bare `NetMessage` has no message type to be
  // named by, so its entry spells the name out. An entry bound to `ignore` counts as handled,
  // which keeps that message from the match router and the scene.
  static const MessageTable<GameRouter> kRoutes{
      &GameRouter::onLogonFailure,
      &GameRouter::onLogonFinish,
      &GameRouter::onConfigFinish,
      &GameRouter::onUserEnter,
      &GameRouter::onUserScore,
      &GameRouter::onUserStatus,
      &GameRouter::onRequestFailure,
      &GameRouter::onLowBalance,
      &GameRouter::onRoomCreated,
      &GameRouter::onRoomRefused,
      &GameRouter::onRoomCancelled,
      &GameRouter::onRoomInfo,
      &GameRouter::onVoteResult,
      &GameRouter::onSystemText,
      &GameRouter::onOffer,
      &GameRouter::onSnapshot<pb::gameStatus_100_101>,
      &GameRouter::onSnapshot<pb::SendGameScene_100_101>,
      &GameRouter::onSnapshot<pb::sNMStatusFree_100_101>,
      &GameRouter::onSnapshot<pb::sNMStatusPlay_100_101>,
      &GameRouter::onSnapshot<pb::CMDSStatusFreeBuYu_100_101>,
      {"CmdSBattleRecord_3_19", &GameRouter::toLobbyData},
      {"SUBServerMessage_5_500", &GameRouter::toLobbyData},
      {"SUBGRTASKREDPOINT_6_16", &GameRouter::toLobbyData},
      {"SUBGRUPDATEUSERTREASURE_10_18", &GameRouter::toLobbyData},
      {"CMDGRActRedPointJson_14_2", &GameRouter::toLobbyData},
      {"CmdGrConfigServer_2_101", &GameRouter::ignore},
      {"CMDCMSystemMessage_100_200", &GameRouter::ignore},
      {"empty_message", &GameRouter::ignore},
  };
  const auto& [name, message] = received;
  if (!kRoutes.route(*this, name, *message) && !matches_.route(name, *message)) toScene(name, *message);
}

void GameRouter::toScene(const std::string& name, const NetMessage& message) {
  // With no table scene open the message is dropped, not queued, so a handler that needs the scene
  // to hear it must open the scene first.
  if (session_.gameControl) session_.gameControl->handleMsg(name, message);
}

void GameRouter::toLobbyData(const std::string&, const NetMessage& message) { GameSession::dispatch(message); }

// Every table snapshot passes here. It opens its game's table scene where none is open: a return to the seat has asked
// for it already, and a seat that the server tells of after it would open a table that never hears it.
template <class Snapshot>
void GameRouter::onSnapshot(const Snapshot& snapshot) {
  // The name comes from the message type, so one template serves every snapshot. A further type
  // needs a `describe` overload as well as an entry in the route table.
  const std::string& name = Snapshot::descriptor()->name();
  const auto [game, stage] = describe(snapshot);
  logInfo("{}: the snapshot ({}) of a {} table, {}, for chair {}", session_.name(), name, game, stage,
          session_.GetMeChairID());
  if (!session_.gameControl) session_.switchToTableScene();
  toScene(name, snapshot);
}

void GameRouter::onLogonFailure(const pb::CmdGrLogonFailure_1_101& failure) {
  logInfo("{}: the logon was refused: {}", session_.name(), loggable(failure.szdescribestring()));
  if (session_.MatchInfoView) closeUI(routes::MatchInfoView);
  showFlyTips(failure.szdescribestring());
}

void GameRouter::onLogonFinish(const pb::CmdGrLogonFinish_1_102&) {
  // `onLowBalance` reads this flag when it chooses whether the table or the lobby asks for relief.
  session_.loginFinish = true;
  logInfo("{}: the logon has finished", session_.name());
  // A reconnect is tested first, so a pickup session that comes back after a lost link keeps its
  // table and does not have its UI purged by `openFreeTable`.
  if (session_.bReconnect) {
    restoreTable();
  } else if (session_.bPickup) {
    openFreeTable();
  }
  // The lobby closes the connection as it opens, and a heartbeat on that would soon be taken for a lost link.
  if (!session_.isconnect()) return;
  session_.startSendHeart();
  // The sit-down request waits for the finished logon, and is not sent when `restoreTable` has
  // just given the table up.
  session_.sendPrepared(session_.sitDownMsg_);
}

// A room is requested only after the server has finished sending its configuration, a later step
// than the logon that releases the sit-down request.
void GameRouter::onConfigFinish(const pb::CmdGrConfigFinish_2_103&) { session_.sendPrepared(session_.createRoomMsg_); }

void GameRouter::restoreTable() {
  // The vote may have ended meanwhile, and its popup has no exit. The server tells of one that is still running.
  closeUI(routes::DismissView);
  // The scene is settled first, because clearing the view and the check for being left out both
  // act on whichever scene is open by then.
  if (!isSceneForThisTable()) session_.switchToTableScene();
  if (session_.gameControl) session_.gameControl->clearView();
  session_.sendGameOption();
  // `onRoomCreated` turns this flag off again before it opens the scene of a new room.
  session_.bSend100_1 = true;
  if (isLeftOutOfRoom()) {
    logInfo("{}: the room is between hands, so its table is given up for the lobby", session_.name());
    GameSession::switchToLobby();
  } else {
    logInfo("{}: back at the table after a lost link", session_.name());
  }
}

// The server's messages of this game would go to a table of another one, with no way out of it, and a scene built for
// another kind of table would offer the ways out and the rules of that one.
bool GameRouter::isSceneForThisTable() const {
  GameControl* open = session_.gameControl.get();
  const auto scene = routes::tableSceneOf(GlobalUserItem->dwGameID);
  // True here means that there is nothing to replace: either no scene is open, or the game has no
  // table scene to compare with. `restoreTable` then leaves things as they are.
  if (!open || !scene) return true;
  return open->sceneNode().name() == scene->path && open->builtFor == session_.tableKind();
}

// A guest who returns to a private room that shows neither a hand, nor its results, nor the waiting panel.
bool GameRouter::isLeftOutOfRoom() const {
  const GameControl* scene = session_.gameControl.get();
  // Pickup tables and matches are not private rooms, so their players are never sent to the lobby
  // by this check.
  if (!scene || session_.bPickup || session_.bConnectMatch) return false;
  if (!scene->roomInfo || scene->roomInfo->dwTableOwnerUserID == GlobalUserItem->dwUserID) return false;
  const bool waiting = scene->waitLayer && scene->waitLayer->visible();
  // Any one of the three keeps the guest at the table: a hand in play, results on show or a
  // visible waiting panel. All must be absent before the table is given up.
  return !session_.isHandInPlay() && scene->gameStatus != GameControl::kHandOver && !waiting;
}

void GameRouter::openFreeTable() {
  // The purge comes before the scene is opened, so that it cannot touch anything the new table
  // puts up.
  UIManager->purgeUI();
  if (GlobalUserItem->dwGameID != GameKindID::FISH) session_.openTableScene();
  // This must follow `openTableScene`, since the start node belongs to the scene and a null
  // `gameControl` skips the call.
  if (session_.gameControl && GlobalUserItem->isLandGame()) session_.gameControl->showMingStartNode(true);
}

void GameRouter::onRequestFailure(const pb::CMDGRRequestFailure_3_103& failure) {
  // Running out of gold asks for relief and shows no text; every other refusal shows the server's
  // description.
  if (failure.lerrorcode() == kOutOfGold) {
    session_.send(kAskReliefAtTable);
  } else {
    showFlyTips(failure.szdescribestring());
  }
}

void GameRouter::onLowBalance(const pb::CMDBaseOrRecharge_3_105& notice) {
  // Any code but 1 offers the recharge view. With code 1 the relief is requested over the game
  // connection if the logon has finished and a table is open, and over the login connection
  // otherwise.
  if (notice.wcode() != kReliefAvailable) {
    askYesNo("金豆不足！\n请前往充值。", [] { openUI(routes::RechargeView); });
  } else if (session_.loginFinish && session_.gameControl) {
    session_.send(kAskReliefAtTable);
  } else {
    LoginNetManager->send(kAskReliefInLobby);
  }
}

void GameRouter::onRoomCreated(const pb::CMDGRCreateSuccess_210_2&) {
  logInfo("{}: the room has been created (210/2)", session_.name());
  session_.bSend100_1 = false;
  session_.openTableScene();
}

void GameRouter::onRoomRefused(const pb::CMDGRCreateFailure_210_3& failure) {
  logInfo("{}: the room's creation was refused (210/3): {}", session_.name(), loggable(failure.szdescribestring()));
  showFlyTips(failure.szdescribestring());
}

void GameRouter::onRoomCancelled(const pb::CMDGRCancelTable_210_4&) {
  logInfo("{}: the room has been dissolved (210/4)", session_.name());
  // Only a room that has not started is left for the lobby at once. In any other state just the
  // link is dropped, and no change of scene is asked for here.
  if (session_.gameControl && session_.gameControl->gameStatus == GameControl::kNotStarted) {
    GameSession::switchToLobby();
  } else {
    session_.disconnectIfConnected();
  }
}

void GameRouter::onRoomInfo(const pb::CMDGRPersonalTableTip_210_9& tip) {
  logInfo("{}: room {} of user {}, {} of {} hands played (210/9)", session_.name(), loggable(tip.szserverid()),
          tip.dwtableowneruserid(), tip.dwplaycount(), tip.dwdrawcountlimit());
  // Recorded before it is forwarded, so the session keeps the room's details even when no scene is
  // open to hear them.
  session_.roomInfo = recordOf(tip);
  toScene(tip.descriptor()->name(), tip);
}

void GameRouter::onVoteResult(const pb::CMDGRRequestResult_210_7& result) {
  if (result.cbresult() == kVoteDissolved) {
    logInfo("{}: the room at table {} has been dissolved by a vote (210/7)", session_.name(), result.dwtableid());
  }
  toScene(result.descriptor()->name(), result);
}

void GameRouter::onSystemText(const pb::CMDCMSystemMessage_1000_1& text) {
  // `wtype` is a set of bits, so the closing flag is tested with a mask and may come together with
  // others.
  if (!(text.wtype() & MSG_TYPE::SMT_CLOSE_ROOM)) return showFlyTips(text.szstring());
  // The callback captures nothing and goes through the global services, so it does not depend on
  // this router still existing when the player answers.
  showTips(text.szstring(), [] {
    AllGameManager->disconnectIfConnected();
    AllGameManager->stopSendHeart();
    LoginNetManager->logOut();
  });
}

void GameRouter::onOffer(const pb::SUBGRACTIVITYNEW_11_270& push) {
  const auto content = readOffer(push);
  if (!content) return;
  switch (static_cast<OfferID>(push.id())) {
    case OfferID::LimitedTime: {
      // Read before `present`, which can fill `nowOpenLayer` itself. Read afterwards, a box that
      // `present` had just opened would look like an earlier popup.
      const bool mustWait = !UIManager->nowOpenLayer.empty();
      present(routes::LuckyBoxView, *content);
      if (!mustWait) openUI(routes::LuckyBoxView, {*content});
      break;
    }
    case OfferID::Award: present(routes::LuckyBoxAwardView, *content); break;
    case OfferID::Comeback:
      // The offer is stored with its time of arrival before it is presented, so the session holds
      // it even if `present` finds no place to show it.
      session_.BackReward = ComebackOffer{*content, Link::getCurTimestamp()};
      present(routes::LuckyBackView, *content);
      break;
    default: break;
  }
}

// Behind a popup that is showing, at once when the player asked for it, and otherwise a little later at the table.
template <class OfferRoute>
void GameRouter::present(const OfferRoute& route, const Json& content) {
  // Route and content are captured by copy, because the delayed call runs after this function has
  // returned and its references may have ended.
  const auto open = [route, content] { openUI(route, {content}); };
  if (!UIManager->nowOpenLayer.empty()) {
    open();
  } else if (UIManager->sdopen) {
    open();
    // Marking the layer as open makes the next offer take the first branch and queue behind this
    // one.
    UIManager->nowOpenLayer = route.path;
  } else if (session_.gameControl) {
    // With no popup, no request by the player and no table, none of the branches applies and the
    // offer is not shown.
    session_.gameControl->sceneNode().after(kOfferDelay, open);
  }
}

}  // namespace parlour
