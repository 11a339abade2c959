#include "standin/games/fishing/Fishing.h"

#include <numeric>

#include "client/app/DataCenter.h"
#include "client/extend/TableText.h"
#include "client/model/TextTable.h"
#include "client/routes/Activities.h"
#include "client/routes/Common.h"
#include "client/routes/Lobby.h"
#include "client/routes/Login.h"
#include "client/routes/Shop.h"
#include "client/routes/TableScenes.h"
#include "engine/Armature.h"
#include "proto/GameServerProtobuf.pb.h"
#include "proto/gameUserCmd.pb.h"
#include "standin/areas/Notices.h"
#include "standin/areas/Tasks.h"
#include "standin/games/Deeds.h"
#include "standin/games/Tables.h"
#include "support/Angler.h"
#include "support/Journey.h"
#include "support/Screen.h"

namespace parlour::test {
namespace {

using fish::kGoldPerBean;
using testing::Contains;
using testing::HasSubstr;

class Fishing : public Journey {
 protected:
  // The sea is calmed before anyone sits down, so that the only fish are those a test puts there
  // itself. Chair 2 is the default, and the tests that name Image_Battery2 or cannon(2) rely on
  // it.
  void sitAtCalmTable(int chair = 2) {
    angler.calmTheSea();
    angler.sitDown(chair);
  }
  // Above the player's cannon.
  Vec2 ahead(float distance) { return angler.cannon(ownChair()).getPaotaiPos() + Vec2(0, distance); }
  int ownChair() { return standin.area<standin::Tables>().playerChair; }
  // Reads the amount off the screen and not from the cannon, so a label that was not refreshed
  // shows up as a difference.
  std::string ownGold() { return player.textOf(fmt::format("Image_Battery{}/AtlasLabel_Money", ownChair())); }
  int shots() { return standin.game.count<pb::CMDCFire_200_201>(); }
  void hold(Vec2 point, double seconds) {
    player.press(point);
    player.wait(seconds);
    player.release();
  }
  // Settles after the push, so the message has taken effect before the next line looks at the
  // table.
  void push(const standin::Outgoing& message) {
    standin.game.push(message);
    player.settle();
  }

