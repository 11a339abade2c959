#include "DataTest.h"
#include "client/net/LoginNetManager.h"
#include "client/routes/Activities.h"
#include "standin/areas/Activities.h"
#include "standin/games/Deeds.h"

namespace parlour::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum ActivityStatus;

class ActivityDataTest : public DataTest {
 protected:
  static ActivityData& data() { return GDataCenter->getActivityData(); }

  void receiveStatus(int activity, const std::string& json) {
    pb::DBOGPActUserStaJson_3_408 status;
    status.set_wactivityid(activity);
    status.set_szjson(json);
    receive(status);
  }
};

TEST_F(ActivityDataTest, ClaimingATierPaysOnceAndRefreshesTheStatusAndTheDot) {
  // Twelve losses reach the conditions 5 and 10 but not 20. Tier 1 is already claimed, which
  // leaves tier 2 as the one to collect.
  standin.player().losses = 12;
  standin.player().state<standin::Deeds>().ever.matchesWon = 3;
  standin.player().state<standin::Activities::Progress>().joinClaimed = {1};
  // The day's first draw of the wheel.
  standin.player().state<standin::Deeds>().of(standin.today()).games[201].freeHands = 3;
  player.logIn();
  data().reqActivityParam();
  data().reqBattleStatus();
  player.settle();
  EXPECT_THAT(data().getBattleParam()->JoinGift.condition, ElementsAre(5, 10, 20, 50, 100));
  EXPECT_THAT(data().getBattleStatus()->JoinGift.status,
              ElementsAre(Received, Receivable, Unfinished, Unfinished, Unfinished));
  EXPECT_TRUE(data().showRedPointBattle);

  const auto& results = heard(E_ACTIVITY_GET_BATTLE_REWARD);
  const std::int64_t cards = GlobalUserItem->lRoomCard;
  data().reqBattleReward(BattleActivityType::JoinGift, 2);
  // The second claim of the same tier must fail, so the three claims together add just 2 cards.
  data().reqBattleReward(BattleActivityType::JoinGift, 2);
  data().reqBattleReward(BattleActivityType::RankGift, 1);
  player.settle();
  // The last claim was for RankGift, so its tier travels in FirstReward while JoinReward carries
  // 65535.
  EXPECT_EQ(standin.login.last<pb::SUBGPACTREJson_3_410>().szjson(), R"({"JoinReward":65535,"FirstReward":1})");
  ASSERT_THAT(results, SizeIs(3));
  EXPECT_TRUE(results[0].succeed && !results[1].succeed && results[2].succeed);
  EXPECT_EQ(GlobalUserItem->lRoomCard, cards + 2);
  EXPECT_FALSE(data().getBattleStatus()->JoinGift.hasRecivableItem);
  EXPECT_FALSE(data().showRedPointBattle);
  // The wheel's draw has not been used, so its tab keeps the dot after the battle dot has gone.
  EXPECT_TRUE(data().RedPointTab.at(2));
}

TEST_F(ActivityDataTest, TheWheelStopsWhereTheSpinSaid) {
  standin.player().state<standin::Deeds>().of(standin.today()).games[201].freeHands = 3;  // the day's first draw
  player.logIn();
  const auto& spins = heard(E_ACTIVITY_GET_LOTTERY_REWARD);
  data().reqLotteryReward();
  data().reqLotteryStatus();
  player.settle();
  EXPECT_EQ(data().getLotteryStatus()->lotteryPosition, (*Json::parse(spins.at(0).content))["ArrowPosition"].int32());
  EXPECT_EQ(data().getLotteryStatus()->leftTime, 0);
}

TEST_F(ActivityDataTest, UnusableJsonChangesNothingOrCountsAsEmpty) {
  player.logIn();
  // Numbers may come as text, so "4" reads as 4. Of the four tasks just TaskID 3 is kept: 0, -1
  // and the bare 7 are dropped.
  receiveStatus(2, R"({"LeftCount":"4","TaskArray":[{"TaskID":0},{"TaskID":3,"TaskObject":5},{"TaskID":-1},7]})");
  const auto& changes = heard(E_ACTIVITY_LOTTERY_CHANGED);
  receiveStatus(2, "{");
  EXPECT_THAT(changes, IsEmpty());
  EXPECT_EQ(data().getLotteryStatus()->leftTime, 4);
  ASSERT_THAT(data().getLotteryStatus()->taskList, SizeIs(1));
  EXPECT_EQ(data().getLotteryStatus()->taskList[0].TaskObject, 5);

  data().reqActivityParam();
  player.settle();
  // A parameter reply replaces the whole set, so the battle parameters loaded before vanish when
  // it names activity 2 alone.
  pb::SUBGPACTLIJSONResp_3_407 onlyTheWheel;
  onlyTheWheel.add_activityparameter()->set_wactivityid(2);
  receive(onlyTheWheel);
  EXPECT_FALSE(data().getBattleParam());
  EXPECT_THAT(data().getLotteryParam()->propType, IsEmpty());
}

TEST_F(ActivityDataTest, TheCentresListIsSortedByNumber) {
  player.logIn();
  standin.http.answer("game-activity/show", *Json::parse(R"([{"sort":"3"},{"sort":"10"},{"sort":1}])"));
  data().reqActivityShowList();
  player.settle();
  // The order is descending by value, so 10 comes before 3; compared as text, 3 would lead. Each
  // entry keeps its sort in the form it came in.
  EXPECT_EQ(Json::array(data().activityShowList).dump(), R"([{"sort":"10"},{"sort":"3"},{"sort":1}])");
}

TEST_F(ActivityDataTest, TheFirstRechargeGiftOpensByItselfOnlyOnAFreshFirstLogon) {
  struct StandInGift : View {};
  player.logIn();
  player.wait(5);
  UIManager->substitute(ViewType::of<StandInGift>(routes::FirstRechargeView));
  // The opening case has to stand last, since nothing closes the view between cases. The stage is
  // stored in each case, even when no window opens.
  const struct {
    int stage;
    bool firstLogon, reconnecting, opens;
  } cases[] = {{3, true, false, false},
               {-1, true, false, false},
               {1, false, false, false},
               {0, true, true, false},
               {2, true, false, true}};
  for (const auto& [stage, firstLogon, reconnecting, opens] : cases) {
    GlobalUserItem->isFirstLogon = firstLogon;
    LoginNetManager->bReconnect = reconnecting;
    UIManager->sdopen = true;
    pb::SUBGPACTIVITYBUTTONRESULT_3_405 button;
    button.set_wphpactivityid(toInt(ActivityType::FirstRechargeGift));
    button.set_wresultparm(stage);
    receive(button);
    player.wait(0.6);
    EXPECT_EQ(data().stage, stage);
    EXPECT_EQ(static_cast<bool>(player.isOpen(routes::FirstRechargeView)), opens) << "stage " << stage;
  }
}

TEST_F(ActivityDataTest, StoreReviewIgnoresTheButtonsAndSoNeverAsksForTheGift) {
  set("G_IOSAudit", "true");
  player.logIn();
  // With the flag on, this request never reaches the server, while the newbie gift below is still
  // loaded.
  data().reqGetFirstRechargeInfo();
  data().reqGetNewbieGiftInfo();
  player.settle();
  EXPECT_THAT(data().buttonShow, ElementsAre(testing::Pair(ActivityType::SignGift, true)));
  EXPECT_EQ(standin.http.count("recharge/first-reward"), 0);
  EXPECT_THAT(data().newbieGiftInfo.items(), SizeIs(4));
}

}  // namespace
}  // namespace parlour::test
