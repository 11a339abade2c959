/*
 * Pictures the lobbies and the views reached from them. Scenes set switches and player data first,
 * log in, and then tap through the lobby or open a route directly. A picture without a state
 * counts as the view's plain one; variants for another game or step carry a state.
 */
#include "client/routes/Lobby.h"
#include "client/app/Lobby/GameButtonNode.h"
#include "client/model/GlobalUserItem.h"
#include "client/net/AllGameManager.h"
#include "client/net/Dispatcher.h"
#include "client/net/HotUpdateManager.h"
#include "client/net/LoginNetManager.h"
#include "engine/Engine.h"
#include "engine/widgets/ListView.h"
#include "gallery/Scene.h"
#include "standin/areas/Notices.h"

namespace parlour::test {

GALLERY(GameLobby) {
  // Set here, within the script, because play clears the greetings just before it runs.
  standin.area<standin::Notices>().greetings = {"恭喜锦城雀神在血战到底中胡出清龙七对，赢得12.8万金豆！"};
  player.logIn();
  shot(routes::GameLobbyLayer);
  for (const auto& [kind, name] : {std::pair{GameKindID::FISH, "fishing"}, {GameKindID::DDZ, "doudizhu"}}) {
    switchUI(routes::GameLobbyLayer, {kind});
    player.wait(1);
    shot(routes::GameLobbyLayer, name);
  }
}

GALLERY(GameLobbyWithoutChannel) {
  set("bQuick", "false");
  set("bTalkingData", "false");
  player.logIn();
  // The offers are put straight into the client after login, and the wait gives the lobby time to
  // show them.
  LoginNetManager->LimitBuyGift.emplace();
  AllGameManager->BackReward = {Json::object({{"showTime", 600}}), standin.now()};
  player.wait(1);
  shot(routes::GameLobbyLayer, "offers");
  player.tap("Button_More");
  shot(routes::GameLobbyLayer, "more");
  // Despite its name, this button leads to the ShareView.
  player.tap("Button_Knapsack");
  shot(routes::ShareView);
}

// The switch changes the lobby, so its picture gets a state, while the settings count as plain.
GALLERY(GameLobbyInReview) {
  set("G_IOSAudit", "true");
  player.logIn();
  shot(routes::GameLobbyLayer, "review");
  player.tap("Button_Setting");
  shot(routes::SettingView);
}

GALLERY(JoinRoom) {
  player.logIn();
  player.tap("Button_Join");
  // The keys are found by node name, which is the digit itself.
  for (const char* key : {"1", "0", "0", "2"}) player.tap(key);
  shot(routes::JoinRoomView);
}

GALLERY(DoudizhuPopups) {
  player.logIn();
  switchUI(routes::GameLobbyLayer, {GameKindID::DDZ});
  // Generic because the routes may differ in type, as their views do.
  const auto picture = [this](const auto& popup) {
    openUI(popup);
    shot(popup, "doudizhu");
    closeUI(popup);
  };
  picture(routes::JoinRoomView);
  picture(routes::SettingView);
  picture(routes::ShareView);
  picture(routes::SuggestionView);
}

GALLERY(Help) {
  player.logIn();
  openUI(routes::HelpView);
  shot(routes::HelpView);
  // Jumps to the end of the list at once, where a drag would need a distance that fits its length.
  player.find<ListView>("ListView_name1")->scrollToPercent(100);
  shot(routes::HelpView, "glossary-end");
  player.tap("Image_fanshu");
  shot(routes::HelpView, "fans");
  player.tap("Image_blood3");
  player.tap("Image_paixing");
  shot(routes::HelpView, "hands");
  player.tap("Panel_GaiLv");
  shot(routes::ProbabilityInfoView);
  // The help follows the game, so the lobby is switched before the view is opened again.
  switchUI(routes::GameLobbyLayer, {GameKindID::DDZ});
  openUI(routes::HelpView);
  shot(routes::HelpView, "doudizhu");
}

GALLERY(Feedback) {
  player.logIn();
  openUI(routes::SuggestionView);
  player.type("description", "希望能多几款牌桌背景。");
  player.type("mobile", "13800138000");
  shot(routes::SuggestionView);
}

GALLERY(Leaderboard) {
  player.logIn();
  player.tap("Panel_Arrow");
  shot(routes::RankView);
  closeUI(routes::RankView);
  // Closed and opened again with a kind, as the ranking of the whole hall instead of the one the
  // lobby's arrow opens.
  openUI(routes::RankView, {GameKindID::MAIN});
  shot(routes::RankView, "hall");
}

GALLERY(InviteClub) {
  player.logIn();
  player.tap("Button_Invite");
  shot(routes::InviteView);
  for (const auto& [button, panel] :
       {std::pair{"Button_Bind", "Panel_Insert"}, {"Button_Rule", "Panel_Rule"}, {"Button_Details", "Panel_List"}}) {
    player.tap(button);
    shot(routes::InviteView, panel);
    // Each panel has its own close button, so the path says which one is meant. The panel's name
    // serves as the state too.
    player.tap(std::string(panel) + "/Button_Close");
  }
}

GALLERY(Guide) {
  player.logIn();
  openUI(routes::guide);
  player.wait(1);
  shot(routes::guide);
  for (const char* state : {"match", "create", "join", "records"}) {
    // A tap on the middle moves the guide on by one step, so the states are listed in the order of
    // the steps.
    player.tapAt(stage().center());
    player.wait(1);
    shot(routes::guide, state);
  }
}

GALLERY(RewardReceived) {
  player.logIn();
  const auto popup = openUI(routes::ReceiveOkView);
  // The view opens without content, which is filled in before the picture is taken.
  popup->setText("恭喜您获得了房卡");
  popup->setIcon("common/common/j3.png");
  popup->setNumber(3);
  shot(routes::ReceiveOkView);
}

GALLERY(MainLobby) {
  player.logIn();
  switchUI(routes::MainLobbyLayer);
  shot(routes::MainLobbyLayer);
  // Reports 2 of 3 parts as written, so that the lobby shows an update under way without any
  // download.
  GDispatcher->dispatch(UpdateProgess, {.written = 2, .total = 3, .queue = UpdateQueue::Fishing});
  player.wait(3);
  player.tap("Button_More");
  shot(routes::MainLobbyLayer, "updating");
}

GALLERY(GoldRoomLobby) {
  player.logIn();
  const auto lobby = switchUI(routes::GoldGameLobbyLayer, {GameKindID::FISH});
  shot(routes::GoldGameLobbyLayer);

  Node* root = lobby->find("Panel_root");
  for (const auto& [kind, name] : {std::pair{GameKindID::MJ, "entries"}, {GameKindID::DDZ, "doudizhuEntries"}}) {
    root->removeAllChildren();
    // GameButtonNode::create is given only the parent, so the kind has to be set before it. The
    // old buttons are removed first, or both sets would pile up in the same panel.
    GlobalUserItem->dwGameID = kind;
    GameButtonNode::create(*root);
    shot(routes::GoldGameLobbyLayer, name);
  }
}

}  // namespace parlour::test
