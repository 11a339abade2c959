/*
 * Gives each player who sits down in a gold room a table of his own, whose one endless hand starts
 * before he is seated. A player who already has a table only gets its snapshot again.
 */
#include "standin/games/MatchMessages.h"
#include "standin/games/Tables.h"

namespace parlour::standin {
namespace {

constexpr double kSecondsToComeBack = 60;

// Rooms whose game runs on without hands, as fishing does. Each player gets a table, and its dealer brings the bots.
class GoldRooms : public Area, private Venue {
 public:
  explicit GoldRooms(Standin& owner) : Area(owner) { tables_.host(RoomType::Gold, *this); }

 private:
  void sitDown(Account& account, const Room& room, const SitDown&) override {
    if (Table* table = tables_.tableOf(account)) return table->sendSnapshot(*table->chairOf(account));
    if (account.gold < room.minGold) return game.send(account, shortOfGold(account, room.minGold));
    Table& table = tables_.open(room, room.rules);
    table.startHand();
    const int wanted = tables_.playerChair % table.chairCount();
    // The dealer's bots may hold the wanted chair by now. With `playerChair` 5 and four chairs,
    // chair 1 is wanted, and if it is taken the player gets whichever chair `freeChair` finds.
    table.sit(table.seat(wanted).account ? table.freeChair().value() : wanted, account);
  }

  void standUp(Account& account, const Room&) override {
    if (Table* table = tables_.tableOf(account)) table->unseat(*table->chairOf(account), UserStatus::Gone);
  }

  void wentOffline(Table& table, int chair) override {
    table.after(kSecondsToComeBack, [&table, chair] {
      if (table.seat(chair).offline) table.close();
    });
  }

  Tables& tables_ = standin.area<Tables>();
};

STANDIN_AREA(GoldRooms);

}  // namespace
}  // namespace parlour::standin
