#include "NetworkJourney.h"
#include "client/app/Common/msg.h"
#include "proto/GameServerProtobuf.pb.h"
#include "standin/games/RoomList.h"
#include "standin/games/Tables.h"
#include "support/CoinDealer.h"

namespace parlour::test {
namespace {

// The sessions against the stand-in's own seating, which chooses what is said and when.
class Seating : public NetworkJourney {
 protected:
  Seating() {
    tables.deal({toInt(GameKindID::MJ)}, CoinDealer::factory(script));
    logIn();
  }

  void signUp(standin::RoomType type) {
    const int serverId = standin.area<standin::RoomList>().get(toInt(GameKindID::MJ), type).id;
    AllGameManager->joinMatch(*LoginNetManager->getRoomByServerID(serverId),
                              *LoginNetManager->getMatchByServerID(serverId), GameSession::logonTo(GameKindID::MJ),
                              msg::createSitDown());
    // tableOf yields nothing until the player is seated, so the seat is tested before inHand is
    // asked of it.
    player.waitUntil([&] { return tables.tableOf(standin.player()) && tables.tableOf(standin.player())->inHand(); });
    player.settle();
  }

  CoinDealer::Script script;
  standin::Tables& tables = standin.area<standin::Tables>();
};

TEST_F(Seating, ARestartedClientFindsItsFreeTableAgain) {
  script.seconds = 600;
  signUp(standin::RoomType::Free);
  restart();
  start();
  player.logIn(Player::Popups::Keep);
  player.waitForView(routes::MJGameScene);

  EXPECT_TRUE(AllGameManager->bPickup);
  EXPECT_EQ(AllGameManager->GetMeChairID(), tables.playerChair);
  EXPECT_EQ(AllGameManager->_UserList.size(), 4u);
  EXPECT_EQ(standin.game.count<pb::CMDGFGameOption_100_1>(), 1);
}

TEST_F(Seating, TheWinnerOfARoundIsPromoted) {
  script.winner = tables.playerChair;
  script.stakeInCells = 20;
  signUp(standin::RoomType::EliminationMatch);
  // The panel is looked for only after bEliminate holds a value; checked earlier, the list of
  // calls could still lack it.
  player.waitUntil([] { return AllGameManager->bEliminate.has_value(); });
  EXPECT_THAT(callsOf(routes::MatchEliminateEndView), testing::Contains("panel 1"));
}

}  // namespace
}  // namespace parlour::test
