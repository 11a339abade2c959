/*
 * Reads the history of played rooms, from the list through its rounds to the replay of a hand.
 * Both lists load in pages of 10, and a pull or the wheel at the end asks for the next. Several
 * tests withhold the answer to a page request, act in between and release it, to fix the order in
 * which the client sees things. The lists draw from the data center's battle records, which two
 * tests overwrite and announce by an event. Rows are reused while scrolling, so a cell is valid
 * only for what it shows at that moment.
 */
#include "standin/games/Records.h"

#include <ranges>

#include "client/app/DataCenter.h"
#include "client/app/Game/mj/TableScene.h"
#include "client/app/Lobby/Record/BattleRecordUtils.h"
#include "client/app/Lobby/Record/BattleReplayView.h"
#include "client/app/Lobby/Record/RecordItems.h"
#include "client/routes/Mahjong.h"
#include "support/Journey.h"
#include "support/RoomsGround.h"

namespace parlour::test {
namespace {

using PageRequest = pb::CMDGRGetUserRecordListReq_7_13;

class Records : public RoomsGround<Journey> {
 protected:
  Records() { set("bQuick", "false"); }

  void open() {
    player.logIn();
    player.tap("Button_Battle");
    player.wait(1.5);
  }

  template <class Route>
  static PagedList& listOf(const Route& view) {
    // The list is the first child of the content panel. The cast to a reference throws if that
    // child is something else, so a wrong node can't go unnoticed. The result belongs to the open
    // view and must not be used after that view is closed.
    return dynamic_cast<PagedList&>(*getView(view)->find("Panel_content")->children().at(0));
  }

  void pull(PagedList& list) {
    // A pull counts only from the end of the list, so the list is brought there first. The drag
    // then moves 360 units in half a second, and the wait leaves time for the page to arrive.
    list.scrollToEnd();
    const Vec2 center = list.worldBounds().center();
    player.drag(center - Vec2{0, 160}, center + Vec2{0, 200}, 0.5);
    player.wait(1);
  }