  Angler angler{*this};
  standin::Fishing& sea = standin.area<standin::Fishing>();
};

TEST_F(Fishing, AMinuteBesideTheRobotKeepsTheGoldInStepWithTheServer) {
  standin.player().gold = 50000;
  // Shorter than the minute of fire below, so that the sea changes its scene while the player is
  // shooting.
  sea.secondsPerScene = 40;
  angler.sitDown();
  player.press({500, 400});
  // Three aims of 20 seconds each make up the minute, with the finger down throughout.
  for (const Vec2 aim : {Vec2(1200, 300), Vec2(300, 200), Vec2(900, 600)}) player.moveTo(aim, 20);
  player.release();
  // Shots and catches still under way at the release must be settled before the two amounts can be
  // compared.
  player.wait(5);

  EXPECT_GT(shots(), 200);
  EXPECT_GT(standin.game.count<pb::CMDCCatchFish_200_205>(), 100);
  EXPECT_EQ(ownGold(), std::to_string(standin.player().gold));
  EXPECT_TRUE(angler.cannon(0).visible());
  EXPECT_THAT(host().audio.played, Contains(HasSubstr("catch.wav")));
  EXPECT_FALSE(logged("cannon levels")) << "a table with all its levels";
}

TEST_F(Fishing, EverySpeciesSwimsAndDiesWithItsEffects) {
  sitAtCalmTable();
  std::vector<int> types(fish::MAX_BIRD_TYPE);
  std::iota(types.begin(), types.end(), 0);
  types.insert(types.end(), {40, 41, 42, 50, 51, 52, 53, 54});
  // Ids are type + 1, so further down fish 4 is type 3 and fish 25 is type 24. The extra types
  // must not repeat one from the iota range, or two fish would share an id and the count below
  // would fall short.
  for (const int type : types) angler.putFish(type + 1, type, {100 + type * 20, 400}, 3);
  player.wait(1);
  ASSERT_EQ(angler.fishes().size(), types.size());
  const std::string before = angler.fishWithId(4)->image();
  // A tenth of a second is enough for the swimming animation to reach another frame.
  player.wait(0.1);
  EXPECT_NE(angler.fishWithId(4)->image(), before);
  EXPECT_NEAR(angler.fishWithId(4)->rotation(), 270, 0.1);
  EXPECT_EQ(angler.fishWithId(25)->rotation(), 180);

  const auto gold = angler.cannon(2).getGold();
  for (const int type : types) angler.reportCatch(2, type + 1, 100);
  player.wait(8);
  // Each catch pays 100 beans, so the total grows by the number of types * 100 * kGoldPerBean.
  EXPECT_EQ(angler.cannon(2).getGold(), gold + std::ssize(types) * 100 * kGoldPerBean);
  EXPECT_THAT(angler.fishes(), testing::IsEmpty());
  EXPECT_EQ(angler.layer("coinLayer").childCount(), 1) << "only the seat's hidden banner stays";
}

TEST_F(Fishing, AShotIsPaidAtOnceReboundsAndReportsItsHit) {
  standin.player().gold = 5000;
  sitAtCalmTable();
  player.tap("Button_Cut");
  EXPECT_EQ(player.textOf("Image_Battery2/AtlasLabel_CannonNum"), "1000");
  player.tapAt({1000, 10});
  EXPECT_EQ(shots(), 0) << "below the pivot";

  // With the server's answer to the shot held back, the drop from 5000 to 4000 can only be the
  // client's own booking of the 1000 the shot costs.
  standin.game.withhold<pb::CMDCFire_200_201>();
  player.tapAt(ahead(300));
  EXPECT_EQ(ownGold(), "4000");
  player.wait(1);
  ASSERT_EQ(angler.bullets().size(), 1);
  EXPECT_NEAR(angler.bullets()[0]->rotation(), 90, 0.1) << "on its way back down";

  angler.putFish(7, 77, ahead(400));
  angler.putFish(8, 12, ahead(200));
  player.waitUntil([&] { return angler.bullets().empty(); }, 2);
  player.settle();
  const auto report = standin.game.last<pb::CMDCCatchFish_200_205>();
  // The report must name fish 8 and not fish 7, and carry the player's own chair.
  EXPECT_EQ(std::tuple(report.chair_id(), report.fish_id_(), report.bullet_kind()), std::tuple(2u, 8, 9u));
  EXPECT_EQ(angler.fishWithId(8)->color(), fish::kRed);
}

// Each hit casts a net and its shadow, which go back after a second, each to its own pool, to be cast again.
TEST_F(Fishing, AHitsNetAndItsShadowGoBackToTheirOwnPools) {
  sitAtCalmTable();
  angler.putFish(8, 12, ahead(200));
  // The nets hang in the second child of the bullet layer, so this depends on the order in which
  // the layer's children are added.
  const Node& nets = *angler.layer("bulletLayer").children().at(1);
  const auto castNets = [&] {
    player.tapAt(ahead(300));
    player.waitUntil([&] { return angler.bullets().empty(); }, 2);
    std::vector<Node*> cast = nets.children();
    // False sorts before true, so the white net comes first and the black shadow second, whatever
    // order they were added in.
    std::ranges::sort(cast, {}, [](const Node* net) { return net->color() == kBlack; });
    return cast;
  };
  const std::vector<Node*> first = castNets();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0]->color(), kWhite);
  EXPECT_EQ(first[1]->scale(), Vec2(0.75f, 0.75f)) << "the shadow";
  EXPECT_GT(first[1]->opacity(), 100) << "fading";
  // 0.9 and then 0.2 seconds lie on either side of the one second a net lives: both are still
  // there at 0.9 and gone at 1.1.
  player.wait(0.9);
  EXPECT_EQ(nets.childCount(), 2u);
  player.wait(0.2);
  EXPECT_EQ(nets.childCount(), 0u);

  const std::vector<Node*> second = castNets();
  // The same nodes in the same roles. Had the two gone back to each other's pool, the net would
  // now be cast as the shadow and the order would be reversed.
  EXPECT_EQ(second, first);
  EXPECT_EQ(second[0]->color(), kWhite);
  // The first fade has left the shadow transparent, so its opacity has to be restored when it is
  // cast again.
  EXPECT_GT(second[1]->opacity(), 100) << "fading again";
  EXPECT_TRUE(std::ranges::all_of(second, &Node::visible));
  player.wait(1.1);
  EXPECT_EQ(nets.childCount(), 0u);
}

