/*
 * Translates the state of a hand into the fields of protocol messages, hiding from each viewer the
 * tiles that he may not see. Small writers fill one group of fields each, and the writers of a
 * deal and of a running hand are put together from them. Several lists have a fixed length in
 * which a chair's part is known by its position, so they must be filled in chair order and padded.
 * The hand itself is only read.
 */
#pragma once

#include "proto/Mahjong.pb.h"
#include "standin/games/Table.h"
#include "standin/games/mahjong/Hand.h"

// The Sichuan and the Jiangxi messages are different types with many of the same fields. These fill either.
namespace parlour::standin::mahjong {

inline constexpr int kWireChairs = 4, kHandSlots = 14, kMeldSlots = 4, kDiscardSlots = 55;

using Numbers = google::protobuf::RepeatedField<std::int32_t>;

// A replay is a viewer who sees all the hands.
inline bool sees(int viewer, int chair) { return viewer == chair || viewer == Table::kReplay; }

inline void append(Numbers* list, const Tiles& tiles) { list->Add(tiles.begin(), tiles.end()); }

// Pads with hidden tiles up to `slots`, and cuts off whatever goes beyond. The list is taken by
// value, so the player's own tiles keep their length.
inline void appendSlots(Numbers* list, Tiles tiles, int slots) {
  tiles.resize(slots, kHiddenTile);
  append(list, tiles);
}

inline void writeMeld(pb::WeaveItem* item, const Meld& meld) {
  item->set_cbweavekind(meld.kind);
  item->set_cbcentercard(meld.tile);
  item->set_cbpubliccard(!meld.concealed);
  item->set_wprovideuser(meld.provider);
  append(item->mutable_cbeatcards(), meld.others);
}

template <class M>
void writeKongs(M& message, const Options& options) {
  // All the kongs go into one entry, and without any the list stays empty.
  if (options.kongs.empty()) return;
  pb::tagGangCardResult* result = message.add_gangcardresult();
  result->set_cbcardcount(static_cast<int>(options.kongs.size()));
  append(result->mutable_cbcarddata(), options.kongs);
}

template <class M>
void writeOffer(M& message, const Options& options) {
  message.set_cbactionmask(options.mask);
  message.set_cbactioncard(options.tile);
}

inline Outgoing turnOffer(const Options& options) {
  pb::sUserAction_200_126 message;
  writeOffer(message, options);
  writeKongs(message, options);
  return message;
}

template <class M>
void writeHandSlots(M& message, const Hand& hand, int viewer) {
  // Runs over the chairs of the wire format, not of the table. A chair that does not exist gets
  // the same 14 hidden tiles as a hand that the viewer may not see, so chair 2 begins at 28 in
  // either case.
  for (int chair = 0; chair < kWireChairs; ++chair) {
    const bool shown = chair < std::ssize(hand.players) && sees(viewer, chair);
    appendSlots(message.mutable_cbcarddata(), shown ? hand.players[chair].tiles : Tiles{}, kHandSlots);
  }
}

// Hands and melds in their fixed slots, with their counts.
template <class M>
void writeTileSlots(M& message, const Hand& hand, int viewer) {
  writeHandSlots(message, hand, viewer);
  // All 16 entries must exist before any is filled, since `mutable_weaveitemarray` only reaches
  // existing ones. Each chair owns four: chair 1 starts at 4, and its second meld goes to 5.
  for (int slot = 0; slot < kWireChairs * kMeldSlots; ++slot) message.add_weaveitemarray();
  int firstSlot = 0;
  for (const Player& player : hand.players) {
    message.add_cbcardcount(static_cast<int>(player.tiles.size()));
    message.add_cbweavecount(static_cast<int>(player.melds.size()));
    int slot = std::exchange(firstSlot, firstSlot + kMeldSlots);
    for (const Meld& meld : player.melds) writeMeld(message.mutable_weaveitemarray(slot++), meld);
  }
}

template <class M>
void writeDeal(M& message, const Table& table, const Hand& hand, int viewer) {
  // A replay must not tell the live session who sits where.
  for (int chair = 0; viewer != Table::kReplay && chair < table.chairCount(); ++chair) {
    *message.add_cbuserinfo() = table.userInfo(chair);
  }
  message.set_lsicecount(hand.dice);
  message.set_wbankeruser(hand.banker);
  message.set_wcurrentuser(hand.banker);
  message.set_cbleftcardcount(static_cast<int>(hand.wall.size()));
  message.set_lservicescore(table.serviceFee());
  writeHandSlots(message, hand, viewer);
}

template <class M>
void writeStandings(M& message, const Table& table) {
  message.set_lcellscore(table.cellScore());
  message.set_whadplaycount(table.config().whadplaycount());
  for (int chair = 0; chair < table.chairCount(); ++chair) message.add_lusertmpscore(table.score(chair));
}

// The viewer must be a chair at the table, because he is used as an index below. A replay, which
// `writeDeal` accepts, will not do here.
template <class M>
void writeRunningHand(M& message, const Table& table, const Hand& hand, int viewer) {
  message.set_lsicecount(hand.dice);
  message.set_wbankeruser(hand.banker);
  message.set_cbleftcardcount(static_cast<int>(hand.wall.size()));
  writeOffer(message, hand.players[viewer].options);
  writeKongs(message, hand.players[viewer].options);
  writeTileSlots(message, hand, viewer);
  message.set_woutcarduser(hand.discarder.value_or(kNowhere));
  // Relies on the discarder's row not being empty, which holds because a claim that takes the tile
  // away also resets the discarder.
  if (hand.discarder) message.set_cboutcarddata(hand.players[*hand.discarder].discards.back());
  // The tile that he has just drawn stands apart from his hand.
  const bool drawing = hand.stage == Stage::Turn && hand.current == viewer && !hand.afterClaim;
  // The same tile is also in his slots above. After a pong or a chow nothing was drawn, and the
  // field is left unset.
  if (drawing && !hand.players[viewer].tiles.empty()) message.set_cbsendcarddata(hand.players[viewer].tiles.back());
  for (int chair = 0; chair < table.chairCount(); ++chair) {
    const Tiles& discards = hand.players[chair].discards;
    message.add_cbdiscardcount(static_cast<int>(discards.size()));
    appendSlots(message.mutable_cbdiscardcard(), discards, kDiscardSlots);
    message.add_bdefeatplayer(table.seat(chair).conceded);
  }
}

// Must be called when the tile is at the back of the drawer's hand and his options are set. Only
// the drawer learns what he may do, and under trusteeship not even he, so that no buttons appear.
template <class M>
M drawOf(const Hand& hand, int viewer) {
  const Player& drawer = hand.players[hand.current];
  M message;
  message.set_wcurrentuser(hand.current);
  message.set_btail(hand.afterKong);
  message.set_cbcarddata(sees(viewer, hand.current) ? drawer.tiles.back() : kHiddenTile);
  if (viewer == hand.current && !drawer.trustee) {
    message.set_cbactionmask(drawer.options.mask);
    writeKongs(message, drawer.options);
  }
  return message;
}

template <class M>
M discardOf(int chair, TileValue tile) {
  M message;
  message.set_woutcarduser(chair);
  message.set_cboutcarddata(tile);
  return message;
}

template <class M>
M meldOf(int chair, const Meld& meld) {
  M message;
  message.set_woperateuser(chair);
  message.set_wprovideuser(meld.provider);
  message.set_cboperatecode(meld.kind);
  message.set_cboperatecard(meld.tile);
  return message;
}

// The win must already be recorded, as its last entry is read. The count is of the standing tiles,
// without the winning one.
template <class M>
M winOf(int chair, const Player& winner) {
  M message;
  message.set_wchihuuser(chair);
  message.set_wprovideruser(winner.wins.back().provider);
  message.set_cbchihucard(winner.wins.back().tile);
  message.set_cbcardcount(static_cast<int>(winner.tiles.size()));
  return message;
}

template <class M>
M trusteeOf(int chair, const Player& player) {
  M message;
  message.set_wchairid(chair);
  message.set_btrustee(player.trustee);
  return message;
}

template <class M>
void writeArrows(M& message, const Tiles& discards) {
  message.set_cbarrowcount(static_cast<int>(discards.size()));
  append(message.mutable_cbcarddata(), discards);
}

// The type of the list is left open because the dealer's `WinningTile` is protected and cannot be
// named here.
template <class M, class WinningTiles>
void writeHint(M& message, const WinningTiles& tiles) {
  message.set_cbkehucount(static_cast<int>(tiles.size()));
  for (const auto& [tile, multiple, unseen] : tiles) {
    pb::tagKeHuItem* item = message.add_kehudatalist();
    item->set_cbcarddata(tile);
    item->set_wrate(multiple);
    item->set_cbremain(unseen);
    // The message itself keeps the running maximum and sum, so it has to come in fresh. Multiples
    // of 2 and 8 with 3 and 1 tiles unseen give a maximum of 8 and a total of 4.
    message.set_cbmaxrate(std::max(message.cbmaxrate(), item->wrate()));
    message.set_cbtotalremain(message.cbtotalremain() + unseen);
  }
}

}  // namespace parlour::standin::mahjong