  // The room whose rounds fill more than a page.
  void openLongRoom() {
    for (Node* total : player.findAll("Text_Total")) {
      // The label lies two levels below its row, and the button is looked up within that row,
      // since every row has one of the same name.
      if (total->displayedText() == "共 16 局")
        return player.tap(total->parent()->parent()->findDescendant("Button_view"));
    }
    // FAIL leaves only this helper; the calling test carries on, so tests assert on the list they
    // get.
    FAIL() << "no room of 16 rounds in sight";
  }
};

TEST_F(Records, APullAppendsAPageInPlaceAndResetsTheFilter) {
  open();
  PagedList& list = listOf(routes::BattleRecordView);
  EXPECT_TRUE(player.sees(standin.player().nickName));
  player.tap("Panel_Menu_Top/Image_2");
  player.wait(1);
  // The filter leaves 3 of the first 10 rows. So short a list is at its end without any scrolling,
  // which must not be taken for a pull.
  EXPECT_EQ(list.cellCount(), 3);
  EXPECT_EQ(standin.login.count<PageRequest>(), 1) << "a short list at rest is no pull";

  pull(list);
  // The request names the number of rows already loaded, not the 3 that the filter showed. The 4
  // new rows and the reset filter then make 14.
  EXPECT_EQ(standin.login.last<PageRequest>().wlimitindex(), 10);
  EXPECT_EQ(list.cellCount(), 14);
  EXPECT_GT(list.scrolled(), 0);

  pull(list);
  EXPECT_EQ(standin.login.count<PageRequest>(), 2) << "a page of four is the last";
  player.tap("Panel_Menu_Top/Image_3");
  EXPECT_EQ(list.cellCount(), 5);
  EXPECT_EQ(list.scrolled(), 0);
}

// On the desktop the wheel takes the place of the pull: turned on at the end, it brings the next page.
TEST_F(Records, TheWheelAtTheEndOfAListBringsItsNextPage) {
  const auto turnToTheEnd = [this](PagedList& list) {
    // More turns than it takes to reach the end, so the last ones fall on a list that can't scroll
    // any further.
    for (int turn = 0; turn < 20; ++turn) player.turnWheel(list.worldBounds().center(), -1);
    player.wait(1);
  };
  open();
  PagedList& rooms = listOf(routes::BattleRecordView);
  turnToTheEnd(rooms);
  EXPECT_EQ(standin.login.last<PageRequest>().wlimitindex(), 10);
  EXPECT_GT(rooms.cellCount(), 10);

  openLongRoom();
  player.wait(1);
  PagedList& rounds = listOf(routes::BattleReplayView);
  ASSERT_EQ(rounds.cellCount(), 10);
  turnToTheEnd(rounds);
  EXPECT_EQ(rounds.cellCount(), 16);
  EXPECT_GT(rounds.scrolled(), 0);
}

TEST_F(Records, AFilterTappedWhileAPageIsComingLeavesThePulledPlaceToThatPage) {
  open();
  PagedList& list = listOf(routes::BattleRecordView);
  standin.login.withhold<PageRequest>();
  pull(list);
  // The loading cover is taken away by hand, so that the tap reaches the filter while the page is
  // still on its way.
  Loading::hide();
  player.tap("Panel_Menu_Top/Image_2");
  EXPECT_EQ(list.scrolled(), 0) << "another choice of rows starts at the top";

  standin.login.release();
  player.wait(1);
  // The arriving page resets the filter that was chosen meanwhile and shows all 14 rows.
  EXPECT_EQ(list.cellCount(), 14);
  EXPECT_GT(list.scrolled(), 0) << "the rows that were pulled stay in sight";
}

TEST_F(Records, ATabChosenDuringARequestIsAskedForAfterIt) {
  open();
  standin.login.withhold<PageRequest>();
  player.tap("Image_Tab_2");
  Loading::hide();
  player.tap("Image_Tab_3");
  standin.login.release();
  player.wait(1);

  // The second tab's request was under way when the third was tapped. The third one's request must
  // follow and be the last, and its rows are the ones to stay.
  EXPECT_EQ(standin.login.last<PageRequest>().wservertype(), 4);
  EXPECT_EQ(listOf(routes::BattleRecordView).cellCount(), 10);
  player.tap("Button_detail");
  player.waitForText("第1局");
}

TEST_F(Records, ARoundOfTheSecondPageIsReplayed) {
  open();
  openLongRoom();
  player.wait(1);
  pull(listOf(routes::BattleReplayView));
  ASSERT_EQ(listOf(routes::BattleReplayView).cellCount(), 16);

  // Index 10 is the first row of the second page and shows round 11. A mix-up of place in the page
  // and place in the list would replay round 1 here.
  Node* cell = listOf(routes::BattleReplayView).cellAt(10);
  ASSERT_TRUE(cell);
  EXPECT_EQ(findIn<Label>(cell, "Text_roundNum")->text(), "11");
  // Copied before the replay begins, so the comparisons below don't depend on what happens to the
  // list.
  const auto round = std::get<GameRecord>(GDataCenter->getBattleData().replayList.at(10));
  player.tap(findIn(cell, "Button_replay"));
  EXPECT_EQ(standin.login.last<pb::CMDGRReplayRecordReq_7_15>().dwrecordid(), round.dwDrawID);
  EXPECT_EQ(GlobalUserItem->dwGameID, round.wKindID);
  player.waitForView(*routes::tableSceneOf(round.wKindID));
  EXPECT_FALSE(player.isOpen(routes::BattleRecordView));
}

// Records are history: a room and its first hand read the same before and after that hand is replayed, and the
// replay's result agrees with them.
TEST_F(Records, ARoomReadsTheSameAfterOneOfItsHandsIsReplayed) {
  const auto scores = [](const ScoreRecord& record) {
    std::vector<std::int64_t> each;
    for (const ChairScore& chair : std::get<GameRecord>(record).GameChairScore) each.push_back(chair.lScore);
    return each;
  };
  open();
  BattleRecord& records = GDataCenter->getBattleData();
  // Opens the first room and returns its total scores together with those of its first hand, as
  // copies that can be compared after the records have been loaded anew.
  const auto lookAtTheFirstRoom = [&] {
    const auto room = scores(records.battleList.at(BattleRecordType::Friend).at(0));
    player.tap(player.findAll("Button_view").at(0));
    player.wait(1);
    return std::pair(room, scores(records.replayList.at(0)));
  };
  const auto before = lookAtTheFirstRoom();
  const auto round = std::get<GameRecord>(records.replayList.at(0));
  player.tap(findIn(listOf(routes::BattleReplayView).cellAt(0), "Button_replay"));
  player.waitForView(*routes::tableSceneOf(round.wKindID));
  // The settlement view differs by game, and the wait for it has to name the right one.
  const auto settlement = round.wKindID == GameKindID::JXMJ ? routes::JXMJGameEndView : routes::MJGameEndView;
  player.waitForView(settlement, 600);
  const auto& replayed = dynamic_cast<mj::TableScene&>(*getView(*routes::tableSceneOf(round.wKindID))).GameEndData;
  // The replay plays the hand out by itself; its result at each chair has to match the score in
  // the record.
  for (size_t chair = 0; chair < before.second.size(); ++chair) {
    EXPECT_EQ(replayed->chairs.at(chair).lGameScore, before.second[chair]) << chair;
  }

  player.tap("Button_Back");
  player.waitForView(routes::BattleRecordView);
  player.wait(1.5);
  EXPECT_EQ(lookAtTheFirstRoom(), before);
}

// A room ends with its last round: its round list names the time that the room list shows, before and after the
// page that holds that round comes in.
TEST_F(Records, ARoundListKeepsTheTimeOfItsRoomWhilePagesComeIn) {
  open();
  Node* room = nullptr;
  for (Node* total : player.findAll("Text_Total")) {
    if (total->displayedText() == "共 16 局") room = total->parent()->parent();
  }
  ASSERT_TRUE(room);
  // The text is kept as a copy, because the label belongs to a row that may be reused.
  const std::string roomTime = findIn<Label>(room, "Text_Time")->text();
  openLongRoom();
  player.wait(1);
  const auto shownTime = [] {
    // Searched within the replay view, as the room list beneath it has labels of the same name.
    // The label is looked up anew at each call.
    return findIn<Label>(getView(routes::BattleReplayView)->find("main"), "Text_Time")->text();
  };
  EXPECT_EQ(shownTime(), roomTime);

  PagedList& rounds = listOf(routes::BattleReplayView);
  pull(rounds);
  ASSERT_EQ(rounds.cellCount(), 16);
  rounds.scrollToStart();
  player.wait(1);
  EXPECT_EQ(shownTime(), roomTime);
  // The last round is known only now that the second page is in; its end must be the time shown
  // from the beginning.
  const auto last = std::get<GameRecord>(GDataCenter->getBattleData().replayList.back());
  EXPECT_EQ(shownTime(), BattleRecordUtils::getTime(last.SystemTimeConclude));
}

TEST_F(Records, APageOfRoundsThatComesAfterTheClosingIsDropped) {
  open();
  openLongRoom();
  player.wait(1);
  standin.login.withhold<PageRequest>();
  pull(listOf(routes::BattleReplayView));
  player.tap("Button_back");
  // The answer arrives when its view is gone. It must neither open the view again nor leave its
  // rows behind: the room opened next starts with 10, not 16.
  standin.login.release();
  player.settle();
  EXPECT_FALSE(player.isOpen(routes::BattleReplayView));

  openLongRoom();
  EXPECT_EQ(listOf(routes::BattleReplayView).cellCount(), 10);
}

TEST_F(Records, AReusedRowKeepsNothingOfItsLastRecord) {
  set("bQuick", "true");
  open();
  EXPECT_FALSE(player.seesNode("Image_Tab_1"));
  auto& records = GDataCenter->getBattleData().battleList[BattleRecordType::Free];
  // Replaces the records by a single one, announces the change and reads back the first row's
  // number and picture. Each call thus reuses the row of the call before.
  const auto show = [&](std::vector<ChairScore> scores) {
    records = {GameRecord{.GameChairScore = std::move(scores)}};
    GDispatcher->dispatch(E_LOBBY_BATTLE_RECORD_CHANGED);
    player.wait(0.2);
    const Node* row = listOf(routes::BattleRecordView).cellAt(0);
    return findIn<Label>(row, "Text_Num")->text() + " " + findIn<Sprite>(row, "Image_Result")->image();
  };
  // A win, a draw and a record without the own player follow each other. 12345 is shortened to
  // 1.23 units of ten thousand, a zero score has no sign, and the last row must drop both the
  // number and the picture.
  EXPECT_EQ(show({{.dwUserID = GlobalUserItem->dwUserID, .lScore = 12345}}),
            "+1.23万 lobby/BattleRecord/word_shengli.png");
  EXPECT_EQ(show({{.dwUserID = GlobalUserItem->dwUserID}}), "0 lobby/BattleRecord/word_pingju.png");
  EXPECT_EQ(show({{.dwUserID = 1, .lScore = 5}}), " common/null.png");
}

TEST_F(Records, AReusedRoomRowShowsAsManyPlayersAsItsRoomHad) {
  open();
  // Gives 2, 3, 4, 2 and so on, so neighbouring rows differ and a reused row is likely to have had
  // another number of players.
  const auto playersOf = [](int index) { return 2 + index % 3; };
  auto& rooms = GDataCenter->getBattleData().battleList[BattleRecordType::Friend];
  rooms.clear();
  for (int index = 0; index < 12; ++index) {
    // The start times fall from 100 to 89, so newest first is the same order as the index.
    GameRecord room{.wKindID = GameKindID::MJ, .SystemTimeStart = 100 - index};
    for (int chair = 0; chair < playersOf(index); ++chair) room.GameChairScore.push_back({.dwUserID = 100u + chair});
    rooms.push_back(room);
  }
  GDispatcher->dispatch(E_LOBBY_BATTLE_RECORD_CHANGED);
  PagedList& list = listOf(routes::BattleRecordView);
  // Goes to the end and back, so that rows are reused in both directions.
  for (const bool end : {false, true, false}) {
    end ? list.scrollToEnd() : list.scrollToStart();
    player.wait(1.5);
    for (int index = 0; index < list.cellCount(); ++index) {
      const Node* row = list.cellAt(index);
      // A row out of sight has no cell.
      if (!row) continue;
      // The range stops before 5, so the seats 1 to 4 are counted.
      const auto shown = std::ranges::count_if(
          std::views::iota(1, 5), [&](int seat) { return findIn(row, fmt::format("Player_Name{}", seat))->visible(); });
      EXPECT_EQ(shown, playersOf(index)) << "row " << index;
    }
  }
}

TEST_F(Records, TimesShowTheYearOnlyWhenItIsAnother) {
  launch();
  EXPECT_EQ(BattleRecordUtils::getTime(clock.seconds()), "05/15 12:00");
  // From May 2023 to May 2024 there are 366 days, as the leap day lies between; the same date a
  // year earlier needs them all.
  EXPECT_EQ(BattleRecordUtils::getTime(clock.seconds() - 366 * 24 * 3600), "2023/05/15 12:00");
}

TEST(MatchRound, TheResultFollowsFromHowFarThePlayerCame) {
  struct Case {
    int number, played, final, rank;
    std::string_view result;
  };
  // In the final round the rank decides: 2 wins and 5 loses. A round before the last one played
  // was passed, whatever the rank. If the player's last round is not the final, he was eliminated
  // there. A record with 4 rounds played out of 3 fits none of this and counts round 1 as an
  // elimination.
  for (const Case& each :
       {Case{3, 3, 3, 2, "word_shengli"}, Case{3, 3, 3, 5, "word_shibai"}, Case{2, 3, 3, 5, "word_jinji"},
        Case{1, 2, 3, 1, "word_jinji"}, Case{2, 2, 3, 1, "word_taotai"}, Case{1, 4, 3, 1, "word_taotai"}}) {
    const MatchRecord round{.wcurRank = each.rank, .wTotalPlayCount = each.played, .wFinalCount = each.final};
    EXPECT_EQ(MatchReplayItem::resultOf(each.number, round), each.result) << each.number << " of " << each.played;
  }
}

}  // namespace
}  // namespace parlour::test