TEST_F(Fishing, FortyOneBulletsFlyAtMostAndASceneChangeHoldsFire) {
  sitAtCalmTable();
  pb::CMDSChangeScene_200_100 change;
  change.set_scene_(2);
  push(change);
  // The scene change takes up nearly all of these 6.5 seconds, which leaves time for a single
  // shot.
  hold(ahead(300), 6.5);
  EXPECT_EQ(shots(), 1);
  hold(ahead(300), 15);
  // Nothing swims that a bullet could hit, so they all keep rebounding and stay in the air. The
  // first shot and 40 more reach the limit, and the rest of the 15 seconds adds none.
  EXPECT_EQ(shots(), 41);
  EXPECT_EQ(static_cast<Sprite*>(angler.layer("sceneLayer").children()[0])->image(), "bg3.jpg");
}

TEST_F(Fishing, ALevelWithoutItsBulletsNeitherFiresNorHoldsUpTheOthers) {
  sitAtCalmTable();
  // A second snapshot on top of the one received when sitting down. It lists two cannon levels, 10
  // and 20 beans, but bullets for the first alone, and it puts the player on the second.
  pb::CMDSStatusFreeBuYu_100_101 status;
  status.set_mulriple_count_(2);
  for (const int beans : {10, 20}) status.add_cannon_mulriple_()->set_cannon_mulriple_(beans * kGoldPerBean);
  status.add_bullet_config_()->set_speed(900);
  pb::RoleObject& own = *status.add_role_objects_();
  own.set_chair_id_(2);
  own.set_catch_gold_(500 * kGoldPerBean);
  own.set_cannon_mulriple_(20 * kGoldPerBean);
  push(status);
  EXPECT_TRUE(
      logged("the fishing table has 2 cannon levels but bullets for only 1: level 2 and those above it do not "
             "fire"));
  hold(ahead(300), 3);
  EXPECT_EQ(shots(), 0);

  // Another seat's shot at the level without bullets must be passed over too, as there is nothing
  // to draw it with.
  pb::CMDSSendBullet_200_109 shot;
  shot.set_chair_id_(1);
  shot.set_bullet_mulriple_(20 * kGoldPerBean);
  push(shot);
  EXPECT_THAT(angler.bullets(), testing::IsEmpty());

  // Back at 10 beans, the level that has bullets, the same cannon fires again.
  pb::CMDCSBulletChange_200_139 change;
  change.set_chairid(2);
  change.set_bullet_mulriple_(10 * kGoldPerBean);
  push(change);
  player.tapAt(ahead(300));
  EXPECT_EQ(shots(), 1);
}

TEST_F(Fishing, ANewcomersCatchPaysAFullStackAndAnotherBannerTakesItsOwnLooks) {
  sitAtCalmTable();
  // No fish has id 99, and seat 1 has not fired yet. The catch must still be credited, starting
  // from nothing: 30 beans in all.
  angler.reportCatch(1, 99, 30);
  player.wait(1.2);
  EXPECT_EQ(angler.cannon(1).getGold(), 30 * kGoldPerBean) << "before he has fired";
  const Node& stack =
      *getView(routes::Fish2dGameScene)->find("Image_Battery1")->child("CoinsShow")->children().at(0)->children().at(0);
  EXPECT_EQ(std::ranges::count_if(stack.children(), [](const Node* coin) { return coin->visible(); }), 41)
      << "forty coins and the amount";

  pb::CatchBird_200_105 report;
  report.set_chair_id_(2);
  report.set_catch_gold_(500 * kGoldPerBean);
  // Two catches of the same type by the same seat, of which only the second is marked double. Its
  // banner has to replace the first one and not inherit its animation.
  for (const int id : {1, 2}) {
    angler.putFish(id, 20, {300.f * id, 400});
    report.set_bird_id_(id);
    report.set_isdouble(id == 2);
    push(report);
  }
  std::vector<Node*> banners = angler.layer("coinLayer").children();
  // A banner is tagged 1111 plus its chair, so chair 2 has 1113. Everything else in the coin layer
  // is dropped from the list.
  std::erase_if(banners, [](const Node* node) { return node->tag() != 1111 + 2; });
  ASSERT_EQ(banners.size(), 1);
  EXPECT_EQ(dynamic_cast<Armature&>(*banners[0]).file(), "game/Fish2dGameScene/flash/baoji/buyu_zj_qiuqiu.json");
}

