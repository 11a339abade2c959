/*
 * Takes one player through a match whose other tables exist only as random scores. `sitDown`
 * charges him and makes an `Entry`, which owns the timers of all that follows: `begin`, then for
 * each round `startRound`, `deal` and `afterHand` until its hands are played, then
 * `awaitOtherTables` and `endRound`, which leads to the next round or to `finish`. Each step sets
 * the timer of its successor through `later`, so erasing the entry stops the chain. A result that
 * the player was away for waits in `untold_` until `welcome` sends it.
 */
#include "standin/games/Matches.h"

#include "engine/Checked.h"
#include "standin/areas/Tasks.h"
#include "standin/areas/Wallet.h"
#include "standin/games/Deeds.h"
#include "standin/games/MatchMessages.h"
#include "standin/games/RoomList.h"

namespace parlour::standin {
namespace {

constexpr std::int64_t kStartingPoints = 1000;
constexpr int kSwingInCells = 12;  // how far a hand at another table moves a score, at most
constexpr double kSecondsBeforeDeal = 1;
constexpr double kSecondsBetweenHands = 8;
constexpr double kSecondsOfSettlement = 6;  // the client shows a hand's end for five
constexpr double kSecondsForOtherTables = 3;
constexpr double kSecondsBetweenRounds = 5;

Outgoing verdict(bool eliminated) {
  pb::MatchEliminate_10_24 message;
  message.set_bresultcode(eliminated);
  return message;
}

std::int64_t amountOf(const Reward& reward, Currency currency) {
  const auto found = reward.currencies.find(currency);
  return found == reward.currencies.end() ? 0 : found->second;
}

}  // namespace

Matches::Matches(Standin& owner) : Area(owner) {
  tables_.host(RoomType::TimedMatch, *this);
  tables_.host(RoomType::EliminationMatch, *this);
}

// An entry lapses when its table has been closed, as it is when the player goes to another room.
Matches::Entry* Matches::entryOf(const Account& account) {
  // An entry that has not begun has no table yet either, so both conditions are needed to keep the
  // waiting ones.
  std::erase_if(entries_, [](const auto& one) { return one.second.begun && !one.second.table; });
  const auto found = entries_.find(account.id);
  return found == entries_.end() ? nullptr : &found->second;
}

// Applies the same test as `entryOf` but leaves lapsed entries in the map, since it is const.
bool Matches::isEntered(const Account& account) const {
  const auto found = entries_.find(account.id);
  return found != entries_.end() && !(found->second.begun && !found->second.table);
}

int Matches::handsLeft(const Account& account) const {
  if (!isEntered(account)) return 0;
  const Entry& entry = entries_.at(account.id);
  // With three rounds of two hands and `round` at 1, (3 - 1) * 2 = 4 hands are left. Hands already
  // played in the current round are not taken off.
  return static_cast<int>(std::ssize(entry.room.field) - entry.round) * entry.room.rules.hands;
}

void Matches::welcome(Account& account, const Room& room) {
  // Logging on to a room gives up a sign-up that is still waiting, with its fee returned. A match
  // that has begun goes on and is sent again below.
  if (Entry* waiting = entryOf(account); waiting && !waiting->begun) cancel(*waiting);

  pb::CMDGRMatchRule_10_2 rule;
  rule.set_wstartcount(room.field.front());
  rule.set_wplaycount(room.rules.hands);
  game.send(account, rule);
  sendWaiting(account, room, room.field.front() / 3);

  pb::MatchType_10_23 type;
  type.set_wtype(room.type == RoomType::EliminationMatch);
  game.send(account, type);
  pb::MatchEliminateCount_10_25 field;
  field.mutable_wtaotaiinfo()->Add(room.field.begin(), room.field.end());
  game.send(account, field);

  if (const Entry* running = entryOf(account)) {
    sendRound(*running);
    sendStanding(*running);
  }
  if (const auto untold = untold_.find(account.id); untold != untold_.end() && untold->second.room == room.id) {
    for (const Outgoing& message : untold->second.messages) game.send(account, message);
    untold_.erase(untold);
    // The lock is lifted only if it still points here, as it may have been set for another room
    // since.
    if (account.lockServerId == room.id) account.lockServerId = account.lockKind = 0;
  }
  // A player in no match here hears so, after the end that he missed: his return to a match that has ended, or to a
  // wait that his logoff gave up, leads him on from there.
  if (!entryOf(account)) game.send(account, matchStatus(MatchStatus::NotSignedUp));
}

void Matches::sitDown(Account& account, const Room& room, const SitDown&) {
  // The order matters: `charge` takes the fee, so it must not run for a player who is already
  // entered.
  if (entryOf(account) || !charge(account, room)) return;
  Entry& entry = entries_.try_emplace(account.id, account, room).first->second;
  sendFunds(account);
  game.send(account, matchStatus(MatchStatus::SignedUp));

  const int total = room.field.front(), present = total / 3 + 1;
  sendWaiting(account, room, present);
  // The entry then stays as it is until the player withdraws or logs on to a room anew.
  if (!secondsToFill) return;
  for (int waiting = present + 1; waiting <= total; ++waiting) {
    // Spreads the arrivals evenly before the start. For a field of 9 and 4 seconds, 4 are present
    // at once, the fifth comes after 4 * 1 / 6 = 0.67 seconds and the ninth after 3.33, and the
    // match begins at 4.
    standin.timers.after(entry, *secondsToFill * (waiting - present) / (total - present + 1),
                         [this, &account, &room, waiting] { sendWaiting(account, room, waiting); });
  }
  later(entry, *secondsToFill, &Matches::begin);
}

bool Matches::charge(Account& account, const Room& room) {
  // `limitId` counts from one. Where there is no allowance for it the pointer is null, and the fee
  // alone decides.
  int* freeEntries = elementAt(account.freeEntries.on(standin.today()), room.limitId - 1);
  if (freeEntries && *freeEntries <= 0) {
    tables_.refuse(account, "今日的免费参赛次数已用完");
  } else if (account.spend(room.feeCurrency, room.fee)) {
    // The allowance is used up only after the fee has been paid, so a player who is short of funds
    // does not lose an entry.
    if (freeEntries) --*freeEntries;
    return true;
  } else if (room.feeCurrency == Currency::Gold) {
    game.send(account, shortOfGold(account, room.fee));
  } else {
    tables_.refuse(account, "抱歉，您的参赛券不足，无法报名");
  }
  return false;
}

void Matches::cancel(Entry& entry) {
  Account& account = entry.account;
  account.balance(entry.room.feeCurrency) += entry.room.fee;
  // An entry made before midnight gives back no more than a day's allowance.
  const int limit = entry.room.limitId - 1;
  // With an allowance of 3, of which one was used yesterday, today's 3 would become 4 without the
  // limit.
  if (int* freeEntries = elementAt(account.freeEntries.on(standin.today()), limit))
    *freeEntries = std::min(*freeEntries + 1, valueAt(kDailyFreeEntries, limit));
  // This destroys `entry` and drops its timers, so neither this method nor its callers may use the
  // reference afterwards. That is why `account` was taken out first.
  entries_.erase(account.id);
  sendFunds(account);
}

void Matches::withdraw(Account& account, const Room&) {
  Entry* entry = entryOf(account);
  if (entry && entry->begun) return tables_.refuse(account, "比赛已经开始，无法退赛");
  if (entry) cancel(*entry);
  game.send(account, withdrawal(entry ? "退赛成功，报名费已退还" : ""));
}

void Matches::standUp(Account& account, const Room& room) { withdraw(account, room); }

void Matches::sendFunds(Account& account) {
  const std::vector<int>& freeEntries = account.freeEntries.on(standin.today());
  pb::CMDGRMATCHLIMITTIME_10_21 left;
  left.mutable_wmatchlimittime()->Add(freeEntries.begin(), freeEntries.end());
  game.send(account, left);
  standin.area<Wallet>().pushBalances(account);
}

void Matches::sendWaiting(const Account& account, const Room& room, int waiting) {
  pb::CMDGRMatchNum_10_4 count;
  count.set_dwwaitting(waiting);
  count.set_dwtotal(room.field.front());
  game.send(account, count);
}

void Matches::sendStanding(const Entry& entry) {
  pb::CMDGRMatchTimeRank_10_19 standing;
  standing.set_wcurrank(entry.rank);
  standing.set_wtotalrank(entry.fieldSize());
  game.send(entry.account, standing);
}

void Matches::sendRound(const Entry& entry) {
  pb::MatchCurRound_10_22 round;
  round.set_wcurround(entry.round);
  round.set_blast(entry.inLastRound());
  game.send(entry.account, round);
}

void Matches::later(Entry& entry, double seconds, void (Matches::*step)(Entry&)) {
  standin.timers.after(entry, seconds, [this, &entry, step] {
    // Before the match begins there is no table to ask for. From then on a step runs only while
    // the table is open, since the steps use it without a check and a closed one means that the
    // player has left the match.
    if (!entry.begun || entry.table) (this->*step)(entry);
  });
}

bool Matches::isHere(const Account& account, const Room& room) {
  const Peer* peer = game.peerOf(account);
  return peer && peer->serverId() == room.id;
}

void Matches::begin(Entry& entry) {
  // A player who is not on this room's server when the field is complete gets his fee back instead
  // of a match.
  if (!isHere(entry.account, entry.room)) return cancel(entry);
  entry.begun = true;
  // Its free entry is spent for good now, so the hall's row is to show what is left of them.
  if (entry.room.limitId > 0) standin.area<RoomList>().sendMatchesTo(entry.account);
  entry.points = kStartingPoints;
  entry.rank = 1;
  sendRound(entry);
  startRound(entry);
}

void Matches::startRound(Entry& entry) {
  // The table of the round before stays open until now, because the guard in `later` needs it to
  // let this step run.
  tables_.breakUp(entry.account);
  game.send(entry.account, matchStatus(MatchStatus::Playing));
  sendStanding(entry);
  // The points go with the player from one round's table to the next.
  entry.table = &tables_.openWithBots(entry.room, entry.account, entry.points);
  entry.table->afterHand.push_back([this, &entry] { afterHand(entry); });
  later(entry, kSecondsBeforeDeal, &Matches::deal);
}

void Matches::showNextHand(Entry& entry) {
  game.send(entry.account, matchStatus(MatchStatus::Playing));
  entry.table->sendSnapshot(*entry.table->chairOf(entry.account));
  later(entry, kSecondsBeforeDeal, &Matches::deal);
}

void Matches::deal(Entry& entry) { entry.table->startHand(); }

void Matches::afterHand(Entry& entry) {
  const Table& table = *entry.table;
  const int chair = *table.chairOf(entry.account);
  const bool roundIsOver = table.handsBegun() >= entry.room.rules.hands;
  entry.points = table.score(chair);
  // `rankOf` compares with `entry.points`, so the new score has to be stored first.
  entry.rank = rankOf(entry);
  // One forced rank is used up for each round, at its last hand; the hands before it keep the
  // computed rank.
  if (roundIsOver && !forcedRanks.empty()) {
    entry.rank = forcedRanks.front();
    forcedRanks.pop_front();
  }
  entry.played.push_back(
      {table.handBeganAt(), standin.now(), table.seat(chair).handScore, entry.rank, entry.fieldSize()});
  sendStanding(entry);
  if (roundIsOver) return later(entry, kSecondsOfSettlement, &Matches::awaitOtherTables);
  later(entry, kSecondsBetweenHands, &Matches::showNextHand);
}

// The rank is one more than the number of rivals with strictly more points, so a tie counts in the
// player's favour. The first indices stand for the chairs of the real table, the player's own
// among them, which cannot beat itself.
int Matches::rankOf(const Entry& entry) {
  const Table& table = *entry.table;
  const std::int64_t gain = table.seat(*table.chairOf(entry.account)).handScore;
  // The rest of the field is placed around the score that the player had before this hand. With
  // 1250 points after a loss of 50, that is 1300, and at a cell score of 10 each rival with luck
  // above -50 is ahead of him. In the first round it is the starting points after every hand.
  const std::int64_t before = entry.round == 0 ? kStartingPoints : entry.points - gain;
  int rank = 1;
  for (int rival = 0; rival < entry.fieldSize(); ++rival) {
    const std::int64_t luck = table.cellScore() * random_.between(-kSwingInCells, kSwingInCells);
    if ((rival < table.chairCount() ? table.score(rival) : before + luck) > entry.points) ++rank;
  }
  return rank;
}

void Matches::awaitOtherTables(Entry& entry) {
  // A field of 9 at tables of three makes 9 / 3 - 1 = 2 other tables, of which one or two are said
  // to be still playing. A field that fits one table skips the wait.
  const int otherTables = entry.fieldSize() / entry.table->chairCount() - 1;
  if (otherTables <= 0) return endRound(entry);
  pb::CMDGRMatchMessage_10_17 waiting;
  waiting.set_wtype(1);
  waiting.set_szdescribe("本桌比赛已结束，请等待其他桌");
  waiting.set_wnoendtable(random_.between(1, otherTables));
  game.send(entry.account, waiting);
  later(entry, kSecondsForOtherTables, &Matches::endRound);
}

void Matches::endRound(Entry& entry) {
  if (entry.inLastRound()) return finish(entry, false);
  // The next number in `field` is how many go on: with a field of 9 and then 3, rank 3 is promoted
  // and rank 4 is out. The last round has no next number, so it is dealt with first.
  if (entry.rank > entry.room.field[entry.round + 1]) return finish(entry, true);
  // The client's ladder reads the coming round when it hears of the promotion.
  ++entry.round;
  sendRound(entry);
  game.send(entry.account, verdict(false));
  later(entry, kSecondsBetweenRounds, &Matches::startRound);
}

void Matches::finish(Entry& entry, bool eliminated) {
  Account& account = entry.account;
  const Room& room = entry.room;
  const Reward prize = valueAt(entry.room.prizes, entry.rank - 1);
  account.grant(prize);
  account.state<Deeds>().add(standin.today(), [won = entry.rank == 1](Deeds::Tally& tally) {
    ++tally.matchesPlayed;
    if (won) ++tally.matchesWon;
  });

  pb::CMDGRMatchResult_10_9 result;
  result.set_wmatchrank(entry.rank);
  writePrize(prize, result);
  result.set_lgold(amountOf(prize, Currency::Gold));
  result.set_lingot(amountOf(prize, Currency::ZoBean));
  // The messages are gathered in the order in which the client is to hear them, so that they can
  // be sent now or kept as they are.
  std::vector<Outgoing> end;
  if (eliminated) end.push_back(verdict(true));
  end.push_back(result);
  const bool away = !isHere(account, room);
  if (!away) {
    for (const Outgoing& message : end) game.send(account, message);
  }
  sendFunds(account);

  standin.area<Records>().addMatch(account, room, entry.played);
  // The match has to be in `Deeds` by now for the tasks to count it.
  standin.area<Tasks>().noteProgress(account);
  // The table is reached through the entry, so it has to be closed before the entry is erased.
  // `account` and `room` do not belong to the entry and stay usable below.
  entry.table->close();
  entries_.erase(account.id);
  if (away) keepForTheReturn(account, room, std::move(end));
}

// Else a player whose link was down at the end would come back to a table that says nothing, under a panel that only
// the end closes. His seat's mark sends him back here, as long as the end is untold.
void Matches::keepForTheReturn(Account& account, const Room& room, std::vector<Outgoing> end) {
  account.lockServerId = room.id;
  account.lockKind = room.kind;
  // Even an empty list is stored, because `welcome` lifts the lock only when it finds something
  // here.
  if (!retellsAMissedEnd) end.clear();
  untold_.insert_or_assign(account.id, UntoldEnd{room.id, std::move(end)});
}

STANDIN_AREA(Matches);

}  // namespace parlour::standin
