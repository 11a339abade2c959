#include <fmt/ranges.h>

#include <functional>
#include <string_view>

#include "MahjongJourney.h"
#include "proto/GameServerProtobuf.pb.h"
#include "proto/SparrowJXNC.pb.h"
#include "proto/doudizhu.pb.h"
#include "proto/immediateMatch.pb.h"
#include "proto/xuezhandaodi.pb.h"
#include "support/Rejoin.h"
#include "support/TableCapture.h"

namespace parlour::test {
namespace {

using namespace mj;

// After a lost link the player finds the table exactly as he left it, but for the clock's count.
class Rejoin : public MahjongJourney {
 protected:
  static constexpr double kHeld = 1000;

  // The notices of the lobby scroll over the table too, and have a test of their own.
  TableCapture look() const {
    TableCapture::Options options{.ignoring = {"Node_2d/Text_time"}};
    if (!withNotices_) options.ignoring.push_back("app.UI.Marquee");
    return TableCapture::take(options);
  }

  // Nobody else moves until the test has seen the table come back.
  void holdTheOthers() {
    me.dealer.secondsToThink = kHeld;
    me.dealer.secondsForATurn = static_cast<int>(kHeld);
  }

  // Discards, claims, choices, trusteeship and ready, of either game, counted by their ids: most of them carry a body,
  // and the stand-in files such a message under its name.
  int movesMade() {
    static constexpr standin::Command kMoves[] = {{200, 1}, {200, 2}, {200, 3}, {200, 5}, {200, 7}, {100, 2}};
    return static_cast<int>(std::ranges::count_if(standin.game.history(), [](const standin::Incoming& in) {
      return std::ranges::find(kMoves, in.ids()) != std::end(kMoves);
    }));
  }

  testing::AssertionResult comesBackTheSame() {
    player.wait(3);
    const TableCapture before = look();
    const int moves = movesMade();
    loseTheLink();
    player.wait(1.5);
    // A rejoin never acts for him.
    if (movesMade() != moves) return testing::AssertionFailure() << "the client moved for him";
    return looksTheSame(before, look());
  }

  void loseTheLink() {
    if (loss_ == LinkLoss::Cut) {
      me.reconnect();
    } else {
      me.silence(10);
    }
  }

  // The server introduces the others after each snapshot, and sends what `between` sends to the chair first.
  void introduceLate(const std::function<void(standin::Table&, int chair)>& between) {
    standin::Table& table = me.table();
    table.introducesLate = true;
    table.afterSnapshot = [&table, between, then = table.afterSnapshot](int chair) {
      if (then) then(chair);
      between(table, chair);
    };
  }

  // While his discard awaits the others' claims, a tile that he taps twice stays in his hand.
  testing::AssertionResult discardsNothing(TileValue tile) {
    const int moves = movesMade();
    me.discard(tile);
    if (movesMade() != moves) return testing::AssertionFailure() << "a second discard went out";
    return testing::AssertionSuccess();
  }

  // What he sees of the others' seats: who sits there, the score, the tiles and the pointer over a discard.
  std::string othersSeats() {
    std::string seen;
    for (const int number : {kRight, kTop, kLeft}) {
      const auto& user = seat(number).info;
      const Card2d& tiles = tilesAt(number);
      if (!user) continue;
      seen += fmt::format("{}: user {} score {}, {} in hand, {} melds, discards [{}]{}\n", number, user->dwUserID,
                          seat(number).score, tiles.handCards.size(), tiles.specialCards.size(),
                          fmt::join(tiles.outCards, " "),
                          player.seesNode(fmt::format("card2d_{}/cardPoint", number)) ? " under the pointer" : "");
    }
    return seen;
  }

  LinkLoss loss_ = LinkLoss::Cut;
  bool withNotices_ = false;

  using Deal = std::function<void(standin::mahjong::Stack&)>;