// The burst pays out the coins of every fish in sight, which swim on; closing the table with a burst pending and coins,
// bullets and nets in the air leaves nothing to run.
TEST_F(Fishing, ABurstSendsTheCoinsOfTheFishInSightAndTheTableMayCloseMidBurst) {
  sitAtCalmTable();
  angler.putFish(1, 5, {300, 400});
  angler.putFish(2, 9, {900, 450});
  // At x = -300 this fish is off the field, so the burst must not take coins from it.
  angler.putFish(3, 9, {-300, 450});
  angler.putFish(9, 28, {667, 300});
  angler.putFish(10, 28, {667, 200});
  angler.putFish(11, 28, {667, 100});
  player.settle();
  const std::size_t fishes = angler.fishes().size();
  const auto coins = [&] {
    std::vector<Node*> flying = angler.layer("coinLayer").children();
    // typeid compares the exact class, so nodes of classes derived from Sprite are not counted.
    // Pooled coins stay in the layer but are invisible, hence the second condition.
    std::erase_if(flying, [](const Node* node) { return typeid(*node) != typeid(Sprite) || !node->visible(); });
    return flying;
  };
  const auto flying = [&] { return coins().size(); };
  angler.reportCatch(2, 9, 50);
  // The coins come between 0.3 and 0.4 seconds after the catch. The close further down relies on
  // this delay as well.
  player.wait(0.3);
  EXPECT_EQ(flying(), 0u) << "the burst fish itself brings no coins";
  player.wait(0.1);
  const std::vector<Node*> paid = coins();
  EXPECT_EQ(paid.size(), 6u + 10u) << "not from the fish off the field";
  EXPECT_EQ(angler.fishes().size(), fishes - 1) << "the others swim on";
  player.wait(3);
  EXPECT_EQ(flying(), 0u) << "all back in the pool";
  const Vec2 pivot = angler.cannon(2).getPaotaiPos();
  // The coins are pooled and not destroyed, so these pointers still hold. Each coin must have
  // ended its flight at the cannon of the seat that was paid.
  for (const Node* coin : paid) {
    EXPECT_NEAR(coin->x(), pivot.x, 0.01);
    EXPECT_NEAR(coin->y(), pivot.y, 0.01);
  }

  hold(ahead(300), 0.5);
  angler.reportCatch(2, 10, 50);
  player.wait(0.5);
  ASSERT_GT(flying(), 0u);
  // The second burst is only 0.1 seconds old at the close, so its coins are still due, while those
  // of the first are in the air.
  angler.reportCatch(2, 11, 50);
  player.wait(0.1);
  ASSERT_FALSE(angler.bullets().empty());
  closeUI(routes::Fish2dGameScene);
  // Long enough for everything that was pending at the close to have come due, had it not been
  // cancelled.
  player.wait(3);
  EXPECT_FALSE(player.isOpen(routes::Fish2dGameScene));
}

TEST_F(Fishing, AnUpperChairSeesTheTableMirroredAlsoAfterAReconnection) {
  sitAtCalmTable(0);
  angler.putFish(1, 3, {200, 650});
  player.tap("Button_Auto");
  // Chair 0 sees the table turned over: on a field 750 high, y = 650 is drawn at 750 - 650 = 100.
  EXPECT_EQ(angler.fishWithId(1)->y(), 100);

  standin.game.cut();
  // The second logon is the reconnection. The second after it gives the table time to be set up
  // again before shots are counted.
  player.waitUntil([&] { return standin.game.count<pb::CmdGrLogonMobile_1_2>() == 2; });
  player.wait(1);
  const int before = shots();
  player.wait(1);
  EXPECT_GT(shots(), before) << "automatic fire goes on";
  // The player's own cannon is still at the bottom and chair 3 at the top, so the mirroring has
  // survived the new snapshot.
  EXPECT_LT(angler.cannon(0).getPaotaiPos().y, 100);
  EXPECT_GT(angler.cannon(3).getPaotaiPos().y, 650);
}

