/*
 * Matches a player with bots for one hand at a time. Sitting down puts a search into `searches_`
 * and hangs a timer on it; when that runs out, `match` opens the table, and a timer that belongs
 * to the table deals. Erasing the search therefore calls off the coming match, and a request for
 * another hand goes through `sitDown` again.
 */
#include "standin/games/FreeTables.h"

#include "standin/areas/Wallet.h"
#include "standin/games/MatchMessages.h"

namespace parlour::standin {
namespace {

constexpr double kSecondsBeforeDeal = 1;
constexpr double kSecondsToComeBack = 60;

}  // namespace

FreeTables::FreeTables(Standin& owner) : Area(owner) { tables_.host(RoomType::Free, *this); }

void FreeTables::welcome(Account& account, const Room&) {
  searches_.erase(account.id);
  sendWheelProgress(account);
}

void FreeTables::sendWheelProgress(Account& account) {
  pb::CMDGRActZPStatus_14_3 status;
  const Wheel wheel = Wheel::today(standin, account);
  status.set_wtotalcount(wheel.left());
  status.set_wnextcount(wheel.handsToNext());
  game.send(account, status);
}

void FreeTables::sitDown(Account& account, const Room& room, const SitDown& request) {
  const Table* table = tables_.tableOf(account);
  // A second request during a search, or before the first deal, changes nothing. Once a hand has
  // begun, the old table is broken up for the new search.
  if (searches_.contains(account.id) || (table && table->handsBegun() == 0)) return;
  tables_.breakUp(account);
  if (account.gold < room.minGold) return game.send(account, shortOfGold(account, room.minGold));

  game.send(account, matchStatus(MatchStatus::SignedUp));
  standin.timers.after(searches_[account.id], secondsToMatch,
                       [this, &account, &room, openCards = request.openCards] { match(account, room, openCards); });
}

void FreeTables::match(Account& account, const Room& room, bool openCards) {
  searches_.erase(account.id);
  const Peer* peer = game.peerOf(account);
  // The player may have logged off or gone to another room's server during the search, which then
  // ends without a message.
  if (!peer || peer->serverId() != room.id) return;

  game.send(account, matchStatus(MatchStatus::Playing));
  Table& table = tables_.openWithBots(room, account);
  table.seat(*table.chairOf(account)).openCards = openCards;
  table.afterHand.push_back([this, &table, &account] { afterHand(table, account); });
  standin.timers.after(table, kSecondsBeforeDeal, [&table] { table.startHand(); });
}

void FreeTables::afterHand(Table& table, Account& account) {
  sendWheelProgress(account);
  standin.area<Wallet>().pushBalances(account);
  if (!game.peerOf(account)) table.close();
}

void FreeTables::standUp(Account& account, const Room&) {
  searches_.erase(account.id);
  tables_.breakUp(account);
  game.send(account, matchStatus(MatchStatus::NotSignedUp));
}

void FreeTables::withdraw(Account& account, const Room& room) {
  // During a hand the request is dropped without an answer.
  if (const Table* table = tables_.tableOf(account); table && table->inHand()) return;
  game.send(account, withdrawal(""));
  standUp(account, room);
}

void FreeTables::ready(Table& table, int chair) {
  if (!table.inHand()) sitDown(*table.seat(chair).account, table.room(), {});
}

// Between hands the table holds only the results of the last, which a player whose link has gone may come back to.
void FreeTables::wentOffline(Table& table, int chair) {
  if (table.inHand()) return;
  // The count of absences is captured so that the timer of one absence does not close the table
  // during a later one, which has its own minute.
  standin.timers.after(table, kSecondsToComeBack, [&table, chair, absence = table.seat(chair).absences] {
    if (table.seat(chair).offline && table.seat(chair).absences == absence) table.close();
  });
}

STANDIN_AREA(FreeTables);

}  // namespace parlour::standin
