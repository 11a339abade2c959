/*
 * Follows a season through its level table, permits, claims, offers and rankings. The server's
 * side is prepared through season, usually before the login, and requests are then sent through
 * WarfareData and awaited with player.settle. Assertions compare the client's kept data with the
 * events raised and with the number of messages the login server counted, which shows whether a
 * request was sent at all.
 */
#include "DataTest.h"
#include "standin/areas/Season.h"

namespace parlour::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class WarfareDataTest : public DataTest {
 protected:
  static WarfareData& data() { return GDataCenter->getWarfareData(); }

  // Levels count from 1, so the mask sits at level - 1, while the status word is level / 32. Level
  // 31 falls in word 0, but 32 and 33 share word 1. A set bit means the reward is still to be
  // claimed.
  static bool unclaimed(int level) {
    const std::uint32_t mask = data().param.at(level - 1).levelRewardNum;
    return (data().info->ulCommonRewardStatus.at(level / 32) & mask) == mask;
  }

  standin::Season& season = standin.area<standin::Season>();
};

TEST_F(WarfareDataTest, TheLevelTableAnswersByTrackAndLevel) {
  launch();
  EXPECT_THAT(data().getRewardData(Authority::Common, 5)->propArray, ElementsAre(RewardEntry{10, 1}));
  EXPECT_THAT(data().getRewardData(Authority::Advance, 1)->currencyArray,
              ElementsAre(RewardEntry{6, 2000}, RewardEntry{1, 1}));
  // An unknown track, level 0, level 41 and an unknown setting each give an empty result instead
  // of an error.
  EXPECT_FALSE(data().getRewardData(Authority{3}, 1));
  EXPECT_FALSE(data().getRewardData(Authority::Common, 0));
  EXPECT_EQ(data().getLevelName(7), "白银II");
  EXPECT_FALSE(data().getLevelName(41));
  EXPECT_EQ(data().getConfigValue("CommonPermitSwitch"), "1");
  EXPECT_FALSE(data().getConfigValue("Unknown"));
  EXPECT_EQ(data().getExpPercent(), 0);
}

TEST_F(WarfareDataTest, APermitOpensItsTrackAndAClaimClearsOnlyItsOwnBit) {
  season.standingOf(standin.player()) = {.level = 33, .exp = 370};
  player.logIn();
  // Reaching level 33 is not enough: without the permit the claim is refused with a message.
  data().reqWarfareReward(32, Authority::Common);
  player.waitForText("请先开启战令");

  data().reqUpdateAuthority(Authority::Common);
  player.waitForText("权限开启成功");
  player.settle();
  EXPECT_EQ(data().info->wAuthority, Authority::Common);
  EXPECT_EQ(data().getExpPercent(), 20);

  const double tickets = GlobalUserItem->dUserBeans;
  data().reqWarfareReward(32, Authority::Common);
  player.settle();
  EXPECT_TRUE(player.isOpen(routes::ObtainRewardsView));
  EXPECT_EQ(GlobalUserItem->dUserBeans - tickets, data().getRewardData(Authority::Common, 32)->currencyArray.at(0).num);
  // Level 31 lies in the word before and 33 in the same word, so a claim that cleared a whole word
  // or the wrong one would show here.
  EXPECT_TRUE(unclaimed(31) && !unclaimed(32) && unclaimed(33));
}

TEST_F(WarfareDataTest, AClosedSeasonIsNotAskedAbout) {
  season.isOff = true;
  player.logIn();
  data().reqWarfareInfo();
  player.settle();
  EXPECT_EQ(standin.login.count({3, 602}), 0);
}

TEST_F(WarfareDataTest, OffersAreFetchedOnceUnlessTheShopCameEmpty) {
  player.logIn();
  const auto& shopChanges = heard(E_WARFARE_EXPSHOP_CHANGED);
  // An empty shop does not count as fetched, so the first visit below still asks for it. Settling
  // inside the loop lets that answer arrive before the second visit.
  receive(pb::SUBWarOrderRechargeCon_3_619());
  for (int visit = 0; visit < 2; ++visit) {
    data().reqExpShopInfo();
    data().reqExpExchangeInfo();
    player.settle();
  }
  EXPECT_EQ(standin.login.count({3, 618}), 1);
  EXPECT_EQ(standin.login.count({3, 614}), 1);
  // Three changes against one fetch: the event also comes when no request was sent.
  EXPECT_THAT(shopChanges, SizeIs(3));
  EXPECT_TRUE(std::ranges::is_sorted(data().expShopInfo, std::greater(), &ExpPack::Sort));

  const auto& results = heard(E_WARFARE_EXPEXCHANGE_SUCCESS);
  data().reqExpExchange(data().expExchangeInfo->offers.at(0).ExchangeID);
  player.settle();
  // The refusal arrives on the event named for success, so a listener has to look at ErrorMessage.
  EXPECT_EQ(results.at(0).ErrorMessage, "达到满级后才能兑换");
}

TEST_F(WarfareDataTest, EachRankingIsPagedToItsEndAndAnUnaskedPageIsDropped) {
  player.logIn();
  // Each page has to arrive before rankHasNextPage can tell whether another follows, hence the
  // settle in each round.
  do {
    data().reqMoreCurRankInfo();
    player.settle();
  } while (data().rankHasNextPage(Season::Current));
  const SeasonRanking& ranking = data().curRankInfo;
  ASSERT_THAT(ranking.rows, SizeIs(standin.accounts.bots().size() + 1));
  for (int rank = 0; const auto& row : ranking.rows) EXPECT_EQ(row.RankID, ++rank);
  // SelfRank counts from 1, the rows from 0.
  EXPECT_EQ(ranking.rows.at(ranking.SelfRank - 1).UserID, standin.player().id);

  const auto& changes = heard(E_WARFARE_RANK_CHANGED);
  pb::SUBWarOrderRankInfoResp_3_613 unasked;
  unasked.add_rankid(1);
  for (const int isLast : {1, 2}) {
    unasked.set_islast(isLast);
    receive(unasked);
  }
  // The current ranking was already read to its end and stays silent. The other one does announce
  // a change, but the row nobody asked for is left out of it.
  ASSERT_THAT(changes, SizeIs(1));
  EXPECT_EQ(changes[0].IsLast, Season::Last);
  EXPECT_THAT(changes[0].rows, IsEmpty());
}

}  // namespace
}  // namespace parlour::test
