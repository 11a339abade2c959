#include "client/config.h"
#include "client/model/GlobalUserItem.h"
#include "client/model/zq.h"
#include "client/net/AllGameManager.h"
#include "client/routes/Activities.h"
#include "client/routes/Common.h"
#include "client/routes/Doudizhu.h"
#include "client/routes/Lobby.h"
#include "client/routes/Rooms.h"
#include "client/routes/TableScenes.h"
#include "engine/widgets/ListView.h"
#include "proto/GameServerProtobuf.pb.h"
#include "proto/PersonalTable.pb.h"
#include "proto/doudizhu.pb.h"
#include "proto/gameUserCmd.pb.h"
#include "standin/games/Matches.h"
#include "standin/games/PrivateRooms.h"
#include "support/Journey.h"
#include "support/LandlordPlayer.h"
#include "support/Poker.h"
#include "support/Rejoin.h"
#include "support/Screen.h"

namespace parlour::test {
namespace {

using namespace land;
using standin::RoomType;
using standin::kinds::kHappyLandlord;
using standin::kinds::kLandlord;
using testing::Contains;
using testing::HasSubstr;
using Phase = standin::LandlordHand::Phase;

// A play rule of 0 leaves out doubling, open cards and the card counter. The cap and the number of
// hands return in the waiting table's text as "2局 32倍".
constexpr standin::Rules kClassic{.subGame = 0, .playRule = 0, .cap = 32, .hands = 2};
// The doubling buttons, the offer to open the cards and the card counter that the happy tests look
// for depend on these three flags.
constexpr standin::Rules kHappy{
    .subGame = 1, .playRule = kDoublingRule | kCardCounter | kOpenCards, .cap = 64, .hands = 4};
constexpr const char* kWaiting = "app.Game.wait.WaitLayer";

class DouDiZhu : public Journey {
 protected:
  standin::Room& room(RoomType type) { return standin.area<standin::RoomList>().get(kLandlord, type); }
  std::string raised() { return ranksOf(cards.area(kOwnSeat).raisedCards()); }
  // Dereferences what it finds, so it may only be asked while the play buttons are on the table.
  bool mayPlay() { return player.find<Widget>("Node_outcard/btn_3")->enabled(); }
  // Waits for the results first, so it can directly follow playHand(). The full path is needed
  // because other views have buttons of the same name: DDZGameFinal has its own Button_ok, and the
  // table its own Button_back.
  void tapInResult(std::string_view button) {
    player.waitForView(routes::DDZGameEndView);
    player.tap(fmt::format("app.Game.land.DDZGameEndView/{}", button));
  }
  void cutAndReturn() {
    // Counted before the cut, so that only a logon made after it can end the wait. With one logon
    // so far, the wait lasts until the count is 2.
    const int logons = standin.game.count<pb::CmdGrLogonMobile_1_2>();
    standin.game.cut();
    player.waitUntil([&] { return standin.game.count<pb::CmdGrLogonMobile_1_2>() > logons; });
    player.wait(0.3);
  }

  void enterLobby() {
    player.logIn();
    switchUI(routes::GameLobbyLayer, {GameKindID::DDZ});
  }
  // As a person does, who starts the program with the main lobby's path.
  void enterFromTheMainLobby() {
    player.logIn();
    // Set once logIn() has returned. The lobby of this game is then reached by its button, instead
    // of by the switchUI() of enterLobby().
    GConfig->openPath = routes::MainLobbyLayer.path;
    player.waitForView(routes::MainLobbyLayer);
    player.tap("Button_DDZ");
    player.waitForView(routes::GameLobbyLayer);
    EXPECT_EQ(GlobalUserItem->dwGameID, GameKindID::DDZ);
  }
  void signUp(std::string_view fee) {
    enterLobby();
    player.tap("Button_Match");
    player.tap("Button_3");
    // The fee's text picks the match from the list: "2000金豆" is the timed match in these tests and
    // "5000金豆" the elimination.
    player.tapText(fee);
    player.waitForView(routes::DDZGameScene);
  }
  // Of a list's rows.
  void tapTopmost(std::string_view name) {
    player.waitForNode(name);
    player.wait(1.5);
    // The largest y is the highest row on the screen. std::ranges::max needs at least one element,
    // which the wait for the name above provides.
    player.tap(std::ranges::max(player.findAll(name), {}, [](const Node* node) { return node->worldPosition().y; }));
  }
  // In a hand of a classic room, whose bots cast no vote, he asks to dissolve the room.
  void askToDissolveInHand() {
    // With the bots abstaining, the vote is still open when a test goes on to push the end of a
    // hand. It has to be set before the room is asked to dissolve.
    standin.area<standin::PrivateRooms>().botVote = standin::PrivateRooms::BotVote::Abstain;
    cards.join(kLandlord, kClassic);
    cards.awaitMove();
    player.tap("Button_setting");
    player.tap("Button_out");
    player.tap("app.Common.NoticeView/Button_ok");
    player.waitForView(routes::DismissView);
  }
  // The end of a hand that the first chair wins, the room's last one or not.
  static pb::CMDSGameConclude_200_105 handEnd(bool last) {
    pb::CMDSGameConclude_200_105 end;
    end.set_cbfinsh(last ? 1 : 0);
    // The scores come to 2, -1 and -1, one for each chair, and add up to zero.
    for (int chair = 0; chair < GAME_PLAYER; ++chair) end.add_lgamescore(chair == 0 ? 2 : -1);
    return end;
  }
  std::vector<std::string> hands() {
    std::vector<std::string> ranks;
    // A seat that has played its last card gives an empty string, by which the replay test
    // recognises the end of the hand.
    for (const Seat seat : kSeats) ranks.push_back(ranksOf(cards.area(seat).handCards()));
    return ranks;
  }

