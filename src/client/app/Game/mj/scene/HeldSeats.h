#pragma once

#include <functional>

#include "client/net/MessageTable.h"

namespace parlour::mj {

// What a message does to the seats held from a snapshot. A server may introduce the others only after the snapshot,
// and their seats are laid from it as their users come, unless a message that may change a seat comes first.
enum class Seats {
  MayChange,  // it drops them before it is applied, and the seats show their users without the snapshot's tiles
  Kept,       // it leaves them to be laid
};

// A message table of the mahjong table, which lists its handlers under what their messages do to the held seats, and
// what the table runs before a handler.
template <class Target>
using SeatTable = MessageTable<Target, Seats>;
using BeforeRow = std::function<void(Seats)>;

}  // namespace parlour::mj
