/*
 * Pictures gifts, mail, tasks, the backpack and activities. A scene sets up the player in standin,
 * logs in, reaches a view by a button or by its path, and takes its picture. Loops close each view
 * before going on to the next.
 */
#include "client/routes/Activities.h"
#include "client/net/LoginNetManager.h"
#include "client/routes/Common.h"
#include "gallery/Scene.h"
#include "standin/games/Deeds.h"

namespace parlour::test {

// A new player who keeps the popups gets them after login. Each is awaited, pictured and closed
// before the next is awaited, and the extra second adds to the wait that shot makes anyway.
GALLERY(FirstPopups) {
  standin.player().isNew = true;
  player.logIn(Player::Popups::Keep);
  for (const std::string_view path :
       {routes::NewbieGiftView.path, routes::SigninView.path, routes::FirstRechargeView.path, routes::LuckyBoxView.path,
        routes::ActivityView.path}) {
    player.waitForView(path);
    player.wait(1);
    shot(path);
    UIManager->closeUI(path);
  }
}

// No button is used here: the views are opened by path.
GALLERY(OlderGifts) {
  player.logIn();
  for (const char* path : {"app.Lobby.Activity1YuanView", "app.Lobby.SignedView", "app.Lobby.SignedOkView"}) {
    UIManager->openUI(path);
    shot(path);
    UIManager->closeUI(path);
  }
}

GALLERY(Backpack) {
  set("bQuick", "false");
  // Item numbers with their counts, set before login. The page opened first is pictured as empty,
  // and the items follow behind Button_Other.
  standin.player().props = {{2, 5}, {10, 12}, {11, 1}, {12, 3}, {13, 2}, {14, 1}};
  player.logIn();
  openUI(routes::PackageView, {GameKindID::MJ});
  shot(routes::PackageView, "empty");
  player.tap("Button_Other");
  shot(routes::PackageView);
  player.tap("Image_use");
  player.tap("Button_add");
  shot("app.Common.OpenChestView");
}

GALLERY(Mailbox) {
  player.logIn();
  player.tap("Button_Mail");
  player.wait(1);
  shot(routes::MessageView);
  // Found by its title, so the scene depends on this letter being in the mailbox.
  player.tapText("欢迎礼包");
  shot("app.Lobby.MessageDetailView");
  player.tap("Image_Icon");
  shot(routes::Itemview);
}

GALLERY(Tasks) {
  player.logIn();
  player.tap("Button_Task");
  player.wait(1);
  shot(routes::TaskView);
  player.tap("task_2/Button_func");
  player.tap("Image_confirm");
  // Scrolls the list up by 450, so that the picture shows its lower part.
  player.drag("Panel_content", {0, 450});
  player.wait(1);
  shot(routes::TaskView, "finished");
  player.tap("Image_tab_2");
  player.type("EditBox_code", "QINGHE88");
  shot(routes::TaskView, "code");
}

// The same views as above, opened from the lobby of another game. The state keeps these pictures
// apart from the plain ones and out of the set that play returns.
GALLERY(ServicesOfDouDiZhu) {
  player.logIn();
  switchUI(routes::GameLobbyLayer, {GameKindID::DDZ});
  for (const std::string_view path : {routes::TaskView.path, routes::MessageView.path}) {
    UIManager->openUI(path);
    player.wait(1);
    shot(path, "doudizhu");
    UIManager->closeUI(path);
  }
  openUI(routes::PackageView, {GameKindID::DDZ});
  shot(routes::PackageView, "doudizhu");
}

GALLERY(Activities) {
  player.logIn();
  // Only the first pair spells out its type, and the others are converted to it.
  for (const auto& [button, path] : {std::pair{"Button_OpenMatch", routes::ActivityBattleView.path},
                                     {"Button_XSDL", routes::Activity_xsdl.path},
                                     {"Button_LuckyTurntable", routes::ActivityLotteryView.path},
                                     {"Button_XSYD", routes::Activity_xsydhl.path}}) {
    player.tap(button);
    player.wait(1);
    shot(path);
    UIManager->closeUI(path);
  }
  player.tap("Button_XSYD");
  player.tap("Panel_23");
  shot(routes::Activity_xsydhl, "rules");
}

GALLERY(WheelStopped) {
  standin.player().state<standin::Deeds>().of(standin.today()).games[201].freeHands = 3;  // the day's first draw
  player.logIn();
  player.tap("Button_LuckyTurntable");
  player.tap("Button_lottery");
  // The reward opens when the wheel has stopped, so waiting for it spares the scene a guess at how
  // long the spin takes. Confirming it uncovers the wheel again.
  player.waitForView(routes::ObtainRewardsView);
  player.tap("Image_confirm");
  shot(routes::ActivityLotteryView, "stopped");
}

GALLERY(ReliefAndOffers) {
  player.logIn();
  // Asks directly with the command instead of losing the player's money in a game first.
  LoginNetManager->send(Command{3, 260});
  player.settle();
  shot(routes::BankruptcyView);
  closeUI(routes::BankruptcyView);

  // Both offer views are opened with this same data as their argument.
  const Json offer = *Json::parse(R"({"backScore": 36800, "grade": {"serialNum": 1, "money": 6, "oldMoney": 18,
                                                                   "reward": [{"currencyNum": 96800}]}})");
  for (const auto& route : {routes::LuckyBoxAwardView, routes::LuckyBackView}) {
    openUI(route, {offer});
    shot(route);
    closeUI(route);
  }
}

}  // namespace parlour::test
