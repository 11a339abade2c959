#pragma once

#include <deque>

#include "standin/games/Records.h"
#include "standin/games/Tables.h"

namespace parlour::standin {

// Timed matches, which rank the field after a few hands at one table, and elimination matches, which thin it out round
// by round. Only the player's table is really played; the rest of the field scores by chance.
class Matches : public Area, private Venue {
 public:
  explicit Matches(Standin& owner);

  // From the sign-up until the field is complete. Without it the match never begins.
  std::optional<double> secondsToFill = 4;
  // The player's rank after each of the coming rounds, whatever the score.
  std::deque<int> forcedRanks;
  // Whether a player who was away at the end of his match hears it on his return. Without it he hears only that he is
  // in no match.
  bool retellsAMissedEnd = true;

  // From the sign-up to the end of the last round, or to a withdrawal.
  bool isEntered(const Account& account) const;
  // The most hands that his match may still play: those of the rounds that have not ended, the one under way
  // included. 0 when he is in none.
  int handsLeft(const Account& account) const;

 private:
  // One player's way through one match.
  struct Entry : Owner {
    Entry(Account& entrant, const Room& match) : account(entrant), room(match) {}

    Account& account;
    const Room& room;
    int round = 0;
    int rank = 0;
    std::int64_t points = 0;
    Handle<Table> table;
    bool begun = false;
    std::vector<Records::MatchRound> played;

    int fieldSize() const { return room.field.at(round); }
    bool inLastRound() const { return round + 1 == std::ssize(room.field); }
  };

  void welcome(Account& account, const Room& room) override;
  void sitDown(Account& account, const Room& room, const SitDown& request) override;
  void standUp(Account& account, const Room& room) override;
  void withdraw(Account& account, const Room& room) override;

  Entry* entryOf(const Account& account);
  // Whether the player is logged on to the server of this room.
  bool isHere(const Account& account, const Room& room);
  bool charge(Account& account, const Room& room);
  void cancel(Entry& entry);
  void sendFunds(Account& account);
  void sendWaiting(const Account& account, const Room& room, int waiting);
  void sendStanding(const Entry& entry);
  void sendRound(const Entry& entry);
  void later(Entry& entry, double seconds, void (Matches::*step)(Entry&));

  void begin(Entry& entry);
  void startRound(Entry& entry);
  void showNextHand(Entry& entry);
  void deal(Entry& entry);
  void afterHand(Entry& entry);
  int rankOf(const Entry& entry);
  void awaitOtherTables(Entry& entry);
  void endRound(Entry& entry);
  void finish(Entry& entry, bool eliminated);
  // For a player who is away at the end of his match, until he logs on again.
  void keepForTheReturn(Account& account, const Room& room, std::vector<Outgoing> end);

  Tables& tables_ = standin.area<Tables>();
  Random random_ = standin.randomFor("matches");
  std::map<UserId, Entry> entries_;
  struct UntoldEnd {
    int room;
    std::vector<Outgoing> messages;
  };
  std::map<UserId, UntoldEnd> untold_;
};

}  // namespace parlour::standin
