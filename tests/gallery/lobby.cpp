#include "client/routes/Lobby.h"
#include "gallery/Scene.h"

namespace parlour::test {

GALLERY(GameLobby) {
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
  player.tap("Button_More");
  shot(routes::GameLobbyLayer, "more");
  player.tap("Button_Knapsack");
  shot(routes::ShareView);
}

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
  for (const char* key : {"1", "0", "0", "2"}) player.tap(key);
  shot(routes::JoinRoomView);
}

}  // namespace parlour::test
