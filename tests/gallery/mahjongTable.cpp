/*
 * Photographs the mahjong tables in positions that are laid out by hand through the table's own
 * view objects. StagedTable::open() starts the client, switches to the table scene of a game kind
 * and seats the players; after it a scene adds discards, sets, panels and animations, and
 * picture() stores the state. Waits between the steps either catch an animation midway or let it
 * finish before the next state is built. The last scene goes through the login and the room dialog
 * instead.
 */
#include "client/app/Game/mj/MJGameView.h"
#include "client/net/AllGameManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Rooms.h"
#include "client/routes/TableScenes.h"
#include "gallery/Scene.h"
#include "proto/immediateMatch.pb.h"

namespace parlour::test {

using namespace mj;

namespace {

const Tiles kOpeningHand{0x01, 0x02, 0x03, 0x05, 0x07, 0x09, 0x11, 0x13, 0x14, 0x18, 0x22, 0x25, 0x27};

WeaveItem pong(TileValue tile) { return {kPong, tile}; }
// Pass false for a kong that is not open; the default suits the usual case.
WeaveItem kong(TileValue tile, bool open = true) { return {kKong, tile, open}; }

// Lays positions out by hand, since no short game reaches the fullest ones.
class StagedTable : public Scene {
 protected:
  // Must run before the other helpers, since it fills the table, view, seats and path they use.
  // The list of taken seats needs at least two entries, because seats[1] becomes the dealer. Game
  // kind and chair go into the shared objects before the scene is switched. Only a replay passes a
  // ReplayData; otherwise the pointer is null.
  void open(GameKindID kind, bool replay = false, std::vector<int> taken = {kBottom, kRight, kTop, kLeft}) {
    launch();
    seats = std::move(taken);
    GlobalUserItem->dwGameID = kind;
    AllGameManager->_wChairID = AllGameManager->_matchMyChairID = 0;
    const routes::TableRoute route = *routes::tableSceneOf(kind);
    path = route.path;
    // The cast to a reference throws when the route opens something other than a TableScene, so
    // the scene stops here instead of working on a wrong object.
    table = &dynamic_cast<TableScene&>(*switchUI(route, {replay ? std::make_shared<ReplayData>() : nullptr}));
    table->bStart = true;
    table->gameStatus = phase::kPlay;
    table->gameConfig = {.wPlayRule = rule::kSwapThree, .wMaxFanRule = 16, .wPlayCountRule = 8};
    table->dwOperateTime = 15;
    table->StartGameBtn->setVisible(false);
    view = table->gameView;
    constexpr BySeat<const char*> kNames{{"小满", "锦江老茶客", "阿豆", "青城山下"}};
    for (const int seat : seats) {
      // Number and score are derived from the seat so that the players differ: seat 2 gets the
      // picture "3" and 41'935 * 2 - 33'000 = 50'870 points.
      table->player[seat]->setInfo({.szNickName = kNames[seat], .szThirdPartyUrl = std::to_string(2 * seat - 1)},
                                   41'935 * seat - 33'000);
      view->initHandCardWithCount(seat, 13);
    }
    // Replaces the 13 tiles that the loop has just given to the bottom seat by count alone with 13
    // known ones.
    view->initHandCard(kBottom, kOpeningHand);
    table->player[seats[1]]->setZhuangStatus(true);
    view->counters.choosePanel();
    view->counters.setGameCount(3, 8);
    view->counters.setCardCount(55);
  }

  // Draws codes and drops those that isTile refuses, so the result has exactly the count asked
  // for, and none for 0. Copies are not limited, so one tile may appear more often than a real set
  // allows. The upper bound depends on the table, which must be open.
  Tiles randomTiles(int count) {
    Tiles tiles;
    while (std::ssize(tiles) < count) {
      const TileValue tile = random.between(1, table->isJiangxi() ? 0x37 : 0x29);
      if (isTile(tile)) tiles.push_back(tile);
    }
    return tiles;
  }

  void layDiscards(int count) {
    for (const int seat : seats) view->initOutCard(seat, randomTiles(count));
  }

