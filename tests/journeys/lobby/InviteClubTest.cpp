/*
 * Checks the invitation view: binding to an inviter by ID, and the milestones that a player claims
 * or still has to reach. Each test begins with that view open over the lobby and compares what the
 * client sends with the balances, views and dot that follow. Taps, long presses and small
 * movements are told apart, since only some of them may claim.
 */
#include "standin/areas/InviteClub.h"

#include "client/routes/Activities.h"
#include "journeys/lobby/LobbyJourney.h"
#include "proto/MixDataServerProtobuf.pb.h"

namespace parlour::test {

// The player begins with the first milestone claimed and the second reached; the third brings a prop.
class Invitations : public LobbyJourney {
 protected:
  void SetUp() override {
    player.logIn();
    player.tap("Button_Invite");
    player.wait(1);
  }

  // Milestones count from 1 and list items from 0.
  Node* milestone(int id) { return player.find<ListView>("Panel_Info/ListView")->item(id - 1); }

  void bindTo(const std::string& id) {
    player.type("TextField", id);
    player.tap("Button_Sure");
  }
};

TEST_F(Invitations, OnlyAPlainIdIsSentAndBindingPaysOnce) {
  const std::int64_t gold = GlobalUserItem->lGold;
  player.tap("Button_Bind");
  // None of these may reach the server; the last is 2^32, one more than 32 bits can hold.
  for (const char* text : {"", "1e5", "-7", "12.5", "0x10", " 12", "4294967296"}) bindTo(text);
  EXPECT_EQ(standin.login.count<pb::cMixCUserEnterClub_661_3>(), 0);
  bindTo(std::to_string(GlobalUserItem->dwUserID));
  EXPECT_TRUE(player.sees("不能绑定自己"));

  const std::string inviter = std::to_string(standin.accounts.bots().front()->id);
  bindTo(inviter);
  EXPECT_TRUE(player.isOpen(routes::ObtainRewardsView));
  EXPECT_EQ(GlobalUserItem->lGold, gold + 20000);
  closeUI(routes::ObtainRewardsView);
  player.tap("Button_Details");
  player.waitForText("已绑定ID：" + inviter, 1);
}

TEST_F(Invitations, ATapClaimsOrInvitesAndTheLobbysDotFollows) {
  const std::int64_t cards = GlobalUserItem->lRoomCard;
  EXPECT_TRUE(player.seesNode("Button_Invite/dot"));
  player.tap(milestone(2));
  EXPECT_EQ(GlobalUserItem->lRoomCard, cards + 5);
  EXPECT_TRUE(milestone(2)->child("Button_Get")->visible());
  EXPECT_FALSE(player.seesNode("Button_Invite/dot"));
  closeUI(routes::ObtainRewardsView);

  // Not reached yet, so the tap shares an invitation instead; the one reward request counted is
  // still that of milestone 2.
  player.tap(milestone(3));
  EXPECT_EQ(host().bridges.count("wxShareToFriend"), 1);
  EXPECT_EQ(standin.login.count<pb::cMixClubReward_661_10>(), 1);

  // Two more joiners make five invited in all, and the dot comes back with them.
  for (const int bot : {10, 11})
    standin.area<standin::InviteClub>().join(*standin.accounts.bots()[bot], standin.player());
  player.settle();
  EXPECT_TRUE(player.sees("已邀请：5人"));
  EXPECT_TRUE(player.seesNode("Button_Invite/dot"));
}

TEST_F(Invitations, HoldingAPropShowsItsTipInsteadOfActing) {
  stopAt(routes::Itemview);
  player.press(milestone(3)->worldPosition());
  player.wait(0.5);
  EXPECT_EQ(argsOf(routes::Itemview).propId, 12);
  // Letting go closes the tip and must not count as a tap, which would share.
  player.release();
  player.settle();
  EXPECT_FALSE(player.isOpen(routes::Itemview));
  EXPECT_EQ(host().bridges.count("wxShareToFriend"), 0);
}

TEST_F(Invitations, AFingerThatRestsAndThenMovesClaimsNothing) {
  const Vec2 room = milestone(2)->worldPosition();
  player.press(room);
  player.wait(0.5);
  // Two units are enough to spoil a press that has rested; without the movement, the same press
  // claims below.
  player.moveTo(room + Vec2{2, 0});
  player.release();
  player.settle();
  EXPECT_EQ(standin.login.count<pb::cMixClubReward_661_10>(), 0);

  player.press(room);
  player.wait(0.5);
  player.release();
  player.settle();
  EXPECT_EQ(standin.login.count<pb::cMixClubReward_661_10>(), 1) << "resting alone still taps a currency";
}

TEST_F(Invitations, AClaimOfAMilestoneThatDoesNotExistIsIgnored) {
  // With ids that start at 1, subtracting one from 0 would wrap round, and the other two lie past
  // the end.
  for (const std::uint32_t id : {0u, 7u, UINT32_MAX}) {
    pb::sMixClubRewardRes_661_11 granted;
    granted.set_cbrewardindex(id);
    standin.login.push(granted);
  }
  player.settle();
  EXPECT_FALSE(player.isOpen(routes::ObtainRewardsView));
  EXPECT_TRUE(player.seesNode("Button_Invite/dot"));
}

}  // namespace parlour::test
