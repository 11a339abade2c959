#pragma once

#include "client/net/AllGameManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Rooms.h"
#include "client/routes/TableScenes.h"

#include "standin/games/PrivateRooms.h"
#include "support/CoinDealer.h"
#include "support/Player.h"

namespace parlour::test {

// A table that shows nothing, for looking at what surrounds a game apart from any game.
struct BareTable : View, GameControl {
  void handleMsg(const std::string&, const NetMessage&) override {}
};

// What the journeys and the gallery scenes of rooms, matches and records share. `Base` is their kind of rig.
template <class Base>
class RoomsGround : public Base {
 protected:
  // Logs in, with coin tosses at bare tables in place of the games.
  void logInAtBareTables() {
    tables.deal({199, 200, 201, 202, 205}, CoinDealer::factory(coins));
    this->player.logIn();
    for (const auto& scene : {routes::MJGameScene, routes::JXMJGameScene, routes::DDZGameScene}) {
      UIManager->substitute(ViewType::of<BareTable>(scene));
    }
  }

  // Creates a mahjong room and waits until bots have taken the other chairs.
  void sitInFullRoom() {
    openUI(routes::CreateRoomView, {GameKindID::MJ});
    this->player.tap("Image_create");
    this->player.waitUntil([&] { return std::ssize(AllGameManager->_UserList) == coins.chairs; });
  }

  static std::uint32_t userAt(int chair) {
    return AllGameManager->getTableUserItem(AllGameManager->GetTableID(), chair)->dwUserID;
  }

  CoinDealer::Script coins;
  standin::Tables& tables = this->standin.template area<standin::Tables>();
};

}  // namespace parlour::test
