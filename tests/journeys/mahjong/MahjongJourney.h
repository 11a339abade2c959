#pragma once

#include <google/protobuf/text_format.h>

#include "client/packages/mvc/mvc.h"
#include "client/routes/Mahjong.h"
#include "standin/games/PrivateRooms.h"
#include "support/Journey.h"
#include "support/MahjongPlayer.h"

namespace parlour::test {

using standin::RoomType;
using standin::kinds::kBloodBattle, standin::kinds::kBloodFlow, standin::kinds::kJiangxi;
using standin::mahjong::parseTiles;
using standin::mahjong::Stage;

// Sub-games and rule bits.
inline constexpr int kThreeTwoSuits = 2, kFirstWinEnds = 3, kTwoTwoSuits = 4;
inline constexpr int kJiangxiForTwo = 4096, kJiangxiForThree = 8192;
inline constexpr int kDots = 2;

class MahjongJourney : public Journey {
 protected:
  static mj::TileValue tile(std::string_view text) { return parseTiles(text).at(0); }

  standin::Room& room(int kind, RoomType type, int level = 0) {
    return standin.area<standin::RoomList>().get(kind, type, level);
  }
  standin::PrivateRooms& privateRooms() { return standin.area<standin::PrivateRooms>(); }
  // Both this and tilesAt() take a view seat such as kBottom, not a server chair.
  mj::MJPlayerNode& seat(int number) { return *me.scene().player[number]; }
  mj::Card2d& tilesAt(int seat) { return *me.scene().gameView->card2d[seat]; }

  void awaitDeal() {
    player.waitUntil([this] { return me.scene().bStart; });
  }
  void awaitFirstMove() {
    awaitDeal();
    me.awaitMove();
  }
  // Makes his moves until it is his turn to discard.
  void playUntilOwnTurn() {
    awaitDeal();
    while (me.awaitMove() && me.dealer.hand().stage != Stage::Turn) me.move();
  }

  // Idle bots, who hold no bamboo and so discard all that they draw of it.
  void stack(int chair, std::string_view hand, std::string_view draws) {
    me.dealer.botsAreIdle = true;
    auto& deal = me.dealer.stacks.emplace_back(standin::mahjong::Stack{.banker = chair, .draws = parseTiles(draws)});
    // The others get 13 tiles each, nine dots and four characters; the banker's own text needs 14.
    for (int each = 0; each < 4; ++each) deal.hands[each] = parseTiles(each == chair ? hand : "123456789p 6789m");
  }

  template <class Message>
  void serverSends(const std::string& fields = "") {
    Message parsed;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(fields, &parsed)) << fields;
    standin.game.push(parsed);
    // Lets the client handle the message, so that the caller can check its effect on the next
    // line.
    player.settle();
  }

  MahjongPlayer me{*this};
};

}  // namespace parlour::test
