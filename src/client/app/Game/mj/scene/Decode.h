#pragma once

#include <cstdint>
#include <vector>

#include "client/app/Game/mj/HandEnd.h"
#include "engine/Checked.h"
#include "proto/Mahjong.pb.h"

// Reads what the messages of both mahjong games have in common into plain records. A list may have any length; an
// entry that is missing reads as 0.
namespace parlour::mj {

template <class Message>
using Repeated = google::protobuf::RepeatedPtrField<Message>;
using WireTiles = google::protobuf::RepeatedField<std::int32_t>;

inline Tiles tilesOf(const WireTiles& list) { return {list.begin(), list.end()}; }
inline TilePair pairOf(const WireTiles& list) { return {valueAt(list, 0), valueAt(list, 1)}; }

// These three read lists that have a fixed number of slots for each chair, and skip the empty ones.
Tiles handOf(const WireTiles& slots, int chair);
Tiles discardsOf(const WireTiles& slots, int chair);
Melds meldsOf(const Repeated<pb::WeaveItem>& slots, int chair);

// A chair's share of a list in which the chairs follow each other without gaps.
template <class List>
auto packedShare(const List& list, const WireTiles& counts, int chair) {
  std::int64_t first = 0;
  for (int before = 0; before < chair; ++before) first += countWithin(list, valueAt(counts, before));
  const std::int64_t end = first + countWithin(list, valueAt(counts, chair));
  return List(list.begin() + countWithin(list, first), list.begin() + countWithin(list, end));
}

Melds meldsOf(const Repeated<pb::WeaveItem>& items);
FlowRecord flowOf(const pb::sFLOWRECORD_200_109& row);
ScoreFlow flowOf(const Repeated<pb::sFLOWRECORD_200_109>& rows);
ActionCensus censusOf(const Repeated<pb::tagActionCensus>& censuses, int chair);
Offer offerOf(int mask, TileValue tile, const Repeated<pb::tagGangCardResult>& kongs = {});
HuHint hintOf(int count, const Repeated<pb::tagKeHuItem>& tiles);

template <class OperateResult>
WeaveItem claimOf(const OperateResult& result) {
  return {.cbWeaveKind = result.cboperatecode(),
          .cbCenterCard = result.cboperatecard(),
          .wProvideUser = result.wprovideuser(),
          .wOperateUser = result.woperateuser()};
}

}  // namespace parlour::mj