TEST_F(Fishing, AnotherSeatsShotsAreDrawnFromItsReportsAndReportNothing) {
  sitAtCalmTable();
  standin::Table& table = *standin.area<standin::Tables>().tableOf(standin.player());
  sea.seatsRobot = false;
  standin.game.withhold<pb::CMDCCatchFish_200_205>();
  // Gives seat 1 an amount of 30 beans, which the 777 in the shot below must replace and not add
  // to.
  angler.reportCatch(1, 99, 30);
  pb::CMDSSendBullet_200_109 shot;
  shot.set_chair_id_(1);
  shot.set_rotation_(0.5f);
  shot.set_bullet_mulriple_(100 * kGoldPerBean);
  shot.set_bullet_kind(fish::BULLET_DOUBLE);
  shot.set_cur_gold_(777 * kGoldPerBean);
  push(shot);
  // One message of the double kind draws two bullets.
  ASSERT_EQ(angler.bullets().size(), 2);
  EXPECT_GT(angler.bullets()[0]->x(), angler.cannon(1).getPaotaiPos().x) << "his right is the player's right";
  EXPECT_EQ(angler.cannon(1).getCannonLevel(), 6);
  EXPECT_EQ(angler.cannon(1).getGold(), 777 * kGoldPerBean);

  angler.putFish(5, 12, {200, 300});
  shot.set_lock_bird_id_(5);
  push(shot);
  player.waitUntil([&] { return angler.bullets().empty(); }, 3);
  // Only the seat that fired reports a hit. If the client reported these as well, one hit would
  // reach the server twice.
  EXPECT_EQ(standin.game.count<pb::CMDCCatchFish_200_205>(), 0);

  // The last shot locked seat 1 onto fish 5. The lock has to go with the player who leaves, or the
  // next one at that seat would start with it.
  table.seatBot(1);
  player.waitForNode("Image_Battery1");
  table.unseat(1);
  player.wait(0.5);
  EXPECT_FALSE(player.seesNode("Image_Battery1"));
  EXPECT_FALSE(angler.cannon(1).isLockFish());
}

// Until its snapshot a table has no seats to show anyone at.
TEST_F(Fishing, WhoComesAndGoesBeforeTheSnapshotIsSeatedAfterIt) {
  player.logIn();
  // The scene is opened without sitting down, so no snapshot comes from the server and the test
  // decides when the table gets one.
  GameControl& table = *switchUI(routes::Fish2dGameScene);
  table.onEventUserEnter(1, {});
  table.onEventUserEnter(3, {});
  // Seat 3 comes and goes before the snapshot. The leaving has to cancel the entry that is
  // waiting, or an empty seat would be shown as taken.
  table.onEventUserLeave(3);
  // A tap at this point finds no cannon of his own to fire, and must do no harm.
  player.tapAt({600, 500});
  EXPECT_FALSE(player.seesNode("Image_Battery1"));

  pb::CMDSStatusFreeBuYu_100_101 status;
  status.set_mulriple_count_(1);
  status.add_cannon_mulriple_()->set_cannon_mulriple_(10 * kGoldPerBean);
  status.add_bullet_config_()->set_speed(900);
  table.handleMsg("CMDSStatusFreeBuYu_100_101", status);
  EXPECT_TRUE(player.seesNode("Image_Battery1"));
  EXPECT_FALSE(player.seesNode("Image_Battery3"));
  EXPECT_FALSE(angler.cannon(1).isMe());
}

TEST_F(Fishing, TheSkillsCountTheBackpacksPropsAndAUseTakesOne) {
  // Pairs of prop id and count. The four counts differ, so a label that shows the wrong prop is
  // noticed.
  standin.player().props = {{5, 5}, {6, 4}, {7, 8}, {8, 3}};
  sitAtCalmTable();
  for (const auto& [count, shown] : {std::pair{"Text_bingdongNum", "5"}, std::pair{"Text_zhaohuanNum", "4"},
                                     std::pair{"Text_suoNum", "8"}, std::pair{"Text_kuangbaoNum", "3"}}) {
    EXPECT_EQ(player.textOf(count), shown) << count;
  }
  player.tap("Button_zhaohuan");
  player.wait(1);
  EXPECT_EQ(player.textOf("Text_zhaohuanNum"), "3");
  // The label and the server's backpack must both have gone from 4 to 3.
  EXPECT_EQ(standin.player().props[6], 3);
}

TEST_F(Fishing, ASkillsNoticeLeavesTheOpenMenuInSight) {
  sitAtCalmTable();
  player.tap("Button_Open");
  // The menu needs a moment to slide out before its buttons are where they will stay.
  player.wait(0.3);
  player.tap("Button_zhaohuan");
  player.wait(0.5);
  // An assertion that stops the test, because the next line dereferences the notice.
  ASSERT_TRUE(player.sees("2号玩家使用技能1"));
  const Rect notice = screen::areaInSight(*player.find<Node>("app.UI.FlyTip"));
  for (const char* button : {"Button_Open", "Button_Exit", "Button_set", "Button_help", "Button_Music"}) {
    EXPECT_FALSE(screen::areaInSight(*player.find<Node>(button)).intersects(notice)) << button;
  }
}

