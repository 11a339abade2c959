#pragma once

#include <optional>

#include "proto/PublicData.pb.h"
#include "standin/games/Dealer.h"
#include "standin/games/RoomList.h"

namespace parlour::standin {

// Stands for "no table" and "no chair" in the protocol.
inline constexpr int kNowhere = 65535;

enum class UserStatus { Gone = 0, Free = 1, Seated = 2, Ready = 3, Playing = 5, Offline = 6 };

struct Seat {
  Account* account = nullptr;  // null while empty
  bool ready = false;
  bool offline = false;
  int absences = 0;            // how often the link has been lost, so that a wait for a return keeps to one absence
  bool openCards = false;      // sat down with 3/17, for this hand
  bool conceded = false;       // ran out of gold in this hand and gave up
  std::int64_t score = 0;      // read it through `Table::score`
  std::int64_t handScore = 0;  // won or lost in this hand, or in the last one until the next deal
};

// One table of a game server with its seats, scores and dealer. The first half of it is what the dealer works with, the
// second what the rooms do with it.
class Table : public Owner {
 public:
  // The viewer for whom a message is built that goes into the recording, and so shows every hand.
  static constexpr int kReplay = -1;

  struct Setup {
    const Room& room;
    Rules rules;
    int id;
    Timers& timers;
    Random random;
    Server* server;  // null for a hand that is played only to be recorded
  };

  Table(Standin& standin, Setup setup, const DealerFactory& makeDealer);

  // The stakes and the rules.

  Standin& standin() const { return standin_; }
  const Room& room() const { return setup_.room; }
  const Rules& rules() const { return setup_.rules; }
  int id() const { return setup_.id; }
  std::int64_t cellScore() const { return room().cellScore; }
  // What the table has taken from each player for this hand.
  std::int64_t serviceFee() const { return room().type == RoomType::Free ? cellScore() : 0; }
  bool inHand() const { return hand_ != nullptr; }
  bool isDismissed() const { return dismissed_; }
  int handsBegun() const { return handsBegun_; }
  // Whether the private room ends with this hand, as its end message has to say. Never so in other rooms.
  bool isLastHand() const;
  // The rules for a snapshot. Its count of hands is 0 only where the client is to show the waiting room.
  pb::tagGameConfig config() const;

  // The seats.

  int chairCount() const { return static_cast<int>(seats_.size()); }
  Seat& seat(int chair) { return seats_.at(chair); }
  const Seat& seat(int chair) const { return seats_.at(chair); }
  std::optional<int> chairOf(const Account& account) const;
  std::optional<int> freeChair() const;
  // The chairs of the people, as opposed to bots.
  std::vector<int> people() const;
  // Whether the dealer has to play this seat: a bot's, or that of a player whose link is gone.
  bool isAutomatic(int chair) const {
    return !seat(chair).account || seat(chair).account->isBot || seat(chair).offline;
  }
  pb::tagUserInfoHead_3_100 userInfo(int chair) const;

  // Messages. Only the two broadcasts and `record` go into the hand's recording, which ends with the end message.

  void send(int chair, const Outgoing& message);
  void sendToAll(const Outgoing& message);
  void broadcast(const Outgoing& message);
  // For what differs by who looks: `build` is called for each chair and for `kReplay`.
  void broadcastEach(const std::function<Outgoing(int viewer)>& build);
  void record(const Outgoing& message);

  // Time and chance. What is still waiting when the hand ends is dropped, and between hands nothing is taken.

  void after(double seconds, Timers::Task task);
  Random& random() { return setup_.random; }

  // Scores: gold at a free table and in a gold room, else the points of the room or match so far.

  std::int64_t score(int chair) const;
  // These return what really moved, since gold never falls below 0.
  std::int64_t addScore(int chair, std::int64_t change);
  std::int64_t pay(int from, int to, std::int64_t amount);
  bool isBroke(int chair) const { return room().type == RoomType::Free && score(chair) <= 0; }
  // Gives a broke seat time to take a relief, recharge or concede, with the messages of the table's game. Afterwards
  // the seat has gold again or is `conceded`.
  void awaitRecharge(int chair, std::function<void()> then);

  void endHand();

  // For the rooms, and for the dealer of a game that seats bots as it runs.

  // Tells everybody, and shows a person the table.
  void sit(int chair, Account& account, bool ready = false, std::int64_t score = 0);
  // In the first free chair unless one is given. In a room that plays for gold it brings gold that suits the room.
  void seatBot(std::optional<int> chair = {}, std::int64_t score = 0);
  // The table closes when its last person has left.
  void unseat(int chair, UserStatus status = UserStatus::Free);
  void setReady(int chair);
  void setOffline(int chair, bool offline);
  bool allReady() const;

  // The users of the table and their states, for a person who has just come or come back.
  void introduce(int chair);
  void sendSnapshot(int chair);
  void receive(int chair, const Incoming& message);
  // Sends no snapshot.
  void startHand();
  void dismiss();
  // Frees the seats, and drops all that was to happen later. Each person still there hears that all have left.
  void close();

  Dealer& dealer() { return *dealer_; }
  const std::vector<Outgoing>& recording() const { return recording_; }
  std::int64_t handBeganAt() const { return handBeganAt_; }

  std::function<void(int chair)> beforeSnapshot, afterSnapshot;
  // A server's other order on a return: the table's users follow each snapshot, and what `afterSnapshot` sends, rather
  // than the logon.
  bool introducesLate = false;
  std::vector<std::function<void()>> afterHand;

 private:
  struct RechargeWait {
    double secondsLeft;
    std::function<void()> then;
  };

  UserStatus statusOf(int chair) const;
  void announceStatus(int chair);
  void checkRecharge(int chair);
  void endRecharge(int chair);

  Standin& standin_;
  Setup setup_;
  std::vector<Seat> seats_;
  std::unique_ptr<Owner> hand_;  // owns the dealer's timers
  int handsBegun_ = 0;
  bool dismissed_ = false;
  std::int64_t handBeganAt_ = 0;
  std::vector<Outgoing> recording_;
  std::map<int, RechargeWait> rechargeWaits_;  // by chair
  std::unique_ptr<Dealer> dealer_;
};

pb::tagGameConfig configOf(const Rules& rules, int handsPlayed);
// The record of a user who is at no table.
pb::tagUserInfoHead_3_100 userInfoOf(const Account& account);
Outgoing statusMessage(const Account& account, UserStatus status, int table = kNowhere, int chair = kNowhere);

}  // namespace parlour::standin
