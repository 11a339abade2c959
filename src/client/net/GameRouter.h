#pragma once

#include <string>

#include "client/net/AllGameManager.h"
#include "client/net/MatchRouter.h"
#include "proto/Correspond.pb.h"
#include "proto/GameServerProtobuf.pb.h"
#include "proto/PersonalTable.pb.h"
#include "proto/PublicData.pb.h"
#include "proto/gameUserCmd.pb.h"

namespace parlour {

// Acts on what a game server sends, whatever its game: the logon, users, private rooms, system texts and offers.
// Matches are `MatchRouter`'s, and everything else goes to the open table scene.
class GameRouter {
 public:
  explicit GameRouter(GameSession& session) : session_(session), matches_(session) {}

  void onGameNetSessionMsg(const NamedMessage& received);

 private:
  void toScene(const std::string& name, const NetMessage& message);
  void toLobbyData(const std::string& name, const NetMessage& message);
  void ignore(const std::string&, const NetMessage&) {}
  template <class Snapshot>
  void onSnapshot(const Snapshot& snapshot);

  void onLogonFailure(const pb::CmdGrLogonFailure_1_101& failure);
  void onLogonFinish(const pb::CmdGrLogonFinish_1_102&);
  void onConfigFinish(const pb::CmdGrConfigFinish_2_103&);
  void restoreTable();
  bool isSceneForThisTable() const;
  bool isLeftOutOfRoom() const;
  void openFreeTable();

  void onUserEnter(const pb::tagUserInfoHead_3_100& head) { session_.onSocketUserEnter(head); }
  void onUserScore(const pb::CMDGRMobileUserScore_3_101& update) { session_.onSocketUserScore(update); }
  void onUserStatus(const pb::CMDGRUserStatus_3_102& update) { session_.onSocketUserStatus(update); }
  void onRequestFailure(const pb::CMDGRRequestFailure_3_103& failure);
  void onLowBalance(const pb::CMDBaseOrRecharge_3_105& notice);

  void onRoomCreated(const pb::CMDGRCreateSuccess_210_2&);
  void onRoomRefused(const pb::CMDGRCreateFailure_210_3& failure);
  void onRoomCancelled(const pb::CMDGRCancelTable_210_4&);
  void onRoomInfo(const pb::CMDGRPersonalTableTip_210_9& tip);
  // Logs a room that a vote has dissolved, and hands the result to the scene.
  void onVoteResult(const pb::CMDGRRequestResult_210_7& result);

  void onSystemText(const pb::CMDCMSystemMessage_1000_1& text);
  void onOffer(const pb::SUBGRACTIVITYNEW_11_270& push);
  template <class OfferRoute>
  void present(const OfferRoute& route, const Json& content);

  GameSession& session_;
  MatchRouter matches_;
};

}  // namespace parlour
