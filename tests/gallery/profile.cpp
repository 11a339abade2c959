/*
 * Photographs the treasure contest, the player's profile and the small popups around it, mostly by
 * tapping through the lobby as a player would. Settings are stored before the login, so the client
 * has them from the start.
 */
#include "client/routes/Activities.h"
#include "gallery/Scene.h"

namespace parlour::test {

GALLERY(TreasureContest) {
  player.logIn();
  player.tap("Button_Treasure");
  shot(routes::ActivityDuoBaoView);
  player.wait(5);
  // Aims 110 units to the right of the list's centre, since the target is given by its place and
  // not by a node's name.
  player.tapAt(player.centerOf("list_left") + Vec2{110, 0});
  shot(routes::ActivityDuoBaoView, "waiting");
  player.tap("btn_hdgz");
  shot(routes::ActivityDuoBaoView, "rules");
}

GALLERY(TreasureRulesOfBloodBattle) {
  set("_bLine", "true");
  player.logIn();
  player.tap("Button_Treasure");
  player.tap("btn_hdgz");
  shot(routes::ActivityDuoBaoView, "bloodBattle");
}

GALLERY(Profile) {
  player.logIn();
  player.tap("Panel_Player");
  shot(routes::MyheadView);
  player.tap("item2");
  shot(routes::MyheadView, "matches");
  player.tap("item1");
  player.tap("Button_Name");
  player.type("EditBox_name", "小满");
  player.tap("Button_yes");
  // Lets the confirmed change of name settle before the same button opens the editor again.
  player.wait(4);
  player.tap("Button_Name");
  shot(routes::MyheadView, "editor");
}

GALLERY(ProfileWithBinding) {
  set("bQuick", "false");
  player.logIn();
  switchUI(routes::GameLobbyLayer, {GameKindID::DDZ});
  player.tap("Panel_Player");
  shot(routes::MyheadView, "binding");
  player.tap("item3");
  shot(routes::MyheadView, "doudizhu");
  player.tap("item1");
  player.tap("Button_binding");
  shot(routes::BindingView);
}

GALLERY(ProfilePopups) {
  player.logIn();
  for (const auto& route : {routes::EditHeadView, routes::EditNameView, routes::BindGiftView}) {
    openUI(route);
    shot(route);
    // Closed before the next one opens, so no popup lies over another in a picture.
    closeUI(route);
  }
}

}  // namespace parlour::test
