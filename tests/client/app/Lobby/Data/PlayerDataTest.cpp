/*
 * Checks what the client keeps about its player, from balances and profile to names and the reset,
 * and at the end checkMessage, which needs no client. Most tests log in, send a request and settle
 * so that the reply has been stored, then compare the client's fields with known values. Where
 * requests are counted, the number is taken relative to one read after login, so that earlier
 * traffic does not matter.
 */
#include "DataTest.h"
#include "client/app/Lobby/Data/common.h"
#include "engine/Stage.h"
#include "engine/widgets/Text.h"
#include "proto/MixDataServerProtobuf.pb.h"
#include "standin/areas/Notices.h"

namespace parlour::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class PlayerDataTest : public DataTest {
 protected:
  static PlayerData& data() { return GDataCenter->getPlayerData(); }
};

TEST_F(PlayerDataTest, EachBalanceLandsInItsOwnField) {
  player.logIn();
  auto& account = standin.player();
  std::tie(account.callTickets, account.zoBeans, account.matchTickets) = std::tuple(1, 2, 3);
  // The six values differ, so a swapped field shows: callTickets goes to lUserScore, zoBeans to
  // lUserIngot and matchTickets to dUserBeans. The gold does not fit 32 bits.
  std::tie(account.roomCards, account.diamonds, account.gold) = std::tuple(4, 5, 6'000'000'000);
  const auto& updates = heard(E_USER_RESOURCE_UPDATED);
  data().reqUpdateResource();
  player.settle();

  const UserRecord& user = *GlobalUserItem;
  EXPECT_EQ(std::tie(user.lUserScore, user.lUserIngot, user.dUserBeans, user.lRoomCard, user.lDiamonds, user.lGold),
            std::tuple(1, 2, 3.0, 4, 5, 6'000'000'000));
  EXPECT_THAT(updates, SizeIs(1));
}

TEST_F(PlayerDataTest, GearsAreGroupedByCurrencyAndSurviveABadReply) {
  player.logIn();
  // Ids arrive as text or as numbers; both spellings of type 1 land under ROOMCARD, in reply
  // order.
  standin.http.answer("recharge/gear", *Json::parse(R"([{"id":7,"recharge_type_id":"1","money":"0.5"},
      {"id":"8","recharge_type_id":6},{"id":9,"recharge_type_id":1}])"));
  data().reqRechargeInfo();
  player.settle();
  const auto& changes = heard(E_LOBBY_RECHARGE_CHANGED);
  // An unreadable reply must leave the loaded gears in place and raise no change event.
  standin.http.garble("recharge/gear");
  data().reqRechargeInfo();
  player.settle();

  const auto& cards = data().rechargeMap[CurrencyType::ROOMCARD];
  EXPECT_THAT(toVector(cards, [](const auto& gear) { return gear.id; }), ElementsAre("7", "9"));
  EXPECT_EQ(cards.at(0).money, 0.5);
  EXPECT_THAT(data().rechargeMap[CurrencyType::GOLD], SizeIs(1));
  EXPECT_THAT(changes, IsEmpty());
}

TEST_F(PlayerDataTest, ARepeatedNoticeJumpsTheQueueAndTakesTurnsUntilItIsUsedUp) {
  auto& notices = standin.area<standin::Notices>();
  notices.greetings.clear();
  player.logIn();
  UIManager->fetchNextMarquee = nullptr;  // the test takes the strip's place
  notices.scroll("a", 0);
  notices.scroll("b", -1);
  notices.scroll("X", 3);
  player.settle();

  std::string shown;
  while (const auto entry = data().fetchNextMarquee()) shown += entry->msg;
  // X has three showings: one before a and b, the other two after them. The counts 0 and -1 give
  // one showing each.
  EXPECT_EQ(shown, "XabXX");

  notices.popUp("今晚停服维护");
  player.waitForView(routes::TipsView);
  EXPECT_TRUE(player.sees("今晚停服维护"));
}

TEST_F(PlayerDataTest, OnlyTheOwnProfileIsKeptAndAnEditReachesTheUserRecord) {
  standin.player().gender = 0;  // a woman, who is 1 on her card
  player.logIn();
  data().reqPlayerInfo();
  // The other user's profile is asked for last, yet playerInfo must go on holding the player's
  // own.
  data().reqPlayerInfo(standin.accounts.bots().front()->id);
  player.settle();
  const PlayerProfile& profile = data().playerInfo;
  EXPECT_EQ(profile.UserInfo.dwUserID, standin.player().id);
  EXPECT_EQ(profile.recordArray.at(2).wKindID, GameKindID::JXMJ);
  EXPECT_THAT(profile.recordArray.at(2).stUserCard.stWeave.at(0).cbEatCards, ElementsAre(0x12, 0x14));
  EXPECT_EQ(profile.recordArray.at(2).stUserCard.cbPram2, 0x06);

  data().reqSavePlayerInfo({.szHeadUrl = "12"});
  // A save that sets just the name still sends a gender: the 1 of the profile, not a 0 for the
  // field left out.
  data().reqSavePlayerInfo({.szName = "清一色"});
  player.settle();
  EXPECT_EQ(standin.login.last<pb::CMDMBSetUserInfoRequest_600_605>().cbgender(), 1);
  EXPECT_EQ(GlobalUserItem->szThirdPartyUrl, "12");
  EXPECT_GT(profile.iChangeNameCost, 0);

  data().reqSavePlayerInfo({.szName = standin.accounts.bots().front()->nickName});
  player.waitForText("已经有人使用");
  EXPECT_EQ(GlobalUserItem->szNickName, "清一色");
}

TEST_F(PlayerDataTest, AChestShowsItsContentsAndReloadsTheBackpackOrElseSaysWhyNot) {
  player.logIn();
  const int reloads = standin.login.count<pb::SUBGPPACKPROPLOADReq_3_270>();
  const std::int64_t gold = GlobalUserItem->lGold;
  data().reqOpenChest(10, 2);
  player.waitForText("1600");
  EXPECT_EQ(GlobalUserItem->lGold, gold + 1600);

  // The chests no longer suffice, so this call fails and must not reload the backpack: one reload
  // is counted for both calls.
  data().reqOpenChest(10, 2);
  player.waitForText("宝箱数量不足");
  EXPECT_EQ(standin.login.count<pb::SUBGPPACKPROPLOADReq_3_270>(), reloads + 1);

  // Type 4 has no amount to go with it and is dropped.
  EXPECT_THAT(pairRewards(std::vector{6, 4}, std::vector{500}), ElementsAre(RewardEntry{6, 500}));
}

TEST_F(PlayerDataTest, TheFirstShareOfTheDayIsRewardedTwoSecondsLater) {
  player.logIn();
  const auto& shared = heard(E_PLAYER_INFO_SHARE_CHANGED);
  data().reqPersonalShare();
  data().reqDailyFirstShare();
  data().reqDailyFirstShare();
  // The two checks enclose the delay: no window after 1.5 seconds, an open one after 2.5.
  player.wait(1.5);
  EXPECT_FALSE(player.isOpen(routes::ObtainRewardsView));
  player.wait(1);
  EXPECT_TRUE(player.isOpen(routes::ObtainRewardsView));

  receive(pb::SQueryPersonalShareRes_3_652());
  EXPECT_THAT(shared, ElementsAre(false, true, true));
}

TEST_F(PlayerDataTest, ANameIsFetchedOnceForAllWidgetsThatAreStillThere) {
  player.logIn();
  standin.login.withhold<pb::UserNameAndURL_3_600>();
  Node* seat = stage().topNode()->add();
  auto* head = seat->add<Sprite>();
  auto* gone = seat->add<Sprite>();
  auto* name = seat->add<Text>();
  const int before = standin.login.count<pb::UserNameAndURL_3_600>();
  // Settling first lets pending requests reach the server before they are counted.
  const auto requests = [&] { return player.settle(), standin.login.count<pb::UserNameAndURL_3_600>() - before; };
  data().refeshInfo(77, gone);
  data().refeshInfo(77, head);
  // Both calls share one request. This widget leaves before the answer comes, which must then
  // reach head alone.
  gone->removeFromParent();
  EXPECT_EQ(requests(), 1);

  pb::UserNameAndURLResp_3_601 reply;
  reply.set_dwuserid(77);
  // Without bsuccess the reply counts as a failure. The next call asks again, and head keeps its
  // place: the later success fills it although it was registered before the failure.
  receive(reply);
  data().refeshInfo(77, nullptr);
  EXPECT_EQ(requests(), 2) << "a failed fetch is tried again";

  reply.set_bsuccess(true);
  reply.set_sznickname("老张");
  reply.set_szheadurl("20");
  receive(reply);
  // The name is known by now, so the widget is filled without a third request.
  data().refeshInfo(77, nullptr, name);
  // The head number 20 is padded to four digits in the file name.
  EXPECT_EQ(head->image(), "common/headicons/0020.png");
  EXPECT_EQ(name->text(), "老张");
  EXPECT_EQ(requests(), 2);
}

TEST_F(PlayerDataTest, AResetForgetsTheUserButNotTheSeason) {
  player.logIn();
  data().reqPlayerInfo();
  GDataCenter->getWarfareData().reqWarfareInfo();
  GDataCenter->getMessage().set(*Json::parse(R"([{"id":1}])"));
  player.settle();

  // The reset drops the loaded warfare info but leaves isOpening true, and the activity stage goes
  // back to -1 rather than 0.
  GDataCenter->reset();
  EXPECT_EQ(GDataCenter->getLoginData().loadLastLoginData().loginType, LoginType::None);
  EXPECT_EQ(data().playerInfo.UserInfo.dwUserID, 0);
  EXPECT_EQ(GDataCenter->getMessage().len(), 0);
  EXPECT_EQ(GDataCenter->getTaskData().getTaskParam(2), nullptr);
  EXPECT_EQ(GDataCenter->getActivityData().stage, -1);
  EXPECT_FALSE(GDataCenter->getWarfareData().info);
  EXPECT_TRUE(GDataCenter->getWarfareData().isOpening());
}

TEST(CheckMessage, CopiesJustTheDescribedFields) {
  pb::DboGpMJUserInfo_3_650 profile;
  profile.mutable_userinfo()->set_sznickname("Li");
  profile.mutable_userinfo()->set_isex(1);
  profile.add_recordarray()->mutable_stusercard()->add_ihucard(9);
  // A field must be both listed and filled to be copied: isex is filled but not listed, iLeavel is
  // listed but not filled. A repeated field becomes an array, and a nested list picks the fields
  // inside a message.
  const Json copy = checkMessage(
      profile,
      {{"UserInfo", {{"szNickName"}}}, {"iLeavel"}, {"unknown"}, {"recordArray", {{"stUserCard", {{"iHuCard"}}}}}});
  EXPECT_EQ(copy.dump(), R"({"UserInfo":{"szNickName":"Li"},"recordArray":[{"stUserCard":{"iHuCard":[9]}}]})");
}

}  // namespace
}  // namespace parlour::test
