/*
 * Fills lobby widgets that the caller hands in. showPlayer() and followMailbox() subscribe to
 * events and need one call per widget, while showComeback() draws the time left at that moment and
 * has to be called again and again.
 */
#include "client/app/Lobby/Hall/HallParts.h"

#include "client/app/Data/HeadIcon.h"
#include "client/app/DataCenter.h"
#include "client/net/AllGameManager.h"
#include "client/net/LoginNetManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"
#include "proto/Correspond.pb.h"

namespace parlour::hall {
namespace {

constexpr Size kHeadSize{76, 76};
constexpr int kLongestCount = 99;

void showHeadAndName(const Node* playerBar, const std::string& head, const std::string& name) {
  LobbyUtils::updateHeadIcon(findIn<Sprite>(playerBar, "Image_Head"), head, kHeadSize);
  findIn<Label>(playerBar, "Text_NickName")->setText(Utils::ellipsize(name));
}

}  // namespace

void showPlayer(Node* playerBar) {
  findIn<Label>(playerBar, "Text_UserID")->setText(fmt::format("ID:{}", GlobalUserItem->dwUserID));
  showHeadAndName(playerBar, GlobalUserItem->szThirdPartyUrl, GlobalUserItem->szNickName);
  // The first drawing uses the shared user item, later ones the profile that comes with the event.
  GDispatcher->subscribe(E_MJ_PLAYER_INFO_CHANGED, playerBar, [playerBar](const PlayerProfile& profile) {
    showHeadAndName(playerBar, profile.UserInfo.szHeadURL, profile.UserInfo.szNickName);
  });
}

std::string dotCount(int count) { return count > kLongestCount ? "99+" : std::to_string(count); }

void followMailbox(Node* mailButton) {
  Node* dot = mailButton->child("Image_RedPoint");
  const auto onMessageChanged = [dot] {
    const int unread = GDataCenter->getMessage().getNewMessageNum();
    dot->setVisible(unread > 0);
    dot->child<Label>("Text_MainNum")->setText(dotCount(unread));
  };
  // Nothing is drawn until the first of these events arrives.
  GDispatcher->subscribe(E_LOBBY_MESSAGE_CHANGED, dot, onMessageChanged);
  GDispatcher->subscribe(E_LOBBY_MESSAGE_DELETED, dot, onMessageChanged);
  GDispatcher->subscribe(E_LOBBY_MESSAGE_READED, dot, onMessageChanged);
}

void showComeback(Node* button) {
  const auto& offer = AllGameManager->BackReward;
  // No offer counts as no time left, which hides the button below.
  const std::int64_t left = offer ? offer->secondsLeft(GameSession::getCurTimestamp()) : 0;
  // Stands before the check for a button, so that an expired offer's view closes even in a layout
  // without one.
  if (offer && left <= 0) closeUI(routes::LuckyBackView);
  if (!button) return;
  button->setVisible(left > 0);
  // With 125 seconds left the text is "02:05".
  if (left > 0) button->child<Label>("Text_Time")->setText(fmt::format("{:02}:{:02}", left / 60 % 60, left % 60));
}

void pullOffer(OfferID offer) {
  pb::PullActivity_11_271 request;
  request.set_id(toInt(offer));
  LoginNetManager->send(request);
}

void animateShop(Node* shopButton) {
  auto* armature = shopButton->child<Armature>("armature");
  // The handler keeps its own index. It starts at 1, the movement begun below, so the first
  // completion plays 0, the next 1, and so on.
  armature->onComplete([armature, index = 1](const std::string&) mutable {
    index = 1 - index;
    armature->playIndex(index, false);
  });
  armature->playIndex(1, false);
}

void openSettings(std::function<void()> logOut) {
  // If no view comes back, logOut is dropped without being called.
  if (const auto settings = openUI(routes::SettingView)) {
    settings->initOutButton(lobbyText("Text_Setting_Logout"), std::move(logOut));
  }
}

}  // namespace parlour::hall