TEST_F(Fishing, TheCatchThatCompletesTheFishingTaskLightsItsDotAtOnce) {
  // One catch short of what the task asks for, so the next fish completes it.
  standin.player().state<standin::Deeds>().of(standin.today()).fishCaught = 49;
  // Every hit is a catch, so the wait below does not hang on luck.
  sea.catchChance = 1;
  angler.sitDown();
  // Taken after sitting down and before the first shot, so that only the dot this catch lights
  // makes the difference.
  const int dots = GDataCenter->getTaskData().getRedPointCount();
  player.press({700, 450});
  player.waitUntil([this] { return standin.player().state<standin::Deeds>().of(standin.today()).fishCaught > 49; }, 10);
  player.release();
  player.settle();
  EXPECT_EQ(GDataCenter->getTaskData().getRedPointCount(), dots + 1);
}

TEST_F(Fishing, LockTakesTheHighestTypeUntilAnotherFishIsTapped) {
  // A single lock prop, so the second tap on the button finds none left.
  standin.player().props[7] = 1;
  setScreenSize({1625, 750});
  sitAtCalmTable();
  angler.putFish(1, 11, {300, 300});
  angler.putFish(2, 16, {600, 500});
  angler.putFish(3, 13, {900, 400});
  player.tap("Button_suo");
  player.wait(1);
  EXPECT_TRUE(player.sees("2号玩家使用技能5"));
  // The types are 11, 16 and 13, so the lock goes to fish 2, although it was neither the first nor
  // the last to appear.
  EXPECT_EQ(standin.game.last<pb::CMDCFire_200_201>().lock_bird_id_(), 2);

  player.tapAt(angler.fishWithId(1)->worldPosition());
  player.wait(2);
  EXPECT_EQ(standin.game.last<pb::CMDCCatchFish_200_205>().fish_id_(), 1);
  // Id 1 now belongs to a new fish of type 2. The lock was on the old one, so it falls back to the
  // highest type, which is fish 2 again.
  angler.putFish(1, 2, {300, 300});
  player.wait(0.2);
  EXPECT_EQ(angler.cannon(2).getLockFishId(), 2) << "a reused id drops the lock";

  // The lock has run out by now. It has to be over before the button is tapped again.
  player.wait(20);
  EXPECT_FALSE(angler.cannon(2).isLockFish());
  player.tap("Button_suo");
  EXPECT_TRUE(player.sees("该道具已经用尽了~"));
  // The refused second tap must not have sent anything to the server.
  EXPECT_EQ(standin.game.count<pb::CMDCUseProps_200_140>(), 1);
}

TEST_F(Fishing, AFreezeHoldsTheFishThatAreThereAndAReusedNodeStartsAfresh) {
  sitAtCalmTable();
  pb::CMDSSendBird_200_107 spawn;
  pb::PathBird& entry = *spawn.add_send_bird();
  entry.set_id_(1);
  entry.set_type_(3);
  entry.set_speed_(1);
  // The fish waits a second before it swims, so after the 4 seconds below it is well on its way
  // when the freeze comes.
  entry.set_path_delay_(1);
  push(spawn);
  player.wait(4);
  player.tap("Button_bingdong");
  const Vec2 frozenAt = angler.fishWithId(1)->position();
  // The freeze is still on after 4.5 seconds and over by 5.5.
  player.wait(4.5);
  EXPECT_EQ(angler.fishWithId(1)->position(), frozenAt);
  player.wait(1);
  EXPECT_NE(angler.fishWithId(1)->position(), frozenAt);

  // The id comes again within the quarter second that a finished fish lingers.
  player.waitUntil([&] { return !angler.fishWithId(1)->visible(); });
  push(spawn);
  player.wait(0.5);
  ASSERT_TRUE(angler.fishWithId(1));
  // Half a second into a delay of one second, the fish is still parked far off the field. A
  // position left over from its last swim would show here.
  EXPECT_EQ(angler.fishWithId(1)->x(), -3000) << "it waits out its delay";

  // The unknown path comes under an id already in use. The error is logged, no new fish appears,
  // and the one that had the id is gone too.
  entry.set_path_id_(9999);
  push(spawn);
  player.wait(2);
  EXPECT_TRUE(logged("not found fish path where pathid = 9999"));
  EXPECT_FALSE(angler.fishWithId(1));

  // A seahorse swimming left is drawn mirrored; the chain fish that gets its node next is not.
  pb::CMDSSendBirdLinear_200_132 seahorse;
  pb::LinearBird& left = *seahorse.add_sendbirdlinear();
  left.set_id_(2);
  left.set_type_(25);
  left.set_speed_(10);
  // From x = 900 to x = 500 at the same height, so it swims straight to the left.
  left.set_start_x(900);
  left.set_end_x(500);
  left.set_start_y(300);
  left.set_end_y(300);
  push(seahorse);
  player.wait(0.2);
  ASSERT_TRUE(angler.fishWithId(2)->flippedX());
  angler.reportCatch(2, 2, 10);
  player.settle();
  angler.putFish(3, fish::BIRD_TYPE_CHAIN, {300, 300}, 25);
  player.wait(0.2);
  EXPECT_FALSE(angler.fishWithId(3)->flippedX());
}