  void markSuits() {
    for (const int seat : seats) table->player[seat]->setQueIcon(seat % kNumberedSuits, true);
  }

  // Saves under the path that open() stored, so the state alone tells the pictures of one table
  // apart.
  void picture(const std::string& state = "") { shotNow(path, state); }

  // Both point into the scene that open() switched to and are null before that.
  TableScene* table = nullptr;
  MJGameView* view = nullptr;
  std::vector<int> seats;
  std::string path;
  Random random;
};

}  // namespace

GALLERY_F(StagedTable, SichuanOpening) {
  open(GameKindID::MJ);
  view->runStartAnimation([] {});
  // Stops partway through the opening animation for its picture; the second wait lets it go on
  // before the swap is laid over the table.
  player.wait(0.8);
  picture("start");
  player.wait(1);
  for (const int seat : seats) table->player[seat]->setHuanStatus(seat == kTop ? Progress::Chosen : Progress::Choosing);
  view->swap.showHuan(true);
  view->swap.standHuanCards({0x22, 0x25, 0x27});
  view->dial.setCurPlayer(kNoSeat, 15);
  view->playFeeAction(300, 16);
  picture("swap");

  // The second list repeats the three tiles that standHuanCards raised out of the opening hand, so
  // what leaves the hand is what the picture before showed. After 0.4 seconds the exchange is
  // still under way, and the 5 seconds that follow let it end before the suits are chosen.
  view->swap.huanEnd({0x04, 0x04, 0x06}, {0x22, 0x25, 0x27}, 3);
  player.wait(0.4);
  picture("exchange");
  player.wait(5);
  view->que.showQue(true, 2);
  for (const int seat : seats) table->player[seat]->setQueStatus(seat == kLeft ? Progress::Chosen : Progress::Choosing);
  view->buttons.showRulePanel();
  picture("missing-suit");

  view->que.showQue(false);
  view->buttons.hideRulePanel();
  for (const int seat : seats) {
    table->player[seat]->setQueStatus(Progress::Hidden);
    table->player[seat]->setQueIcon(seat % kNumberedSuits);
  }
  view->setQueValue(kBottom, 1);
  view->dial.setCurPlayer(kBottom, 15);
  view->getCard(kBottom, 0x08);
  picture("suits-named");
}

GALLERY_F(StagedTable, SichuanPlay) {
  open(GameKindID::MJ);
  markSuits();
  layDiscards(13);
  // Keep the counts in step when changing a hand: a set stands for three tiles, so 10 + 3, 7 + 6
  // and 10 + 3 all make 13. The left seat has 11 + 3 = 14, because it throws the 0x07 right after.
  view->initHandCard(kBottom, {0x02, 0x03, 0x04, 0x07, 0x07, 0x07, 0x21, 0x22, 0x23, 0x28}, {pong(0x25)});
  view->initHandCardWithCount(kRight, 7, {pong(0x09), kong(0x11)});
  view->initHandCardWithCount(kTop, 10, {kong(0x16, false)});
  view->initHandCardWithCount(kLeft, 11, {pong(0x01)});
  view->outCard(kLeft, 0x07);
  view->dial.setCurPlayer(kLeft, 12);
  player.wait(0.7);
  // The actions are bits joined into one mask. Pong and kong fit the position, since the bottom
  // hand holds three 0x07 and the left seat has just thrown another.
  view->bar.showActionView({kPong | kKong | kWin, 0x07});
  picture();
  // The stand-in's free tables: eight lines, the hands, the cap, 换三张, 海底捞月, 天地胡, the two rules of clear bits
  // (自摸加底, 点杠花(自摸)) and 呼叫转移.
  table->gameConfig.wPlayRule = 554;
  player.tap("Button_rule");
  picture("rules");
  // The second tap on the same button puts the rules away before the next position is staged.
  player.tap("Button_rule");

  view->bar.hide();
  view->getCard(kBottom, 0x05);
  view->dial.setCurPlayer(kBottom, 15);
  view->hints.showHuInfo({0x28, 0x02, 0x05});
  // Index 9 is the last of the ten tiles laid out above, so a shorter hand would break this line.
  // The point is relative to the tile's node and is turned into a place on the screen for the tap.
  player.tapAt(view->card2d[kBottom]->handCardNodes[9]->toWorld({45, -65}));
  view->hints.showHuCards(HuHint{4, {{0x02, 2, 3}, {0x05, 1, 2}, {0x06, 16, 0}, {0x28, 4, 1}}});
  table->player[kRight]->showMsg("催啥子嘛，让我再想一下");
  picture("hints");

  HuHint many;
  // Thirteen entries with large numbers make the panel as full as this scene needs it; the former
  // panel is closed first.
  for (const TileValue tile : randomTiles(13)) many.keHuDataList.push_back({tile, 128, 2});
  view->hints.closePanel();
  view->hints.showHuCards(many);
  table->player[kBottom]->showMsg("下叫咯，好生点打");
  picture("many-hints");

  view->hints.closePanel();
  view->oprateHuInfo(kTop, {2, 2, 0x13});
  player.wait(3);
  view->oprateCard(kLeft, {kKong, 0x01});
  view->outCard(kRight, 0x24);
  // Offers two tiles to choose from: 0x07, of which the hand was given three, and 0x25, which lies
  // there as a pong.
  view->bar.showActionView({kKong, 0, {0x07, 0x25}});
  player.tap("Button_gang");
  // The three changes cancel out: two seats lose 12'000 each and the left one gains 24'000.
  table->player[kRight]->updateScore(-12'000);
  table->player[kTop]->updateScore(-12'000);
  table->player[kLeft]->updateScore(24'000);
  player.wait(0.3);
  picture("kong");

  view->effects.playAnimation(kRight, Effect::SelfDrawn);
  view->effects.playAnimation(kLeft, Effect::Win);
  view->effects.playAnimation(kTop, Effect::CallTransfer);
  player.wait(1.5);
  picture("badges");
}

GALLERY_F(StagedTable, BloodFlow) {
  // AllGameManager is filled before open() switches to the table, so the scene finds the pickup
  // flag and the stake of 200 in place when it is built.
  launch();
  AllGameManager->bPickup = true;
  AllGameManager->matchParam1.emplace().lCellScore = 200;
  open(GameKindID::XLCH);
  markSuits();
  layDiscards(30);
  for (const int seat : seats) {
    for (const TileValue tile : randomTiles(8)) view->card2d[seat]->huCard.emplace_back(tile);
    // Round brackets matter here: they make two copies of one tile, where braces would make a list
    // of two different values. Only the bottom seat's tiles are face up.
    view->initHandCard(seat, Tiles(2, seat == kBottom ? 0x15 : kHiddenTile),
                       {pong(0x01), kong(0x12), kong(0x23, false), pong(0x29)});
    view->getCard(seat, seat == kBottom ? 0x15 : kHiddenTile);
  }
  view->wheel.updateZhuanPanNum({0, 3});
  view->dial.setCurPlayer(kRight, 9);
  table->player[kLeft]->setUserStatus(SeatStatus::Conceded);
  table->player[kTop]->isTuoGuan(true);
  picture("blood-flow");

  view->showTrustee(true);
  view->effects.playAnimation(kTop, Effect::SelfDrawn);
  view->effects.playAnimation(kLeft, Effect::Rain);
  view->effects.playAnimation(kRight, Effect::LaterWin);
  player.wait(0.4);
  picture("effects");

  player.wait(1);
  table->clearView();
  table->hideOtherPlayer();
  table->showPickUpPanel();
  picture("matching");
}

GALLERY_F(StagedTable, SichuanReplay) {
  open(GameKindID::MJ, true);
  markSuits();
  layDiscards(8);
  view->initHandCard(kRight, randomTiles(10), {pong(0x14)});
  // The top seat has 14 tiles and the others 13, counting a set as three, which agrees with the
  // dial pointing at the top seat.
  view->initHandCard(kTop, randomTiles(14));
  view->initHandCard(kLeft, randomTiles(7), {pong(0x26), kong(0x08)});
  view->dial.setCurPlayer(kTop, 0);
  picture("replay");

  Tiles given;
  for (const int seat : table->seatsInPlay()) {
    const Tiles& hand = view->card2d[seat]->handCards;
    // Takes the first three tiles of each hand, so no hand may be shorter than that. Four seats
    // give 12, the number of tiles handed out in return.
    given.insert(given.end(), hand.begin(), hand.begin() + 3);
  }
  view->swap.huanEnd(randomTiles(12), given, 2);
  player.wait(0.3);
  picture("replay-swap");
  // No picture follows; the exchange just gets time to run on before the scene ends.
  player.wait(5);
}

GALLERY_F(StagedTable, Jiangxi) {
  open(GameKindID::JXMJ, false, {kBottom, kRight, kLeft});
  table->wBankerUser = 1;
  view->jing.setJingTag(TilePair{0x35, 0x36});
  view->initHandCard(kBottom, {0x35, 0x36, 0x02, 0x03, 0x05, 0x06, 0x11, 0x17, 0x31, 0x37},
                     {{kChow, 0x25, true, 0, 0, {0x24, 0x26}}});
  view->jing.runShangJingAction();
  // Timed to catch the reveal midway, so a change to the length of the animation needs a new value
  // here. The next wait lets it finish before discards are laid.
  player.wait(3.55);
  picture("reveal");
  player.wait(3);
  layDiscards(16);
  // The last list holds three pairs that complete a chow with 0x04: 0x02 and 0x03, 0x03 and 0x05,
  // 0x05 and 0x06. The bottom hand has all four of these tiles.
  view->bar.showActionView({kChow, 0x04, {}, 3, {0x02, 0x03, 0x03, 0x05, 0x05, 0x06}});
  picture();
  player.tap("Button_chi");
  picture("chow");

  view->bar.hide();
  const Tiles wild{0x35, 0x36};
  // Four entries although only three players sit here; the third stays empty.
  view->jing.updateJingScore(JingScore{0, {{wild, {1, 1}, 0, 0, -4}, {wild, {3, 2}, 3, 2, 32}, {}, {wild, {0, 1}}}});
  picture("scoring");
  player.wait(3);
  picture("marks");
}

GALLERY_F(StagedTable, Match) {
  launch();
  AllGameManager->bConnectMatch = true;
  AllGameManager->_10_19 = MatchRank{12, 48};
  open(GameKindID::MJ);
  layDiscards(5);
  view->counters.setCurRank();
  view->updateWarfareGetExp(20);
  picture("match");

  table->bStart = false;
  table->waitOther->setVisible(true);
  table->waitOther->child<Label>("Text_Table")->setText("3");
  picture("other-tables");

  pb::CMDGRMatchResult_10_9 result;
  result.set_wmatchrank(3);
  // Two lists that run in parallel, separated by commas: type 6 goes with 20000 and type 1 with 2.
  result.set_dwrewardcurrencytype("6,1");
  result.set_lrewardcurrencynum("20000,2");
  // The message is handed straight to the table under its name, so no match has to be played to
  // its end.
  table->handleMsg("CMDGRMatchResult_10_9", result);
  player.wait(6);
  picture("match-end");
}

GALLERY_F(StagedTable, TwoPlayers) {
  open(GameKindID::JXMJ, false, {kBottom, kTop});
  view->jing.setJingInfo({0x13, 0x14}, {0x21, 0x22});
  layDiscards(41);
  picture("two-players");
}

GALLERY(WaitingRoom) {
  player.logIn();
  GlobalUserItem->dwGameID = GameKindID::MJ;
  openUI(routes::CreateRoomView);
  player.tap("Image_create");
  // Waits for three users, so the picture shows a room that is still filling.
  player.waitUntil([] { return AllGameManager->_UserList.size() == 3; });
  shotNow(routes::MJGameScene, "waiting-room");
}

}  // namespace parlour::test
