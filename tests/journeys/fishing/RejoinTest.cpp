#include "client/app/Game/fish2d/FishNode.h"
#include "client/routes/TableScenes.h"
#include "proto/GameServerProtobuf.pb.h"
#include "standin/games/fishing/Fishing.h"
#include "support/Angler.h"
#include "support/Journey.h"
#include "support/Rejoin.h"

namespace parlour::test {
namespace {

// The fish at a table, by id.
class FishingRejoin : public Journey {
 protected:
  std::set<int> fishIds() {
    std::set<int> ids;
    for (const fish::FishNode* node : angler.fishes()) ids.insert(node->model()->id_);
    return ids;
  }

  Angler angler{*this};
};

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
  const std::size_t before = fishIds().size();
  restart();
  player.logIn();
  player.waitForNode("Button_Add");
  player.settle();
  EXPECT_GE(fishIds().size(), before - 2);
}

}  // namespace
}  // namespace parlour::test