  LandlordPlayer cards{*this};
};

// Two hands are the whole room here, so the OK of the first results leads to another hand and the
// OK of the second to the totals. The total is read from the table before that last tap, because
// the final view has to show the same number.
TEST_F(DouDiZhu, AClassicRoomIsPlayedFromItsWaitingTableToItsTotals) {
  cards.join(kLandlord, kClassic);
  const std::string number = standin.area<standin::PrivateRooms>().numberOf(standin.player());
  EXPECT_TRUE(player.sees("游戏玩法: 经典斗地主 2局 32倍 "));
  player.tap("Button_copy");
  player.tap("Button_invite");
  EXPECT_EQ(host().device.clipboard, number);

  cards.playHand();
  tapInResult("Button_ok");
  player.waitUntil([&] { return cards.table().handsBegun() == 2; });
  player.settle();
  player.tap("Button_chat");
  player.tapText("你的牌打得也太好了");
  EXPECT_THAT(host().audio.played, Contains("game/land/sound/ddz_B_Chat_3.mp3"));
  cards.playHand();
  const std::string total = player.textOf("app.Game.land.DDZGameScene/player_1/Text_score");
  tapInResult("Button_ok");
  EXPECT_EQ(player.textOf("app.Game.land.DDZGameFinal/player_1/Text_score"), total);
  player.tap("app.Game.land.DDZGameFinal/Button_ok");
  EXPECT_TRUE(player.isOpen(routes::GameLobbyLayer));
  EXPECT_FALSE(AllGameManager->isconnect());
}

// Nothing in the lobbies of this build leads to a Dou Di Zhu table but a room's number.
TEST_F(DouDiZhu, TheStandingRoomsOfBothVariantsAreReachedFromTheMainLobby) {
  enterFromTheMainLobby();

  for (const auto& [kind, variant] : {std::pair{kLandlord, "经典斗地主"}, {kHappyLandlord, "欢乐斗地主"}}) {
    const std::string number = standin::PrivateRooms::standingNumber(kind);
    player.tap("Button_Join");
    // Each digit is the name of a key on the pad: a 4 in the number taps app.Lobby.JoinRoomView/4.
    for (const char digit : number) player.tap(std::string("app.Lobby.JoinRoomView/") + digit);
    player.waitForView(kWaiting);
    EXPECT_EQ(player.textOf("txt_room_id"), "房间号：" + number);
    EXPECT_THAT(player.textOf("Text_rule"), HasSubstr(variant));
    cards.playHand();
    EXPECT_EQ(standin.area<standin::PrivateRooms>().numberOf(standin.player()), number);
    tapInResult("Button_ok");

    player.tap("Button_setting");
    player.tap("Button_out");
    player.tap("app.Common.NoticeView/Button_ok");
    // Leaving between two hands dissolves the room, which brings up the results once more before
    // the totals. Hence the second tap on the same button in one round of the loop.
    tapInResult("Button_ok");
    player.tap("app.Game.land.DDZGameFinal/Button_ok");
    player.waitForView(routes::GameLobbyLayer);
    EXPECT_EQ(toInt(GlobalUserItem->dwGameID), kind);
  }
}

TEST_F(DouDiZhu, AFreeTableIsReachedAndLeftByTaps) {
  enterFromTheMainLobby();
  player.tap("Button_Free");
  player.waitForView(routes::FreeTableLayer);
  player.tap("table_1");
  player.waitForView(routes::DDZGameScene);
  EXPECT_TRUE(AllGameManager->bPickup);
  player.tap("Node_ming_start/btn_0");
  cards.playHand();
  tapInResult("Button_back");
  // The tap before this one closed the results, and this one leaves the table itself.
  player.tap("Button_back");
  player.waitForView(routes::FreeTableLayer);
  EXPECT_FALSE(AllGameManager->isconnect());
}

TEST_F(DouDiZhu, ASweepIsNarrowedAndOnlyABeatingPlayEnablesTheButton) {
  cards.stack("333 444 5 6 9 789TJ QQ K", "5 6 7", "wW2222AAAAKKKQQJJ");
  cards.joinToCall(kLandlord, kClassic);
  player.tap("Node_call/btn_1");
  cards.awaitMove();
  // From the left: K Q Q J T 9 9 8 7 7 6 6 5 5 4 4 4 3 3 3
  cards.sweep(19, 11);
  EXPECT_EQ(raised(), "33344455");
  EXPECT_TRUE(mayPlay());
  // Position 0 is the king. Added to the eight cards it makes nine that form no play, so the
  // button goes off. The same sweep once more, further down, lowers it again.
  cards.sweep(0, 0);
  EXPECT_EQ(raised(), "33344455K");
  EXPECT_FALSE(mayPlay());
  cards.sweep(0, 0);
  player.tap("Node_outcard/btn_3");
  EXPECT_THAT(host().audio.played, Contains(HasSubstr("feiji")));

  pb::CMDSOutCard_200_103 line;
  line.set_woutcarduser(0);
  line.set_wcurrentuser(1);
  // The count says 200 although only six card bytes follow, so the client has to cope with a count
  // larger than the list.
  line.set_cbcardcount(200);
  for (const int byte : {0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x7F}) line.add_cbcarddata(byte);
  standin.game.push(line);
  player.settle();
  // After the eight cards have gone, K Q Q J T 9 9 8 7 7 6 6 are left. Positions 3 to 9 are J T 9
  // 9 8 7 7, which are narrowed to the straight 789TJ by leaving out the second 9 and the second
  // 7. A valid play is thus raised, yet the button stays off against the pushed one.
  player.drag(cards.area(kOwnSeat).handCardNodes()[3]->toWorld({25, 130}),
              cards.area(kOwnSeat).handCardNodes()[9]->toWorld({25, 130}), 0.1);
  EXPECT_EQ(raised(), "789TJ");
  EXPECT_FALSE(mayPlay());
}

TEST_F(DouDiZhu, HisOwnChatLeavesTheButtonsAndTheClockOfHisTurnInSight) {
  cards.dealer.botsBid = false;
  cards.join(kLandlord, kClassic);
  cards.awaitMove();
  player.tap("Button_chat");
  player.tapText("快点儿啊，都等得我花儿都谢啦");
  const Rect bubble = screen::areaInSight(*player.find("pp_r"));
  // An empty rectangle would meet no button, and the checks below would then pass without a bubble
  // on the screen.
  ASSERT_FALSE(bubble.empty());
  for (const char* name : {"Node_call/btn_1", "Node_call/btn_2", "Node_call/btn_3", "Node_call/btn_0", "Node_clock"}) {
    EXPECT_FALSE(screen::areaInSight(*player.find(name)).intersects(bubble)) << name;
  }
}

TEST_F(DouDiZhu, WithNothingToPlayThePassGoesByItselfUnlessTheTrusteeHasTakenOver) {
  // His pairs up to the queen face a deck in which the twos, aces, kings and jokers lie with the
  // others, so that a play he cannot beat soon comes.
  cards.stack("33 44 55 66 77 88 99 TT J", "J Q Q", "wW2222AAAAKKKKQQJ");
  cards.joinToCall(kLandlord, kClassic);
  player.tap("Node_call/btn_3");
  for (const bool trustee : {false, true}) {
    // Plays on until the hint appears that he has nothing to beat the table with. Where a pass is
    // offered he passes, and otherwise he has the lead and plays his leftmost card. The loop also
    // ends when awaitMove() reports no further move.
    while (cards.awaitMove() && !player.seesNode("word_xiaopaiTip")) {
      if (player.seesNode("Node_outcard/btn_2")) {
        player.tap("Node_outcard/btn_2");
        continue;
      }
      cards.sweep(0, 0);
      player.tap("Node_outcard/btn_3");
    }
    const int passes = standin.game.count<pb::CMDCGiveupCard_200_3>();
    if (trustee) player.tap("Button_tuoguan");
    player.wait(5.2);
    // !trustee counts as 1 or 0: without the trustee one more pass has been sent after 5.2
    // seconds, and with him none.
    EXPECT_EQ(standin.game.count<pb::CMDCGiveupCard_200_3>(), passes + !trustee);
  }
}

TEST_F(DouDiZhu, AHappyRoomOpensDoublesCountsAndIsDissolvedByVote) {
  // More than two digits can show: the doubling panel below has to read "99+" for these 100.
  standin.player().props[4] = 100;
  cards.dealer.botsBid = false;
  cards.stack("333 444 55 678 TJQK 22", "wW9");
  cards.join(kHappyLandlord, kHappy);
  // Set before the deal, so that this seat's 17 cards lie face up and can be read from the screen.
  cards.table().seat(0).openCards = true;
  cards.awaitMove();
  EXPECT_EQ(cards.area(kLeftSeat).handCards().size(), 17);
  player.tapText("叫地主");
  player.waitForNode("Node_jia");
  EXPECT_EQ(player.textOf("text_num"), "99+");
  player.tap("Node_jia/btn_3");
  cards.awaitMove();
  EXPECT_EQ(player.textOf("Text_multiple_num"), "16");
  EXPECT_FALSE(player.seesNode("Node_outcard/btn_4")) << "somebody has opened already";
  // The counter tells what the others may still hold. He has three of the four threes, which
  // leaves 1.
  EXPECT_EQ(player.textOf("Node_card_player/Text_3"), "1");

  player.tap("Button_tuoguan");
  // The trustee plays for him meanwhile, so that cards have gone from every hand by the time the
  // counter is compared with the dealer's table.
  player.wait(8);
  player.tap("Node_tuoguan/Button_tuoguan");
  cards.awaitMove();
  EXPECT_TRUE(cards.seesTheDealersTable());
  // Only the hands of the two other chairs are added up: the counter leaves out his own cards and
  // those already played.
  const Cards others[] = {cards.hand().players[0].cards, cards.hand().players[2].cards};
  const auto nines = std::ranges::count(others[0], 9, GetCardValue) + std::ranges::count(others[1], 9, GetCardValue);
  EXPECT_EQ(player.textOf("Node_card_player/Text_9"), std::to_string(nines));
  player.tap("Button_card_player");
  EXPECT_FALSE(player.seesNode("Node_card_player"));
  player.tap("Button_rule");
  EXPECT_TRUE(player.sees("64倍"));
  EXPECT_TRUE(player.sees("0局")) << "the hands played before this one";
  const Rect rules = player.find<Node>("Node_rule/rule_bg")->worldBounds();
  for (const char* seat : {"player_3", "cards_3"}) {
    EXPECT_FALSE(rules.intersects(player.find<Node>(seat)->worldBounds())) << "the rules cover " << seat;
  }

  player.tap("Button_setting");
  player.tap("Button_out");
  player.tap("app.Common.NoticeView/Button_ok");
  player.waitForView(routes::DDZGameEndView);
  EXPECT_FALSE(player.isOpen(routes::DismissView)) << "the vote is over, and not to be left beneath the results";
  tapInResult("Button_ok");
  EXPECT_TRUE(player.isOpen(routes::DDZGameFinal));
}

TEST_F(DouDiZhu, AHandThatEndsByItselfDuringAVoteLeavesTheVoteToBeCast) {
  askToDissolveInHand();
  standin.game.push(handEnd(false));
  tapInResult("Button_ok");
  EXPECT_TRUE(player.isOpen(routes::DismissView)) << "the room plays on until the vote has ended";
}

// The dissolution's last hand comes while the results of the hand before it are still open, and they give way to it.
TEST_F(DouDiZhu, TheLastHandOfADissolutionReplacesTheResultsStillOpenOfTheHandBefore) {
  askToDissolveInHand();
  standin.game.push(handEnd(false));
  player.waitForView(routes::DDZGameEndView);
  standin.game.push(handEnd(true));
  player.wait(1);
  // Only the results of the last hand lead on to the totals. If those of the hand before were
  // still in front, this tap would not bring up the final view.
  tapInResult("Button_ok");
  player.waitForView(routes::DDZGameFinal, 5);
}

TEST_F(DouDiZhu, TheDoublingButtonsDoNotComeAfterAllHaveChosen) {
  cards.stack("333 444 55 678 TJQK 22");
  cards.joinToCall(kHappyLandlord, kHappy);
  player.tapText("叫地主");
  // Twenty cards are the 17 dealt and the three of the bottom, so by now he is the landlord. The
  // message that all have chosen then arrives before he has been able to choose.
  player.waitUntil([&] { return cards.area(kOwnSeat).cardCount() == 20; });
  pb::SUBSJIABEI_200_110 allChosen;
  allChosen.set_wcurplayer(*cards.table().chairOf(standin.player()));
  allChosen.set_wcuraction(1);
  allChosen.set_bisallplayeraction(true);
  standin.game.push(allChosen);
  player.waitForNode("Node_outcard/btn_3");
  // Leaves time for a delayed offer to show up, because a check made at once would miss it.
  player.wait(4);
  EXPECT_FALSE(player.seesNode("Node_jia"));
  EXPECT_TRUE(player.seesNode("Node_outcard/btn_3"));
}

// Chairs, counts, numbers and cards that lie outside the table change nothing that it shows.
TEST_F(DouDiZhu, NumbersOutsideTheTableAreIgnored) {
  cards.dealer.botsBid = false;
  cards.stack("333 444 55 678 TJQK 22");
  cards.join(kLandlord, {.subGame = 0, .cap = 16, .hands = 2});
  EXPECT_TRUE(player.sees("游戏玩法: 经典斗地主 2局 ")) << "a cap without a name is left out";
  cards.awaitMove();
  player.tap("Node_call/btn_3");
  cards.awaitMove();
  player.tap("Button_rule");
  EXPECT_EQ(player.find<ListView>("ListView_rule")->itemCount(), 1);

  // A hand has three chairs, 0 to 2. The messages below name 7, 9, 5 or this constant, and each
  // would otherwise change a seat, the turn, the trustee or the gold.
  constexpr int kNoChair = zq::INVALID_CHAIR;
  pb::SUBSOPENCARD_200_113 opened;
  opened.set_wchairid(7);
  for (const int byte : {0x03, 0x13, 0x23}) opened.add_cbcarddata(byte);
  pb::CMDSPassCard_200_104 pass;
  pass.set_wpasscarduser(9);
  pass.set_wcurrentuser(kNoChair);
  pb::CMDSTRUSTEE_200_108 trustee;
  trustee.set_wtrusteeuser(kNoChair);
  trustee.set_btrustee(true);
  pb::CMDSCallScore_200_101 call;
  call.set_wcallscoreuser(kNoChair);
  call.set_wcurrentuser(kNoChair);
  call.set_cbusercallscore(7);
  pb::SUBSGOLDCHANGE_200_113 gold;
  gold.set_wchairid(5);
  gold.set_lchangescore(100);
  pb::CMDGRSUserChat_3_201 phrase, face;
  phrase.set_wchatlength(1);
  phrase.set_dwchatcolor(99);
  face.set_wchatlength(2);
  face.set_dwchatcolor(0);
  // Both chats carry the player's own id, so a bubble would appear at his seat if their numbers
  // were accepted. The missing pp_r below therefore tells of the numbers, not of an unknown
  // sender.
  for (pb::CMDGRSUserChat_3_201* chat : {&phrase, &face}) chat->set_dwsenduserid(standin.player().id);
  standin.game.push(opened);
  standin.game.push(pass);
  standin.game.push(trustee);
  standin.game.push(call);
  standin.game.push(gold);
  standin.game.push(phrase);
  standin.game.push(face);
  player.settle();

  EXPECT_TRUE(cards.seesTheDealersTable());
  EXPECT_TRUE(player.seesNode("Node_outcard/btn_3"));
  EXPECT_TRUE(player.seesNode("Button_tuoguan"));
  EXPECT_FALSE(player.seesNode("pp_r"));
  // Playing the hand to its end shows that the ignored messages have not stopped the table either.
  cards.playHand();
  player.waitForView(routes::DDZGameEndView);

  // A result whose other players have gone, as a match panel may keep it.
  closeUI(routes::DDZGameEndView);
  pb::CMDSGameConclude_200_105 end;
  // One score for three seats: the view has to do with a list that is shorter than the table, and
  // to hide the two seats whose players are null.
  end.add_lgamescore(5);
  openUI(routes::DDZGameEndView, {{}, share(end), {AllGameManager->GetMeUserItem(), nullptr, nullptr}});
  player.settle();
  EXPECT_EQ(player.textOf("app.Game.land.DDZGameEndView/player_1/Text_score"), "5");
  EXPECT_FALSE(player.seesNode("app.Game.land.DDZGameEndView/player_2"));
  EXPECT_FALSE(player.seesNode("app.Game.land.DDZGameEndView/player_3"));
}

// The stand-in gives a call 15 seconds, the first lead 25 and any other play 20.
TEST_F(DouDiZhu, TheClockCountsTheTimeOfEachKindOfTurn) {
  cards.stack("333 444 55 678 TJQK 22");
  cards.joinToCall(kLandlord, kClassic);
  EXPECT_EQ(player.textOf("left_time"), "15");
  player.tap("Node_call/btn_3");
  cards.awaitMove();
  EXPECT_EQ(player.textOf("left_time"), "25");
  cards.move();
  // During another seat's turn the clock hangs under Panel_root. Without this wait the text could
  // still be that of his own lead, counting from 25.
  player.waitUntil([&] { return player.find("Node_clock")->parent()->name() == "Panel_root"; });
  EXPECT_EQ(player.textOf("left_time"), "20");
  cards.awaitMove();
  EXPECT_EQ(player.textOf("left_time"), "15") << "a later turn of the player's own counts a call's time";
}

TEST_F(DouDiZhu, ThePlayerOpensHisCardsDuringTheDeal) {
  cards.join(kHappyLandlord, kHappy);
  player.waitForText("明牌x4");
  player.tapText("明牌x4");
  // The button labelled x4 sends a 2, so the label is not the value that travels.
  EXPECT_EQ(standin.game.last<pb::SUBCOPENCARDSEND_200_9>().wopencardmultiple(), 2);
  cards.playHand();
  player.waitForView(routes::DDZGameEndView);
}

TEST_F(DouDiZhu, AGuestWhoLeavesTheWaitingTableIsBackInTheLobby) {
  // Without a time for the bots to join, nobody fills the seats and the table goes on waiting
  // until the player leaves it.
  standin.area<standin::PrivateRooms>().secondsUntilBots.reset();
  cards.join(kLandlord, kClassic);
  EXPECT_EQ(player.textOf("Text_num"), "1");
  player.tap(fmt::format("{}/Button_exit", kWaiting));
  player.tap("app.Common.NoticeView/Button_ok");
  player.waitForView(routes::GameLobbyLayer);
  EXPECT_FALSE(player.isOpen(kWaiting));
}

TEST_F(DouDiZhu, TheOwnerOfAHappyRoomDissolvesItsWaitingTable) {
  standin.area<standin::PrivateRooms>().secondsUntilBots.reset();
  enterLobby();
  player.tap("Button_Create");
  player.tap("欢乐斗地主");
  player.tap("Image_createDDZ");
  player.waitForView(kWaiting);
  player.settle();
  EXPECT_TRUE(player.sees("游戏玩法: 欢乐斗地主 4局 32倍 不洗牌 加倍 记牌器 "));
  EXPECT_TRUE(player.seesNode("Image_host"));
  EXPECT_EQ(player.textOf("Text_num"), "2");

  player.tap(fmt::format("{}/Button_exit", kWaiting));
  player.tap("app.Common.NoticeView/Button_ok");
  player.waitUntil([&] { return !player.isOpen(routes::DDZGameScene); });
  EXPECT_EQ(standin.game.count<pb::CMDGRHostDissumeGame_210_11>(), 1);
  EXPECT_TRUE(player.isOpen(routes::GameLobbyLayer));
  EXPECT_FALSE(player.isOpen(kWaiting));

  cards.enter(room(RoomType::Free));
  player.tap("Node_ming_start/btn_0");
  // Waits for either outcome, the dealt cards or the waiting panel of the room he has left. If the
  // panel comes back, the check below reports it by name instead of the wait running out.
  player.waitUntil([&] { return cards.area(kOwnSeat).cardCount() == 17 || player.isOpen(kWaiting); });
  EXPECT_FALSE(player.isOpen(kWaiting)) << "the abandoned room is not this table";
}

TEST_F(DouDiZhu, TheTableReturnsAfterALinkCutInEveryPhase) {
  cards.dealer.botsBid = false;
  cards.stack("333 444 55 678 TJQK 22");
  cards.join(kHappyLandlord, kHappy);
  cards.table().seat(0).openCards = true;
  // Playing stands twice, so that a cut is tried both at one play and at the one after it. The
  // move at the end of each round takes the hand on to the next phase.
  for (const Phase phase : {Phase::Grabbing, Phase::Doubling, Phase::Playing, Phase::Playing}) {
    // The doubling is awaited by its phase and the others by his turn to move. The cast to void is
    // needed because both branches of the conditional must have the same type, and waitUntil()
    // returns nothing.
    phase == Phase::Doubling ? player.waitUntil([&] { return cards.hand().phase == phase; }) : void(cards.awaitMove());
    cutAndReturn();
    ASSERT_EQ(cards.hand().phase, phase);
    ASSERT_TRUE(cards.seesTheDealersTable());
    ASSERT_TRUE(cards.awaitMove());
    cards.move();
  }
  cards.playHand();
}

TEST_F(DouDiZhu, AClassicBidIsOfferedAgainAfterALinkCut) {
  cards.stack("333 444 55 678 TJQK 22");
  cards.join(kLandlord, kClassic);
  cards.awaitMove();
  cutAndReturn();
  EXPECT_TRUE(cards.seesTheDealersTable());
  player.tap("Node_call/btn_3");
  // A bid of three ends the calling at once, and the bottom cards make 20 of his 17. The buttons
  // offered after the return are thus shown to work, not only to be there.
  EXPECT_EQ(cards.area(kOwnSeat).cardCount(), 20);
}

TEST_F(DouDiZhu, OnAPhoneScreenEachCardCountStaysBesideItsSeat) {
  setScreenSize({1625, 750});
  cards.join(kLandlord, kClassic);
  cards.awaitMove();
  // On the design screen each count stands 87 points inward of its seat's panel.
  for (const auto& [seat, inward] : {std::pair{kOwnSeat, 87.f}, {kRightSeat, -87.f}, {kLeftSeat, 87.f}}) {
    const Node* panel = player.find<Node>(fmt::format("player_{}", static_cast<int>(seat)));
    const Node* count = player.find<Node>(fmt::format("cards_{}/count", static_cast<int>(seat)));
    EXPECT_NEAR(count->worldPosition().x - panel->worldPosition().x, inward, 0.5) << "seat " << seat;
  }
}

TEST_F(DouDiZhu, AtAFreeTableAPlayerWithoutGoldConcedesAndPicksAgain) {
  cards.dealer.botsBid = false;
  cards.stack("33 44 55 66 77 88 99 TT J", "J Q Q", "wW2222AAAAKKKKQQJ");
  cards.enter(room(RoomType::Free));
  player.tap("Node_ming_start/btn_1");
  player.waitUntil([&] { return cards.area(kOwnSeat).cardCount() == 17; });
  cards.awaitMove();
  // He sits at chair 2 of a free table and has started with btn_1, which opens his cards. The same
  // chair is the one that waits for a recharge below.
  EXPECT_TRUE(cards.hand().players[2].open);
  EXPECT_TRUE(cards.seesTheDealersTable());

  standin.player().gold = 0;
  // The client's command is held at the server, so that the pushed noneLeft is what answers it. He
  // then has no relief to fall back on and is left with conceding.
  standin.game.withhold(standin::Command{11, 260});
  cards.table().awaitRecharge(2, [] {});
  pb::SUBGRBASEENSUREPARAMETER_11_262 noneLeft;
  standin.game.push(noneLeft);
  player.waitForText("取消马上认输");
  EXPECT_TRUE(player.sees("充值中"));
  player.tap("Button_no");
  // He gets gold again before asking for another table. The id is taken beforehand, because
  // cards.table() stands for the new table afterwards.
  standin.player().gold = 50000;
  const int table = cards.table().id();
  player.tap("Button_RePick");
  player.wait(4);
  EXPECT_NE(cards.table().id(), table);
  cards.playHand();
  tapInResult("Button_back");
  player.tap("Button_back");
  EXPECT_FALSE(player.isOpen(routes::DDZGameScene));
}

TEST_F(DouDiZhu, ReliefKeepsAPlayerInHisHandAtAFreeTable) {
  standin.player().gold = 5000;
  enterLobby();
  player.tap("Button_Free");
  player.tap("table_1");
  player.tap("Node_ming_start/btn_0");
  player.waitUntil([&] { return cards.area(kOwnSeat).cardCount() == 17; });
  cards.awaitMove();

  const int table = cards.table().id();
  const std::int64_t gold = standin.player().gold;
  pb::SUBSGOLDCHANGE_200_113 loss;
  loss.set_wchairid(2);
  loss.set_lchangescore(-gold);
  standin.player().gold = 0;
  standin.game.push(loss);
  cards.table().awaitRecharge(2, [] {});
  player.tap("app.Lobby.BankruptcyView/Image_ok");
  player.wait(1);
  EXPECT_GT(standin.player().gold, 0);
  EXPECT_FALSE(player.sees("充值中") || player.seesNode("Button_RePick"));
  // Unlike conceding, taking the relief leaves him in the same hand: the id is the one from before
  // the loss.
  EXPECT_EQ(cards.table().id(), table);
  EXPECT_TRUE(cards.seesTheDealersTable());
}

TEST_F(DouDiZhu, ATimedMatchEndsInItsRewardWithTheLastHandBehindIt) {
  standin.area<standin::Matches>().forcedRanks = {1};
  signUp("2000金豆");
  cards.playHand();
  player.waitForView(routes::DDZGameEndView);
  cards.playHand();
  const std::string score = std::to_string(cards.table().seat(2).handScore);
  player.waitForView(routes::MatchEndRewardLayer);
  EXPECT_EQ(player.textOf("Text_Reward"), "20000");

  player.tap("Button_XiangQing");
  EXPECT_EQ(player.textOf("app.Game.land.DDZGameEndView/player_1/Text_score"), score);
  tapInResult("Button_ok");
  player.tap("Button_Back");
  EXPECT_THAT(UIManager->openPaths(), testing::ElementsAre(routes::MatchView.path));
}

TEST_F(DouDiZhu, AnEliminationMatchIsWonAndLeavesNoMarkOnTheNextTable) {
  room(RoomType::EliminationMatch).field = {12, 3};
  // One rank for each round: second in the first, which takes him on to the next table, and first
  // in the second, which wins the match.
  standin.area<standin::Matches>().forcedRanks = {2, 1};
  signUp("5000金豆");
  cards.playHand();
  player.waitForText("组桌中");
  cards.playHand();
  EXPECT_FALSE(player.isOpen(routes::MatchEliminateEndView));
  const std::string score = std::to_string(cards.table().seat(2).handScore);
  player.waitForNode("Panel_EndBtn");
  EXPECT_EQ(player.textOf("TextRank"), "{B}");
  player.tap("Button_Result");
  EXPECT_EQ(player.textOf("app.Game.land.DDZGameEndView/player_1/Text_score"), score);
  tapInResult("Button_ok");
  player.tap("Panel_EndBtn/Button_Back");

  switchUI(routes::GameLobbyLayer, {GameKindID::DDZ});
  cards.join(kLandlord, kClassic);
  // The end of a hand is handled differently in a match. Here the ordinary results must open again
  // after the room's hand, without anything left over from the elimination.
  cards.playHand();
  player.waitForView(routes::DDZGameEndView);
}

// The waiting panel has no way out of its own: only the match's end, which the server tells him on his return, leads
// back to the hall. Either the logon reaches the server before the end, after the login server has sent him back to
// his seat, or the server is out of reach until after it.
TEST_F(DouDiZhu, AnEliminationThatFallsWhileTheLinkIsDownIsToldOnTheReturn) {
  using Logon = pb::CmdGrLogonMobile_1_2;
  standin::Matches& matches = standin.area<standin::Matches>();
  room(RoomType::EliminationMatch).field = {12, 3};
  enterLobby();
  player.tap("Button_Match");
  for (const bool logonUnderWay : {true, false}) {
    SCOPED_TRACE(logonUnderWay ? "the logon waits at the server" : "the server is out of reach");
    matches.forcedRanks = {5};
    player.tap("Button_3");
    player.tapText("5000金豆");
    player.waitForView(routes::DDZGameScene);
    cards.playHand();
    player.waitForView(routes::MatchEliminateEndView);

    if (logonUnderWay) {
      const int logons = standin.game.count<Logon>();
      // The order matters. The server's time stands still before the cut, so the match cannot end
      // until the new logon has arrived and is being held. Time then runs on until he is out of
      // the match, and only after that is the logon let through.
      standin.timers.pause();
      standin.game.withhold<Logon>();
      standin.game.cut();
      player.waitUntil([&] { return standin.game.count<Logon>() > logons; });
      standin.timers.resume();
      player.waitUntil([&] { return !matches.isEntered(standin.player()); });
      standin.game.release();
    } else {
      // Here no logon can arrive at all: the server comes back only when the match has already
      // dropped him.
      standin.game.takeDown();
      player.waitUntil([&] { return !matches.isEntered(standin.player()); });
      standin.game.restore();
    }
    player.tap("Panel_EndBtn/Button_Back");
    EXPECT_THAT(UIManager->openPaths(), testing::ElementsAre(routes::MatchView.path));
    EXPECT_EQ(standin.player().lockServerId, 0) << "the next login would send him back to the match";
  }
}

// A server whose match has ended during the cut tells him on his return that he is in no match, after the end that he
// missed if it retells that. The table's hand or its wait is over then: only the panel of the match's end keeps him.
TEST_F(DouDiZhu, AReturnToAMatchThatHasEndedLeadsOut) {
  struct Case {
    std::string_view name;
    bool inHand, retold;
  };
  standin::Matches& matches = standin.area<standin::Matches>();
  // A single hand ends the match, so one playHand() is enough for the cases between hands.
  room(RoomType::TimedMatch).rules.hands = 1;
  enterLobby();
  player.tap("Button_Match");
  for (const Case& at : {Case{"in a hand", true, true},
                         {"in a hand, without the end", true, false},
                         {"between hands", false, false},
                         {"between hands, with the end retold", false, true}}) {
    SCOPED_TRACE(at.name);
    matches.retellsAMissedEnd = at.retold;
    matches.forcedRanks = {1};
    player.tap("Button_3");
    player.tapText("2000金豆");
    player.waitForView(routes::DDZGameScene);
    auto& tables = standin.area<standin::Tables>();
    // He has no table until the match seats him, so the table is tested before it is asked for its
    // hand.
    player.waitUntil([&] { return tables.tableOf(standin.player()) && tables.tableOf(standin.player())->inHand(); });
    if (at.inHand) {
      cards.awaitMove();
    } else {
      cards.playHand();
      player.waitForView(routes::DDZGameEndView);
    }
    returnAfterTheMatch(*this);
    player.wait(6);
    // Of the four cases only the last leaves a panel that waits for a tap. In the other three the
    // client has to find its own way to the hall within the six seconds.
    if (at.retold && !at.inHand) player.tap("Button_Back");
    EXPECT_THAT(UIManager->openPaths(), testing::ElementsAre(routes::MatchView.path));
    EXPECT_FALSE(AllGameManager->isconnect());
  }
}

TEST_F(DouDiZhu, APlayedHandIsReplayedToTheSameCards) {
  set("bQuick", "false");
  cards.stack("33 44 55 66 77 88 99 TT J", "J Q Q", "wW2222AAAAKKKKQQJ");
  cards.join(kLandlord, {.subGame = 0, .cap = 32, .hands = 1});
  cards.awaitMove();
  player.tap("Node_call/btn_0");
  cards.playHand();
  // What each seat still holds at the end of the hand, kept to be compared with the replay. The
  // winner's entry is empty.
  const auto played = hands();
  tapInResult("Button_ok");
  player.tap("app.Game.land.DDZGameFinal/Button_ok");

  player.tap("Button_Battle");
  tapTopmost("Button_view");
  tapTopmost("Button_replay");
  player.waitForNode("Node_replay");
  player.waitUntil([&] { return cards.area(kRightSeat).handCards().size() == 20; });
  player.tap("Button_rule");
  const Rect rules = player.find<Node>("Node_rule/rule_bg")->worldBounds();
  for (const char* bar : {"top_bar", "Node_replay"}) {
    EXPECT_FALSE(rules.intersects(player.find<Node>(bar)->worldBounds())) << "the rules cover " << bar;
  }
  player.tap("Button_rule");

  // A quick pause and resume must not leave two chains of steps.
  const auto steps = [&](double seconds) {
    // The sounds are cleared first, so that only those of the given span are counted. Each play or
    // pass of the replay is taken to make one matching sound.
    host().audio.played.clear();
    player.wait(seconds);
    return std::ranges::count_if(host().audio.played, testing::Matches(testing::ContainsRegex("give|buyao")));
  };
  // The same button pauses and resumes. One chain of steps makes two sounds in 2.3 seconds, and a
  // second chain beside it would make more.
  for (const char* button : {"btn_2", "btn_2"}) player.tap(fmt::format("Node_replay/{}", button));
  EXPECT_EQ(steps(2.3), 2);
  player.tap("Node_replay/btn_2");
  EXPECT_EQ(steps(3), 1) << "only the step that was on its way";
  for (const char* button : {"btn_3", "btn_2"}) player.tap(fmt::format("Node_replay/{}", button));
  // Two steps now fit into 1.2 seconds instead of 2.3, so btn_3 has made the replay faster.
  EXPECT_EQ(steps(1.2), 2);

  // Before the hand's end, which would show the right cards anyway.
  player.waitUntil([&] { return std::ranges::count(hands(), "") == 1; });
  EXPECT_EQ(hands(), played);
  player.wait(5);
  EXPECT_FALSE(player.isOpen(routes::DDZGameEndView));
  player.tap("Node_replay/btn_4");
  EXPECT_THAT(UIManager->openPaths(), testing::ElementsAre(routes::GameLobbyLayer.path, routes::BattleRecordView.path));
}

}  // namespace
}  // namespace parlour::test
