#include "client/app/Game/fish2d/FishNode.h"
#include "client/routes/TableScenes.h"
#include "proto/GameServerProtobuf.pb.h"
#include "standin/games/Tables.h"
#include "standin/games/fishing/Fishing.h"
#include "support/Angler.h"
#include "support/Journey.h"
#include "support/Rejoin.h"
#include "support/TableCapture.h"

namespace parlour::test {
namespace {

class FishingRejoin : public Journey {
 protected:
  // Of the fish at the table.
  std::set<int> fishIds() {
    std::set<int> ids;
    for (const fish::FishNode* node : angler.fishes()) ids.insert(node->model()->id_);
    return ids;
  }

  // The same seats, cannons, balances, skills and lock; the fish keep swimming meanwhile, and the bullets flying.
  void expectTheTableBack(int chair) {
    standin::Fishing& sea = standin.area<standin::Fishing>();
    angler.calmTheSea();
    sea.catchChance = 0;
    angler.sitDown(chair);
    standin.area<standin::Tables>().tableOf(standin.player())->seatBot(1);
    angler.putFish(1, 12, {300, 400});
    angler.putFish(2, 14, {800, 450});
    for (const char* button : {"Button_Add", "Button_Add"}) player.tap(button);
    player.tapAt({600, 500});
    player.wait(2);
    ASSERT_TRUE(player.seesNode("Image_Battery1/AtlasLabel_CannonNum")) << "the robot has fired";

    // The own seat's marker shows again for a moment after each snapshot, and the lobby's notice runs on.
    TableCapture::Options options{.ignoring = {"fishLayer", "bulletLayer", "isMePos", "app.UI.Marquee"}};
    const auto expectTheSameTable = [&] {
      for (const LinkLoss loss : kLinkLosses) {
        const TableCapture before = TableCapture::take(options);
        const std::vector<std::string> sent = rejoinTable(*this, loss);
        // Only the skill counts of a table that opens anew, and the shots of the automatic fire that he chose.
        EXPECT_THAT(sent, testing::Each(
                              testing::AnyOf("CMDCGetPorpsCount_200_144", "CMDCFire_200_201", "CMDCCatchFish_200_205")))
            << "sent during " << nameOf(loss);
        EXPECT_TRUE(looksTheSame(before, TableCapture::take(options))) << "after " << nameOf(loss);
        EXPECT_EQ(fishIds(), (std::set{1, 2})) << "after " << nameOf(loss);
      }
    };
    standin.timers.pause();
    expectTheSameTable();
    const std::string ownGold = fmt::format("Image_Battery{}/AtlasLabel_Money", chair);
    EXPECT_EQ(player.textOf(ownGold), std::to_string(standin.player().gold));

    // The lock fires by itself, so the balances change all the while.
    standin.timers.resume();
    player.tap("Button_suo");
    standin.timers.pause();
    player.wait(21);
    ASSERT_EQ(angler.cannon(chair).getLockFishId(), 2) << "the lock lasts, and its skill's cool-down is over";
    options.ignoring.push_back("AtlasLabel_Money");
    expectTheSameTable();
    EXPECT_EQ(angler.cannon(chair).getLockFishId(), 2);
  }

  Angler angler{*this};
};

TEST_F(FishingRejoin, TheTableComesBackAsItWas) {
  expectTheTableBack(2);
  EXPECT_TRUE(logged("the snapshot (CMDSStatusFreeBuYu_100_101) of a fishing table, at sea, for chair 2"));
}

TEST_F(FishingRejoin, TheMirroredTableOfAnUpperChairComesBackAsItWas) { expectTheTableBack(0); }

TEST_F(FishingRejoin, FishSentWhileTheLinkWasDownComeWithTheSnapshot) {
  angler.sitDown();
  for (const bool silent : {false, true}) {
    player.wait(4);
    const int last = *fishIds().rbegin();
    const int logons = standin.game.count<pb::CmdGrLogonMobile_1_2>();
    silent ? standin.game.stall() : standin.game.takeDown();
    player.wait(silent ? kSilentSeconds : 3);
    standin.game.restore();
    player.waitUntil([&] { return standin.game.count<pb::CmdGrLogonMobile_1_2>() > logons; });
    player.settle();
    EXPECT_TRUE(fishIds().contains(last + 1))
        << "the first fish sent after the link " << (silent ? "fell silent" : "went down");
  }
}

TEST_F(FishingRejoin, ARestartedClientFindsTheSeaAsFullAsItWas) {
  angler.sitDown();
  player.wait(6);
  // A few fish may swim off while the client starts again.
  const auto before = std::ssize(fishIds());
  ASSERT_GT(before, 5) << "a sea worth coming back to";
  restart();
  player.logIn();
  player.waitForNode("Button_Add");
  player.settle();
  EXPECT_GE(std::ssize(fishIds()), before - 2);
}

// The server may tell of his seat only after the snapshot, which then opens the table.
TEST_F(FishingRejoin, ARestartedClientWhoseSeatComesAfterTheSnapshotGetsItsCannon) {
  angler.sitDown();
  standin.area<standin::Tables>().tableOf(standin.player())->introducesLate = true;
  restart();
  player.logIn();
  player.waitForNode("Button_Add");
  EXPECT_TRUE(player.seesNode("Button_Cut"));
}

}  // namespace
}  // namespace parlour::test
