#pragma once

#include <set>

#include "standin/Standin.h"

namespace parlour::standin {

// The daily tasks, and the shares that two of them count.
class Tasks : public Area {
 public:
  // What makes a task progress. Every count but those of `advance` is read from what the account has done today,
  // in the task's game when it names one.
  enum class Deed { Logon, Share, Hand, FreeHand, Win, Match, PrivateHand, Catch };
  // The screen that a task's button opens.
  enum class Road { None, Share, Match, CreateRoom, FreeTable, Fishing };

  struct Task {
    int id;
    int gameKind;  // 0: the whole lobby
    std::string description;
    Deed deed;
    int goal;
    Road road;
    Reward reward;
    // The hours of the day in which it is done: the hands that it counts end in them, and it expires at the second
    // unless it has been done by then.
    int startHour = 0, endHour = 24;
    // Expired at any hour, for a test.
    bool expired = false;
  };

  explicit Tasks(Standin& owner);

  // Adds to a task's progress, and tells the player's red dots.
  void advance(Account& account, int taskId, int steps = 1);
  // Over the game link, if the player has one.
  void pushRedPoints(Account& account);
  // Pushes the red dots only when what the player can claim is not what he was last told, as after a catch.
  void noteProgress(Account& account);

  std::vector<Task> tasks;
  bool offersGiftCodes = true;

 private:
  enum Status { kUnfinished, kReceivable, kTimeout, kReceived };
  struct DayRecord;
  struct RedDots;

  void greet(Peer& peer);
  void sendStatuses(Peer& peer) const;
  void claim(Peer& peer, int taskId);
  void serveShares();
  // What the account has done towards the tasks on the stand-in's day besides its deeds.
  DayRecord& dayOf(Account& account) const;
  // How far the account has come with the task today, up to its goal.
  int progressOf(Account& account, const Task& task) const;
  Status statusOf(Account& account, const Task& task) const;
  std::vector<int> claimableOf(Account& account) const;
  // Notes the red dots of what the account can claim as the last it was told, and gives them to be sent.
  template <class RedPoints>
  RedPoints recordRedPoints(Account& account);
};

}  // namespace parlour::standin
