#include "client/net/LoginRouter.h"

#include "client/Utils.h"
#include "client/app/Lobby/LobbyService.h"
#include "client/config.h"
#include "client/model/GlobalUserItem.h"
#include "client/model/TextTable.h"
#include "client/net/AllGameManager.h"
#include "client/net/Dispatcher.h"
#include "client/net/LobbyData.h"
#include "client/net/MessageTable.h"
#include "client/net/Records.h"
#include "client/routes/Activities.h"
#include "client/routes/Common.h"
#include "client/routes/Login.h"
#include "client/routes/Rooms.h"
#include "engine/Checked.h"
#include "engine/Log.h"
#include "engine/Stage.h"

namespace parlour {
namespace {

constexpr Command kValidationFailed{1, 113};
constexpr Command kTakeRelief{3, 261};
constexpr Command kRechargeCredited{20, 201};
constexpr Command kMailArrived{20, 204};
constexpr Command kLogonComplete{101, 200};

constexpr double kPopupDelay = 0.5;
constexpr double kFirstLogonSpan = 3;

// These are priority popups, so each waits for the one before it.
void openFirstPopups() {
  if (GConfig->G_IOSAudit) return;
  if (GlobalUserItem->isNewPlayer) openUI(routes::NewbieGiftView);
  openUI(routes::SigninView);
  openUI(routes::ActivityView);
}

void greet(Node& lobby) {
  if (GlobalUserItem->isFirstLogon) lobby.after(kPopupDelay, openFirstPopups);
  lobby.after(kFirstLogonSpan, [] { GlobalUserItem->isFirstLogon = false; });
}

void openLobby() {
  if (GConfig->WEXO_GAME_TYPE == 1) {
    openUI(routes::GameLobbyLayer, {GlobalUserItem->dwGameID});
    closeUI(routes::FishLoginLayer);
    closeUI(routes::LoginLayer);  // it stands in for that view, and follows every logout
    return;
  }
  const bool arriving = GConfig->WEXO_GAME_TYPE == 0 && !getUI(routes::GameLobbyLayer);
  switchUI(routes::GameLobbyLayer, {GameKindID::MJ});
  if (const auto lobby = getView(routes::GameLobbyLayer); lobby && arriving) greet(*lobby);
}

}  // namespace

void LoginRouter::onNetSessionMsg(const NamedMessage& received) {
  static const MessageTable<LoginRouter> kRoutes{
      &LoginRouter::onCommand,     &LoginRouter::onLogonSuccess, &LoginRouter::onLogonFailure,
      &LoginRouter::onRoomList,    &LoginRouter::onMatchList,    &LoginRouter::onNotice,
      &LoginRouter::onReliefOffer, &LoginRouter::onReliefPaid,   &LoginRouter::onPropParameters,
      &LoginRouter::onBackpack,    &LoginRouter::onReplay,       &LoginRouter::onOffer,
      &LoginRouter::onPurchase,
  };
  if (kRoutes.route(*this, received.name, *received.message) || replay_.take(received)) return;
  session_.dispatch(*received.message);
}

void LoginRouter::onCommand(const pb::empty_message& message) {
  const Command command{message.wmaincmdid(), message.wsubcmdid()};
  if (command == kLogonComplete) onLogonComplete();
  if (command == kMailArrived) GLobbyService->reqMessageShow();
  if (command == kValidationFailed) {
    logInfo("{}: the verification code was refused (1/113)", session_.name());
    GDispatcher->dispatch(E_LOGIN_VALIDATE_FAILED);
  }
  if (command == kRechargeCredited) GDispatcher->dispatch(E_RECHARGE_SUCCESS);
}

void LoginRouter::onLogonSuccess(const pb::LogonSucess_100_100& logon) {
  GlobalUserItem->szMachine = Utils::getUnionId();
  GlobalUserItem->onLoadData(logon, session_.bReconnect);
  session_.dispatch(logon);
}

void LoginRouter::onLogonFailure(const pb::CMDMBLogonFailure_100_101& failure) {
  session_.onLogonEnded(failure.szdescribestring());
  // After a refused relogin nothing on the screen works any more, and a table has no exit.
  if (session_.bReconnect) {
    showTips(failure.szdescribestring(), [] { LoginNetManager->returnToLogin(); });
  } else {
    showTips(failure.szdescribestring());
  }
  session_.dispatch(failure);
  Loading::hide();
}

void LoginRouter::onRoomList(const pb::SendRoomList_101_101& list) { session_._RoomList = recordOf(list); }

void LoginRouter::onMatchList(const pb::SendRoomList_101_102& list) {
  session_._MatchList = recordOf(list);
  if (const auto hall = getUI(routes::MatchView)) hall->updateListView();
  if (AllGameManager->MatchInfoView) closeUI(routes::MatchInfoView);
}

void LoginRouter::onLogonComplete() {
  session_.onLogonEnded();
  session_.startSendHeart();
  HttpManager->apiGET("message/logined-write-message", {{"kind_id", 0}}, &session_, {});

  const std::uint32_t lockedServer = GlobalUserItem->dwLockServerID;
  if (const RoomEntry* room = lockedServer > 0 ? session_.getRoomByServerID(lockedServer) : nullptr) {
    logInfo("{}: user {} is still seated on game server {} at {}:{}", session_.name(), GlobalUserItem->dwUserID,
            room->wServerID, loggable(room->szServerAddr), room->wServerPort);
    returnToSeat(*room);
  } else {
    if (AllGameManager->bReconnect && AllGameManager->gameControl) {
      logInfo("{}: no seat is kept for user {}, so the table is given up for the lobby", session_.name(),
              GlobalUserItem->dwUserID);
    }
    openLobby();
  }
}

void LoginRouter::returnToSeat(const RoomEntry& room) {
  GlobalUserItem->isFirstLogon = false;
  GlobalUserItem->isAutoActivity = false;
  GlobalUserItem->dwGameID = GlobalUserItem->dwLockKindID;
  AllGameManager->bReconnect = true;
  // A mark of a match that was left over would hide the settlement and the exit of a private room.
  AllGameManager->bConnectMatch = room.isMatchServer();

  const LogonCallback logon = GameSession::logonTo(room.wKindID);
  if (const MatchEntry* match = session_.getMatchByServerID(room.wServerID)) {
    AllGameManager->joinMatch(room, *match, logon);
  } else {
    AllGameManager->joinRoom(room.szServerAddr, room.wServerPort, logon);
  }
}

void LoginRouter::onNotice(const pb::SUBGPMESSAGENOTICE_500_501& notice) {
  if (notice.wtype() & MSG_TYPE::SMT_CLOSE_LINK) {
    showTips(notice.szstring(), [] { LoginNetManager->logOut(); });
  } else {
    showFlyTips(notice.szstring());
  }
}

void LoginRouter::onReliefOffer(const pb::BaseEnsureParamter_3_262& offer) {
  const auto view = openUI(routes::BankruptcyView);
  if (!view) return;
  const int ordinal = saturatedCast<int>(1.0 + offer.cbtaketimes() - offer.cbcantaketimes());
  view->setData(offer.lscoreamount(), ordinal, offer.cbtaketimes());
  view->setOnYes([] { LoginNetManager->send(kTakeRelief); });
}

void LoginRouter::onReliefPaid(const pb::SUBGPPLAYERBERESULT_3_264& result) {
  showFlyTips(result.sznotifycontent());
  GLobbyData->reqUpdateResource();
}

void LoginRouter::onPropParameters(const pb::SUBGPBACKPROPLISTResp_3_180& list) {
  prop->param = recordOf(list);
  Props::reqBackpack();
}

void LoginRouter::onBackpack(const pb::SUBGPPACKPROPLOADResp_3_270& list) {
  prop->info = recordOf(list);
  if (const auto view = getUI(routes::PackageView)) view->updateItem();
}

void LoginRouter::onOffer(const pb::SUBGRACTIVITYNEW_11_270& push) {
  const auto content = readOffer(push);
  if (!content) return;
  const auto id = static_cast<OfferID>(push.id());
  session_.newActive[id] = *content;

  if (id == OfferID::LimitedTime) {
    offerLimitedGifts(*content);
  } else if (id == OfferID::NewbieWinnings || id == OfferID::TimedLogin) {
    const auto route = id == OfferID::NewbieWinnings ? routes::Activity_xsydhl : routes::Activity_xsdl;
    if (const auto view = openUI(route)) view->initData();
  }
}

// A relogin repeats the push, which then opens nothing unless the player has asked for it.
void LoginRouter::offerLimitedGifts(const Json& content) {
  session_.LimitBuyGift = limitGiftsOf(content);
  stage().uiNode()->after(kPopupDelay, [content] {
    const bool reconnecting = LoginNetManager->bReconnect || AllGameManager->bReconnect;
    if (reconnecting && !GlobalUserItem->isFirstLogon && !UIManager->sdopen) return;
    openUI(routes::LuckyBoxView, {content});
    GlobalUserItem->isFirstLogon = false;
  });
}

void LoginRouter::onPurchase(const pb::CSActivity_20_202& purchase) {
  if (GConfig->G_IOSAudit) return;
  showTips(lobbyText("Text_Recharge_Success"),
           guarded(&session_, [this, purchase] { settlePurchase(purchase.activityid(), purchase.subid()); }));
}

void LoginRouter::settlePurchase(int activity, int serialNumber) {
  switch (activity) {
    case toInt(OfferID::LimitedTime):
      if (session_.LimitBuyGift) countPurchase(*session_.LimitBuyGift, serialNumber);
      if (const auto view = getUI(routes::LuckyBoxView)) view->refreshData();
      break;
    case toInt(OfferID::Award): closeUI(routes::LuckyBoxAwardView); break;
    case toInt(OfferID::Comeback):
      closeUI(routes::LuckyBackView);
      AllGameManager->BackReward.reset();
      break;
    case toInt(ActivityType::FirstRechargeGift): GDispatcher->dispatch(E_FIRST_RECHARGE_SUCCESS); break;
  }
}

}  // namespace parlour