  // He is the banker, with a kong to make and a pong to come, against idle bots. With the first draws a win follows;
  // with the ready draws his hand waits on a win from the start. `change` may give the others other hands.
  static constexpr std::string_view kWinningDraws = "6m 56s", kReadyDraws = "9s 5s";
  void dealTheSichuanHand(int kind = kBloodBattle, std::string_view draws = kWinningDraws, const Deal& change = {}) {
    stack(0, "1111234m 557899s 1p", draws);
    if (change) change(me.dealer.stacks.back());
    me.createRoom(kind, {.hands = 4});
    awaitFirstMove();
  }
  // He is the Jiangxi banker, with his 9s to discard first.
  void dealTheJiangxiHand(const Deal& change = {}) {
    stack(0, "12311m 23467s 555z 9s", "335s 6z 8s");
    if (change) change(me.dealer.stacks.back());
    me.createRoom(kJiangxi, {.hands = 4});
    awaitFirstMove();
  }
  void kongAndDraw() {
    me.chooseSuit(kDots);
    player.waitForNode("Button_gang");
    player.tap("Button_gang");
    player.waitUntil([this] { return me.scene().gameView->canOperateCard; });
  }
  void discardAndAwaitThePong() {
    kongAndDraw();
    me.discard(tile("1p"));
    player.waitForNode("Button_peng");
  }
  void pong() {
    discardAndAwaitThePong();
    player.tap("Button_peng");
    player.waitUntil([this] { return me.scene().gameView->canOperateCard; });
  }
  void winAndPlayOn() {
    pong();
    me.discard(tile("6m"));
    player.waitForNode("Button_hu");
    player.tap("Button_hu");
    player.wait(3);
    holdTheOthers();
  }
};

class MahjongRejoin : public Rejoin, public testing::WithParamInterface<LinkLoss> {
 protected:
  MahjongRejoin() { loss_ = GetParam(); }
};

TEST_P(MahjongRejoin, SichuanSwap) {
  me.createRoom(kBloodBattle, {.playRule = rule::kSwapThree, .hands = 4});
  awaitFirstMove();
  EXPECT_TRUE(comesBackTheSame());
}

TEST_P(MahjongRejoin, SichuanMissingSuit) {
  dealTheSichuanHand();
  EXPECT_TRUE(comesBackTheSame());
}

// The others' progress through a choice stays at their seats, which are laid as their users come.
TEST_P(MahjongRejoin, SichuanSwapWithTheUsersAfterTheSnapshot) {
  me.createRoom(kBloodBattle, {.playRule = rule::kSwapThree, .hands = 4});
  awaitFirstMove();
  me.table().introducesLate = true;
  EXPECT_TRUE(comesBackTheSame());
}

TEST_P(MahjongRejoin, SichuanMissingSuitWithTheUsersAfterTheSnapshot) {
  dealTheSichuanHand();
  me.table().introducesLate = true;
  EXPECT_TRUE(comesBackTheSame());
}

TEST_P(MahjongRejoin, TheLobbysNoticesDoNotScrollOverTheTableAgain) {
  me.dealer.secondsForATurn = static_cast<int>(kHeld);
  dealTheSichuanHand();
  player.waitUntil([this] { return !player.seesNode("app.UI.Marquee"); }, 60);
  withNotices_ = true;
  EXPECT_TRUE(comesBackTheSame());
}

TEST_P(MahjongRejoin, SichuanOwnKongOffered) {
  dealTheSichuanHand();
  me.chooseSuit(kDots);
  player.waitForNode("Button_gang");
  EXPECT_TRUE(comesBackTheSame());
}

TEST_P(MahjongRejoin, SichuanOwnTurnAfterAKongsDraw) {
  dealTheSichuanHand();
  kongAndDraw();
  EXPECT_TRUE(comesBackTheSame());
}

// The pointer is over the discard of the seat before his.
TEST_P(MahjongRejoin, SichuanOwnTurnAfterADraw) {
  dealTheSichuanHand();
  discardAndAwaitThePong();
  player.tap("Button_guo");
  player.waitUntil([this] { return me.scene().gameView->canOperateCard; });
  ASSERT_FALSE(tilesAt(kLeft).outCards.empty());
  EXPECT_TRUE(comesBackTheSame());
}

// The arrows over his hand come between the snapshot and the users, and leave their seats to be laid.
TEST_P(MahjongRejoin, SichuanOwnTurnAfterADrawWithTheUsersAfterTheSnapshot) {
  dealTheSichuanHand();
  discardAndAwaitThePong();
  player.tap("Button_guo");
  player.waitUntil([this] { return me.scene().gameView->canOperateCard; });
  me.table().introducesLate = true;
  EXPECT_TRUE(comesBackTheSame());
}

TEST_P(MahjongRejoin, SichuanAnotherSeatsTurn) {
  dealTheSichuanHand();
  kongAndDraw();
  holdTheOthers();
  me.discard(tile("1p"));
  EXPECT_TRUE(comesBackTheSame());
}

TEST_P(MahjongRejoin, SichuanPongOffered) {
  dealTheSichuanHand();
  discardAndAwaitThePong();
  EXPECT_TRUE(comesBackTheSame());
}

// His hand is ready, so the help button shows what he waits for.
TEST_P(MahjongRejoin, SichuanPongOrWinOffered) {
  dealTheSichuanHand(kBloodBattle, kReadyDraws);
  kongAndDraw();
  me.discard(tile("1p"));
  player.waitForNode("Button_hu");
  ASSERT_TRUE(player.seesNode("Button_peng"));
  ASSERT_TRUE(player.seesNode("Button_HuHelp"));
  EXPECT_TRUE(comesBackTheSame());
}

// His discard waits on a bot that may pong it: the turn stays his, but he has nothing to discard.
TEST_P(MahjongRejoin, SichuanOwnDiscardAwaitingAClaim) {
  dealTheSichuanHand(kBloodBattle, kReadyDraws, [](standin::mahjong::Stack& deal) {
    deal.hands[1] = parseTiles("11p 23456789p 678m");
    deal.hands[2] = deal.hands[3] = parseTiles("23456789p 56789m");
  });
  kongAndDraw();
  holdTheOthers();
  me.discard(tile("1p"));
  ASSERT_EQ(me.dealer.hand().stage, Stage::Claims);
  player.waitForNode("Button_HuHelp");
  EXPECT_TRUE(comesBackTheSame());
  EXPECT_TRUE(discardsNothing(tile("9s")));
}

// A server may introduce the others only after the snapshot, and their seats are laid as they come: here the discard
// that he may pong lies on its row again, under the pointer.
TEST_P(MahjongRejoin, SichuanPongOfferedWithTheUsersAfterTheSnapshot) {
  dealTheSichuanHand();
  discardAndAwaitThePong();
  me.table().introducesLate = true;
  EXPECT_TRUE(comesBackTheSame());
}

// Users of another table, at the same chairs there, come between the snapshot and this table's users.
TEST_P(MahjongRejoin, SichuanUsersAfterTheSnapshotAndStrangersAtTheirChairs) {
  dealTheSichuanHand();
  discardAndAwaitThePong();
  introduceLate([](standin::Table& table, int chair) {
    for (int other = 0; other < table.chairCount(); ++other) {
      if (other == chair) continue;
      pb::tagUserInfoHead_3_100 stranger = table.userInfo(other);
      stranger.set_dwuserid(stranger.dwuserid() + 900000);
      stranger.set_wtableid(table.id() + 1);
      table.send(chair, stranger);
    }
  });
  EXPECT_TRUE(comesBackTheSame());
}

// A match's rank, which a server sends whenever the standings change, the player's season experience and a message
// that the table does not know tell it nothing of the hand: the users that follow them still find their seats as the
// snapshot left them.
TEST_P(MahjongRejoin, SichuanWhatChangesNoSeatBetweenTheSnapshotAndTheUsersLeavesTheirSeatsToBeLaid) {
  dealTheSichuanHand();
  discardAndAwaitThePong();
  introduceLate([](standin::Table& table, int chair) {
    pb::CMDGRMatchTimeRank_10_19 rank;
    rank.set_wcurrank(2);
    rank.set_wtotalrank(12);
    table.send(chair, rank);
    pb::SUBGRWARORDERGETEXP_3_106 experience;
    experience.set_lcurgetexp(30);
    table.send(chair, experience);
    table.send(chair, pb::CMDSPassCard_200_104());  // another game's
  });
  EXPECT_TRUE(comesBackTheSame());
}

// The right seat's bot goes under trustee between the snapshot and the users: the seat keeps the mark when its user
// comes, instead of the snapshot's older word.
TEST_P(MahjongRejoin, SichuanATrusteeNoticeBetweenTheSnapshotAndTheUsersStands) {
  dealTheSichuanHand();
  discardAndAwaitThePong();
  introduceLate([](standin::Table& table, int chair) {
    pb::sTrustee_200_107 notice;
    notice.set_wchairid(1);
    notice.set_btrustee(true);
    table.send(chair, notice);
  });
  loseTheLink();
  player.settle();
  ASSERT_TRUE(seat(kRight).info);
  EXPECT_TRUE(player.seesNode(fmt::format("player_{}/icon_tuoguan", kRight)));
}

TEST_P(MahjongRejoin, SichuanOwnTurnAfterAPong) {
  dealTheSichuanHand();
  pong();
  EXPECT_TRUE(comesBackTheSame());
}

// His hand has won and waits for no tile any more: the help button goes with his win, and the return asks for no hint,
// which a server would answer with the tiles that his standing tiles win on, bringing the button back.
TEST_P(MahjongRejoin, SichuanAfterHisWin) {
  dealTheSichuanHand();
  winAndPlayOn();
  ASSERT_FALSE(player.seesNode("Button_HuHelp"));
  const int asked = standin.game.count<pb::cClickArrow_200_8>();
  EXPECT_TRUE(comesBackTheSame());
  EXPECT_EQ(standin.game.count<pb::cClickArrow_200_8>(), asked);
}

TEST_P(MahjongRejoin, SichuanThreePlayersAnotherSeatsTurn) {
  me.createRoom(kBloodBattle, {.subGame = kThreeTwoSuits, .hands = 4});
  playUntilOwnTurn();
  holdTheOthers();
  me.move();
  EXPECT_TRUE(comesBackTheSame());
}

// A winner of the blood flow draws on, and his wins lie beside his hand.
TEST_P(MahjongRejoin, BloodFlowAfterHisWin) {
  dealTheSichuanHand(kBloodFlow);
  winAndPlayOn();
  EXPECT_TRUE(comesBackTheSame());
}

TEST_P(MahjongRejoin, SichuanResults) {
  dealTheSichuanHand();
  winAndPlayOn();
  me.dealer.secondsToThink = 0.1;
  me.dealer.secondsForATurn = 15;
  player.waitForView(routes::MJGameEndView, 200);
  player.wait(5);  // until the bots are ready
  const int readies = standin.game.count({100, 2});
  EXPECT_TRUE(comesBackTheSame());
  EXPECT_EQ(standin.game.count({100, 2}), readies);
  EXPECT_TRUE(logged("the snapshot (gameStatus_100_101) of a Sichuan table, between hands"));

  // The next hand waits for him.
  player.tap("Button_ok");
  awaitDeal();
  EXPECT_EQ(standin.game.count({100, 2}), readies + 1);
}

TEST_P(MahjongRejoin, JiangxiResults) {
  stack(0, "12311m 23467s 555z 9s", "335s 6z 8s");
  me.createRoom(kJiangxi, {.hands = 4});
  me.playHand();
  player.waitForView(routes::JXMJGameEndView, 200);
  player.wait(5);  // until the bots are ready
  EXPECT_TRUE(comesBackTheSame());
  EXPECT_TRUE(logged("the snapshot (sNMStatusFree_100_101) of a Jiangxi table, between hands"));
}

TEST_P(MahjongRejoin, JiangxiAfterTheWildTiles) {
  dealTheJiangxiHand();
  EXPECT_TRUE(comesBackTheSame());
}

TEST_P(MahjongRejoin, JiangxiAnotherSeatsTurn) {
  dealTheJiangxiHand();
  holdTheOthers();
  me.discard(tile("9s"));
  EXPECT_TRUE(comesBackTheSame());
  EXPECT_TRUE(logged("the snapshot (sNMStatusPlay_100_101) of a Jiangxi table, in a hand"));
}

TEST_P(MahjongRejoin, JiangxiAnotherSeatsTurnWithTheUsersAfterTheSnapshot) {
  dealTheJiangxiHand();
  holdTheOthers();
  me.discard(tile("9s"));
  me.table().introducesLate = true;
  EXPECT_TRUE(comesBackTheSame());
}

// A bot may pong his 9s; the wild tiles are dots, which he does not hold.
TEST_P(MahjongRejoin, JiangxiOwnDiscardAwaitingAClaim) {
  dealTheJiangxiHand([](standin::mahjong::Stack& deal) {
    deal.hands[1] = parseTiles("99s 1234567p 6789m");
    deal.upperJing = deal.lowerJing = tile("1p");
  });
  holdTheOthers();
  me.discard(tile("9s"));
  ASSERT_EQ(me.dealer.hand().stage, Stage::Claims);
  EXPECT_TRUE(comesBackTheSame());
  EXPECT_TRUE(discardsNothing(tile("1m")));
}

// A server that introduces the others only after the snapshot may send more of the hand first. What speaks of the
// player alone, in either game, leaves their seats to be laid as the snapshot had them; a change of a seat's gold is
// newer than the snapshot, and the seat shows the score that its user then brings rather than the snapshot's.
struct BetweenTheSnapshotAndTheUsers {
  const char* name;
  int kind;
  // Sent to the player; `next` is the chair after his, and `offered` what the stand-in has offered him.
  std::function<standin::Outgoing(standin::Table& table, int next, const standin::mahjong::Options& offered)> message;
  bool seatsLaid = true;
};

mj::TileValue tileOf(std::string_view text) { return parseTiles(text).at(0); }

void PrintTo(const BetweenTheSnapshotAndTheUsers& message, std::ostream* out) { *out << message.name; }

// The offer that the stand-in has made him, once more.
template <class Notice>
standin::Outgoing offerAgain(standin::Table& /*table*/, int /*next*/, const standin::mahjong::Options& offered) {
  Notice notice;
  notice.set_cbactionmask(offered.mask);
  notice.set_cbactioncard(offered.tile);
  return notice;
}

template <class Message>
standin::Outgoing parsed(const std::string& fields) {
  Message message;
  EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(fields, &message)) << fields;
  return message;
}

// A message read from its text form, in which `{}` stands for the tile.
template <class Message>
auto parsedWith(std::string_view fields, std::string_view tileText) {
  return [fields, tileText](standin::Table&, int, const standin::mahjong::Options&) -> standin::Outgoing {
    return parsed<Message>(fmt::format(fmt::runtime(fields), tileOf(tileText)));
  };
}

class HeldSeats : public Rejoin, public testing::WithParamInterface<BetweenTheSnapshotAndTheUsers> {};

TEST_P(HeldSeats, AreLaidUnlessTheMessageBeforeTheirUsersMayChangeASeat) {
  if (GetParam().kind == kJiangxi) {
    dealTheJiangxiHand();
    holdTheOthers();
    me.discard(tile("9s"));
  } else {
    dealTheSichuanHand();
    discardAndAwaitThePong();
  }
  player.wait(3);
  const std::string before = othersSeats();
  ASSERT_FALSE(before.empty());
  const int next = (me.chair() + 1) % me.table().chairCount();
  introduceLate([this, next](standin::Table& table, int chair) {
    table.send(chair, GetParam().message(table, next, me.dealer.hand().players.at(chair).options));
  });
  loseTheLink();
  player.wait(1.5);
  if (GetParam().seatsLaid) {
    EXPECT_EQ(othersSeats(), before);
  } else {
    ASSERT_NE(me.scene().playerAt(next)->info, std::nullopt);
    EXPECT_EQ(me.scene().playerAt(next)->score, me.table().score(next));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Each, HeldSeats,
    testing::Values(
        BetweenTheSnapshotAndTheUsers{"SichuanOfferOnADiscard", kBloodBattle, &offerAgain<pb::sOperateNotify_200_104>},
        BetweenTheSnapshotAndTheUsers{"SichuanArrows", kBloodBattle,
                                      parsedWith<pb::sKeHuArrow_200_123>("keHuArrow {{ cbCardData: {} }}", "2m")},
        BetweenTheSnapshotAndTheUsers{
            "SichuanHint", kBloodBattle,
            parsedWith<pb::sKeHuData_200_124>("keHuData {{ cbKeHuCount: 1 keHuDataList {{ cbCardData: {} }} }}", "6m")},
        BetweenTheSnapshotAndTheUsers{"SichuanContestPoints", kBloodBattle,
                                      [](standin::Table&, int, const standin::mahjong::Options&) {
                                        pb::CSFreeTreasureAddScoreResult_10_201 points;
                                        points.set_dwuserid(GlobalUserItem->dwUserID);
                                        points.set_dwaddscore(5);
                                        return points;
                                      }},
        BetweenTheSnapshotAndTheUsers{"SichuanGoldChange", kBloodBattle,
                                      [](standin::Table& table, int next, const standin::mahjong::Options&) {
                                        table.addScore(next, 50);
                                        pb::SUBSGOLDCHANGE_200_113 change;
                                        change.set_wchairid(next);
                                        change.set_lchangescore(50);
                                        return change;
                                      },
                                      false},
        BetweenTheSnapshotAndTheUsers{"JiangxiOfferOnADiscard", kJiangxi, &offerAgain<pb::sNMOperateNotify_200_103>},
        BetweenTheSnapshotAndTheUsers{"JiangxiArrows", kJiangxi,
                                      parsedWith<pb::sNMKeHuArrow_200_131>("cbCardData: {}", "1m")},
        BetweenTheSnapshotAndTheUsers{
            "JiangxiHint", kJiangxi,
            parsedWith<pb::sNMKeHuData_200_132>("cbKeHuCount: 1 keHuDataList {{ cbCardData: {} }}", "8s")}),
    testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(Each, MahjongRejoin, testing::ValuesIn(kLinkLosses),
                         [](const auto& info) { return info.param == LinkLoss::Cut ? "Cut" : "Silence"; });

}  // namespace
}  // namespace parlour::test