TEST_F(Fishing, FishOnOnePathSwimItTogetherEachAtItsOwnOffset) {
  sitAtCalmTable();
  pb::CMDSSendBird_200_107 spawn;
  // Fish 1 and 3 have no offset and must coincide exactly; fish 2 is shifted by (50, 20).
  for (const auto& [id, offset] : {std::pair(1, Vec2()), std::pair(2, Vec2(50, 20)), std::pair(3, Vec2())}) {
    pb::PathBird& entry = *spawn.add_send_bird();
    entry.set_id_(id);
    entry.set_type_(3);
    entry.set_speed_(1);
    entry.set_path_id_(5);
    entry.set_path_type_(1);
    entry.set_path_offset_x(offset.x);
    entry.set_path_offset_y(offset.y);
  }
  push(spawn);
  player.wait(3);
  const Vec2 first = angler.fishWithId(1)->position();
  EXPECT_EQ(angler.fishWithId(3)->position(), first);
  EXPECT_NEAR(angler.fishWithId(2)->x(), first.x + 50, 0.01);
  // The server counts y downwards and the screen upwards, so an offset of +20 puts the fish 20
  // lower.
  EXPECT_NEAR(angler.fishWithId(2)->y(), first.y - 20, 0.01);
}

TEST_F(Fishing, RunningOutOfGoldOffersARechargeOnceAndExitLeadsToTheLobby) {
  standin.player().gold = 2500;
  sitAtCalmTable();
  player.tap("Button_Cut");
  hold(ahead(300), 2);
  // At 1000 a shot, 2500 pays for two. The 500 left over does not cover a third, and the offer
  // comes instead.
  EXPECT_EQ(shots(), 2);
  EXPECT_TRUE(player.sees("不足1000金豆\n无法继续游戏,是否前往充值"));
  player.wait(10);
  // Still too poor to fire, but the offer has been made once and must not come back with the next
  // tap.
  player.tapAt(ahead(300));
  EXPECT_FALSE(player.isOpen(routes::TipsView));

  player.tap("Button_Open");
  player.wait(0.3);
  player.tap("Button_help");
  player.tap("Panel_Help/Button_Close");
  player.tap("Button_Exit");
  player.waitForView(routes::GameLobbyLayer);
  // Longer than the 10 seconds an unanswered exit is given, so a wait that was not called off
  // would have shown its message by now.
  player.wait(11);
  EXPECT_FALSE(player.sees(lobbyText("Tips_network_disconnect"))) << "the exit, answered, was still awaited";
}

