#pragma once

#include "client/net/LoginNetManager.h"
#include "client/net/ReplayCollector.h"
#include "proto/Correspond.pb.h"
#include "proto/Login.pb.h"

namespace parlour {

// Acts on what the login server sends: the logon and its lists, notices, relief, props, offers and replays. Whatever
// it does not handle goes to `GDispatcher`.
class LoginRouter {
 public:
  explicit LoginRouter(LoginSession& session) : session_(session) {}

  void onNetSessionMsg(const NamedMessage& received);
  void dropReplay() { replay_.drop(); }

 private:
  void onCommand(const pb::empty_message& message);

  void onLogonSuccess(const pb::LogonSucess_100_100& logon);
  void onLogonFailure(const pb::CMDMBLogonFailure_100_101& failure);
  void onRoomList(const pb::SendRoomList_101_101& list);
  void onMatchList(const pb::SendRoomList_101_102& list);
  void onLogonComplete();
  void returnToSeat(const RoomEntry& room);

  void onNotice(const pb::SUBGPMESSAGENOTICE_500_501& notice);
  void onReliefOffer(const pb::BaseEnsureParamter_3_262& offer);
  void onReliefPaid(const pb::SUBGPPLAYERBERESULT_3_264& result);
  void onPropParameters(const pb::SUBGPBACKPROPLISTResp_3_180& list);
  void onBackpack(const pb::SUBGPPACKPROPLOADResp_3_270& list);
  void onReplay(const pb::CMDGRReplayRecordResp_7_15& announcement) { replay_.start(announcement); }

  void onOffer(const pb::SUBGRACTIVITYNEW_11_270& push);
  void offerLimitedGifts(const Json& content);
  void onPurchase(const pb::CSActivity_20_202& purchase);
  void settlePurchase(int activity, int serialNumber);

  LoginSession& session_;
  ReplayCollector replay_;
};

}  // namespace parlour
