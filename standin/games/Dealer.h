#pragma once

#include <functional>
#include <memory>

#include "standin/core/Message.h"

namespace parlour::standin {

class Table;

// Referees one game at one table: it deals, checks and relays the moves, plays the automatic seats and scores. Who sits
// there, when a hand begins and what follows it is decided by the table's room, so one dealer serves private rooms,
// free tables, matches and replays alike. A game plugs it in from its own area:
//
//   standin.area<Tables>().deal({kinds::kJiangxi}, [this](Table& table) { return std::make_unique<Jiangxi>(table); });
//
// All its time must come from `Table::after` and all its chance from `Table::random`, because a replay of a hand that
// was never played is made by running it against another clock.
class Dealer {
 public:
  virtual ~Dealer() = default;

  // Asked once, right after construction. Until then the table has its room and rules, but no seats.
  virtual int chairCount() const = 0;

  // Sends the snapshot 100/101, in a hand or between two. Called at every seating, on 100/1, and a second before each
  // deal of a match.
  virtual void sendSnapshot(int chair) = 0;
  // Deals. The hand is over when the dealer has broadcast its end message and then calls `Table::endHand`. In a gold
  // room it is called before anybody sits, and the hand never ends.
  virtual void startHand() = 0;
  // Whatever a seated player sends that is not about seats, rooms, matches, chat or relief. It may be out of turn or
  // illegal, and may come between hands.
  virtual void onMessage(int chair, const Incoming& message) = 0;
  // A vote has dissolved the room, in a hand or after one. Broadcast an end message, for which `Table::isLastHand` is
  // now true, and do not call `endHand`.
  virtual void onDismissed() {}

  // The player's link has gone or come back, so `Table::isAutomatic` has changed.
  virtual void onPresenceChanged(int /*chair*/) {}
  // The player's heartbeat has come: his link was carrying what he was sent until a moment ago.
  virtual void onHeard(int /*chair*/) {}
  // For a game that people join and leave as it runs. `onSeated` comes before the snapshot.
  virtual void onSeated(int /*chair*/) {}
  virtual void onLeft(int /*chair*/) {}
};

using DealerFactory = std::function<std::unique_ptr<Dealer>(Table&)>;

}  // namespace parlour::standin