// At a live sea, with fish and a robot's shots coming all the while, a notice of the login link, and an own state that
// leaves him at the table: nothing but state 0 ends the wait, nor begins its 10 seconds again.
TEST_F(Fishing, AnExitThatTheServerLeavesUnansweredEndsInTheWayBackToTheLogin) {
  angler.sitDown();
  // The server takes the request to leave but does not answer it, so only the client's own time
  // limit can end the wait.
  standin.game.withhold<pb::CMDCLeaveGame_200_143>();
  player.tap("Button_Open");
  player.wait(0.3);
  player.tap("Button_Exit");
  EXPECT_TRUE(Loading::isShowing());

  player.wait(3);
  ASSERT_FALSE(angler.fishes().empty()) << "a calm sea";
  standin.area<standin::Notices>().scroll("维护通知");
  player.wait(1);
  EXPECT_TRUE(Loading::isShowing());

  // Stood up, but not let go: only "gone" takes him from a gold room.
  pb::CMDGRUserStatus_3_102 free;
  free.set_dwuserid(standin.player().id);
  pb::tagUserStatus& status = *free.add_userstatus();
  status.set_wtableid(zq::INVALID_TABLE);
  status.set_wchairid(zq::INVALID_CHAIR);
  status.set_cbuserstatus(zq::US_FREE);
  push(free);
  EXPECT_TRUE(logged("state 1 at table 65535, chair 65535 (3/102) ignored"));
  EXPECT_TRUE(Loading::isShowing());
  // While the exit is awaited, a tap on the sea must not fire.
  const int before = shots();
  player.tapAt(ahead(300));
  EXPECT_EQ(shots(), before);

  // About 4 of the 10 seconds have passed, so 6.5 more are enough. Had the notice or the state
  // begun the wait again, it would end only at 13 or 14 seconds and this would fail.
  player.waitForText(lobbyText("Tips_network_disconnect"), 6.5);
  player.tap("Button_yes");
  EXPECT_THAT(UIManager->openPaths(), testing::ElementsAre(routes::LoginLayer.path));
}

TEST_F(Fishing, TheFishingTaskLeadsToATableWithItsBackpackSettingsAndRecharge) {
  angler.calmTheSea();
  standin.player().gold = 500;
  player.logIn();
  player.tap("Button_Task");
  player.wait(1);
  // The task is too far down the list to be tapped, so the list is dragged up first.
  player.drag("app.Lobby.TaskView/Panel_content", {0, 400});
  player.wait(1);
  player.tap("task_8/Button_func");
  player.tap("Panel_Game_Fish/Button_Create");
  player.waitForNode("Button_Add");

  player.tap("Button_package");
  player.tap("app.Common.PackageView/Button_Close");
  player.tap("Button_Open");
  player.wait(0.3);
  player.tap("Button_set");
  EXPECT_FALSE(player.seesNode("Button_out"));
  player.tap("app.Lobby.SettingView/Button_back");
  player.tap("Button_charge");
  player.tap("app.Lobby.RechargeView/Button_back");
  // Every button and window so far lies over the sea, where a tap that got through would have
  // fired the cannon.
  EXPECT_EQ(shots(), 0) << "no tap has fallen through to the sea";

  // Raises the price of a shot to 1000, which his 500 does not cover, so the tap on the sea brings
  // the offer and not a shot.
  player.tap("Button_Cut");
  player.tapAt(ahead(300));
  player.tap("Button_yes");
  EXPECT_TRUE(player.isOpen(routes::RechargeView));
}

TEST_F(Fishing, TheNextRunReadsThePathCacheAndADamagedCacheIsRebuilt) {
  sitAtCalmTable();
  const std::string bigPaths = host().store.getString("FISH_PATH_BIG");
  EXPECT_EQ(host().store.getInteger("FISH_PATH_VERSION"), 100000);
  // Cut off after 500 characters, so it can no longer be read as a whole table.
  host().store.setString("FISH_PATH_BIG", bigPaths.substr(0, 500));
  // Only a path that comes from the cache can be this one.
  host().store.setString("FISH_PATH_SCENE",
                         TableToStr({{0.0, listOf({Table{{"x", 11.0}, {"y", 22.0}}})}, {1.0, Table()}}));
  // He never left the table, so logging in after the restart has to bring him back to it without
  // another tap.
  restart();
  player.logIn();
  player.waitForNode("Button_Add");

  pb::CMDSSendBird_200_107 spawn;
  // Id and path id are left unset and so are 0, which is the path planted in the cache above.
  spawn.add_send_bird()->set_path_type_(4);
  push(spawn);
  // The cached point is (11, 22), drawn at y = 750 - 22 = 728. The damaged cache, by contrast,
  // must have been written anew with its full content.
  EXPECT_EQ(angler.fishWithId(0)->position(), Vec2(11, 728));
  EXPECT_EQ(host().store.getString("FISH_PATH_BIG"), bigPaths);
}

}  // namespace
}  // namespace parlour::test
