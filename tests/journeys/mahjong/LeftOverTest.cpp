#include <fmt/core.h>

#include "MahjongJourney.h"
#include "client/model/zq.h"
#include "client/net/AllGameManager.h"
#include "proto/gameUserCmd.pb.h"
#include "proto/xuezhandaodi.pb.h"

namespace parlour::test {
namespace {

using namespace mj;

// What an earlier hand or an earlier table leaves in the session must not be taken for the present one.
class LeftOver : public MahjongJourney {
 protected:
  // The others go on thinking, so that nothing but the test speaks.
  void playARoom() {
    me.createRoom(kBloodBattle, {.hands = 4});
    playUntilOwnTurn();
    me.dealer.secondsToThink = me.dealer.secondsForATurn = 1000;
  }
};

// The table reads a user's total from his record at every change of status, during a hand too.
TEST_F(LeftOver, TheTotalsOfAHandOutlastTheNextChangeOfStatus) {
  playARoom();
  MJPlayerNode& other = seat(me.scene().SwitchViewChairID(1));
  const auto changeStatus = [this, user = *other.info](int status) {
    serverSends<pb::CMDGRUserStatus_3_102>(
        fmt::format("dwUserID: {} UserStatus {{ wTableID: {} wChairID: 1 cbUserStatus: {} }}", user.dwUserID,
                    user.wTableID, status));
  };
  changeStatus(zq::US_OFFLINE);
  changeStatus(zq::US_PLAYING);
  serverSends<pb::sGameEnd_200_106>("lUserTmpScore: [40, -10, -15, -15]");
  ASSERT_EQ(other.score, -10);
  changeStatus(zq::US_READY);
  EXPECT_EQ(other.score, -10);
}

TEST_F(LeftOver, AnEliminationMatchBeforeChangesNothingAtAPrivateRoom) {
  playARoom();
  AllGameManager->iMatchType = MatchType::Elimination;
  serverSends<pb::sGameEnd_200_106>("bFinish: 0");
  player.wait(1.2);
  ASSERT_TRUE(player.isOpen(routes::MJGameEndView));
  EXPECT_NE(player.find<Sprite>("Image_ok")->image(), "common/common/Word_Confirm_White.png");
}

}  // namespace
}  // namespace parlour::test
