/*
 * Stages the end of a mahjong hand for tests of the result screens. The constructor opens a
 * FakeTable, gives it a record and four users, and then lays out either a Jiangxi or a Sichuan
 * hand. The table and the fixture share one record, so a test may change it through chair() until
 * it opens a view.
 */
#pragma once

#include "client/app/Game/mj/FakeTable.h"
#include "client/net/AllGameManager.h"
#include "client/routes/Mahjong.h"
#include "standin/games/mahjong/Shapes.h"

namespace parlour::test {

// A finished hand at a table without a server, in which the player, in chair 0, has won.
struct StagedResult {
  explicit StagedResult(GameKindID kind) : table(FakeTable::open(kind)) {
    table.GameEndData = record;
    table.gameConfig = {
        .wPlayRule = table.isJiangxi() ? 16384 + 1024 + 4 + 1 : 554, .wPlayCountRule = 8, .wHadPlayCount = 3};
    table.player[mj::kRight]->setZhuangStatus(true);
    hand.scene = {&table, table.lifetime()};
    for (const char* name : {"小满", "锦江边的老茶客", "阿豆", "青城山下"}) {
      // The chair is read off the list before the user is added, so users get chairs 0 to 3 and
      // ids 7 to 10 in order.
      const int chair = static_cast<int>(hand.users.size());
      hand.users.push_back(
          std::make_shared<TableUserItem>(TableUserItem{.dwUserID = 7u + chair,
                                                        .szNickName = name,
                                                        .szThirdPartyUrl = std::to_string(2 * chair + 1),
                                                        .wChairID = chair}));
      // The numbers differ from chair to chair, so a mixed-up column shows: chair 2 gets 2, 2, 8,
      // 1, 2, 0.
      record->chairs[chair].paiJuActionCensus = {4 - chair, 2, chair * 4, 1, chair, 0};
    }
    table.isJiangxi() ? playJiangxi() : playSichuan();
  }

  mj::ChairResult& chair(int number) { return record->chairs.at(number); }

  FakeTable& table;
  std::shared_ptr<mj::HandEnd> record = std::make_shared<mj::HandEnd>();
  HandResult hand;

 private:
  void lay(int number, const char* tiles, mj::Melds melds, std::int64_t score, std::int64_t total) {
    chair(number).cbCardData = standin::mahjong::parseTiles(tiles);
    chair(number).WeaveItemArray = std::move(melds);
    chair(number).lGameScore = score;
    chair(number).lUserTmpScore = total;
  }

  void playSichuan() {
    // The hand scores cancel out, 23400 + 1200 - 12345 - 12255 = 0, and so do the running totals,
    // 86 - 12 + 0 - 74. Keep it so when changing one of them.
    lay(0, "1234599m", {{mj::kPong, 0x07}, {mj::kKong, 0x08, false}}, 23'400, 86);
    lay(1, "234567s 2345688p", {}, 1'200, -12);
    lay(2, "119m 3478s 9p 57m", {{mj::kPong, 0x15}}, -12'345, 0);
    lay(3, "6p", {{mj::kPong, 0x21}, {mj::kKong, 0x12}, {mj::kPong, 0x19}, {mj::kPong, 0x24}}, -12'255, -74);
    // Of these two wins the result names the second, and the 8 below reads as 3 fan.
    chair(0).ChiHuRight = {{1024}, {64 + 2097152}};
    chair(0).wonTiles = {0x06};
    chair(0).wHupaiFanShu = 8;
    chair(1).ChiHuRight = {{1024}};
    chair(1).wonTiles = {0x27};
    chair(1).wProvideUser = 2;
    // Two ways not to win: chair 2 is penalised for its suits, while chair 3 was merely ready.
    chair(2).bPlayerHuaZhu = chair(3).bPlayerTing = true;
    chair(0).flowRecord = {{3, 1, 2, 600, {0, 1, 1, 1}, {}},
                           {1, 1024, 1, -100, {0, 1, 0, 0}, {}},
                           {6, 0, 1, 0, {0, 0, 0, 0}, {}},
                           {3, 2, 2, -200, {0, 0, 0, 1}, {}},
                           {2, 64 + 2097152, 16, 23'100, {0, 0, 1, 1}, {0, 0, 4, 0}}};
    // As chair 0 would see it, for the pictures that swap the two.
    chair(2).flowRecord = {{3, 1, 2, -200, {0, 0, 1, 0}, {}}, {2, 64, 16, -12'145, {0, 0, 1, 0}, {4, 0, 0, 0}}};
    table.gameStream = chair(0).flowRecord;
  }

  void playJiangxi() {
    lay(0, "56m 345p 55z", {{mj::kChow, 0x13, true, 3, 0, {0x12, 0x14}}, {mj::kKong, 0x31, false}}, 36, 58);
    lay(1, "6m 2346s 24688p 227z", {}, -12, -12);
    lay(2, "119m 3478s 99p 3z", {{mj::kPong, 0x36}}, -12, 0);
    lay(3, "5m 2289m 19s 1267p 44z", {}, -12, -46);
    // These are defaults, and the next two lines replace those of chairs 0 and 1, so the order
    // matters. Without its third number each row adds up to the hand score, as in -2 + 0 - 8 - 2 =
    // -12.
    for (mj::ChairResult& each : record->chairs) each.sTagUserGetInfo = {-2, 0, 0, -8, -2};
    chair(0).sTagUserGetInfo = {7, -1, 4, 24, 6};
    chair(1).sTagUserGetInfo = {-3, 1, 0, -8, -2};  // so that each column pays out what it takes in
    // The winning tile is kept apart from the hand of chair 0, where it completes 5 and 6.
    record->cbChiHuCardData = 0x07;
    record->cbPaLouUserDi = 2;
    table.gameView->jing.setJingInfo({0x05, 0x06}, {0x29, 0x21});
  }
};

}  // namespace parlour::test
