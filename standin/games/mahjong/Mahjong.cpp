/*
 * Assigns to each kind of game the dealer that runs it, and finds the hand at the player's table
 * by asking that table's dealer for it.
 */
#include "standin/games/mahjong/Mahjong.h"

#include "standin/games/mahjong/JiangxiDealer.h"
#include "standin/games/mahjong/SichuanDealer.h"

namespace parlour::standin {

Mahjong::Mahjong(Standin& owner) : Area(owner) {
  Tables& tables = standin.area<Tables>();
  tables.deal({kinds::kBloodBattle, kinds::kBloodFlow},
              [this](Table& table) { return std::make_unique<mahjong::SichuanDealer>(table, *this); });
  tables.deal({kinds::kJiangxi},
              [this](Table& table) { return std::make_unique<mahjong::JiangxiDealer>(table, *this); });
}

const mahjong::Hand& Mahjong::hand() {
  Table* table = standin.area<Tables>().tableOf(standin.player());
  if (!table) throw std::logic_error("the player is at no table");
  // Casting to a reference throws std::bad_cast when the table's dealer plays another game.
  return dynamic_cast<mahjong::MahjongDealer&>(table->dealer()).hand();
}

STANDIN_AREA(Mahjong);

}  // namespace parlour::standin
