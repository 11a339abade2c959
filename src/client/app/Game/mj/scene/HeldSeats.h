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

// A message table of the mahjong table, each of whose rows says what its message does to the held seats, and what
// the table runs before a row.
template <class Target>
using SeatTable = MessageTable<Target, Seats>;
using BeforeRow = std::function<void(Seats)>;

}  // namespace parlour::mj
