/*
 * Copies protobuf lists and messages into the plain records of the game. Lists with fixed slots
 * are first cut to one chair's block and then freed of empty slots, while the other functions copy
 * field by field. Counts and chair numbers from the wire are held to the real length of the list
 * before they are used as positions.
 */
#include "client/app/Game/mj/scene/Decode.h"

namespace parlour::mj {
namespace {

constexpr int kHandSlots = 14;
constexpr int kDiscardSlots = 55;
constexpr int kMeldSlots = 4;

template <class List>
List blockOf(const List& slots, int chair, int size) {
  // The start is worked out in 64 bits so that a large chair number cannot overflow. Both ends are
  // held within the list: with 14 slots a chair, chair 1 has slots 14 to 27, and gets 14 to 19
  // from a list of 20.
  const std::int64_t first = std::int64_t{chair} * size;
  return List(slots.begin() + countWithin(slots, first), slots.begin() + countWithin(slots, first + size));
}

Tiles withoutGaps(const WireTiles& slots) {
  Tiles tiles = tilesOf(slots);
  // Gaps may go only after the block has been cut, since removing them earlier would shift the
  // slots of later chairs.
  std::erase_if(tiles, [](TileValue tile) { return tile <= 0; });
  return tiles;
}

}  // namespace

Tiles handOf(const WireTiles& slots, int chair) { return withoutGaps(blockOf(slots, chair, kHandSlots)); }

Tiles discardsOf(const WireTiles& slots, int chair) { return withoutGaps(blockOf(slots, chair, kDiscardSlots)); }

Melds meldsOf(const Repeated<pb::WeaveItem>& slots, int chair) { return meldsOf(blockOf(slots, chair, kMeldSlots)); }

Melds meldsOf(const Repeated<pb::WeaveItem>& items) {
  Melds melds;
  for (const pb::WeaveItem& item : items) {
    // A slot without a centre card is empty. Skipping it keeps the melds in order but not their
    // slot numbers.
    if (item.cbcentercard() <= 0) continue;
    melds.push_back({.cbWeaveKind = item.cbweavekind(),
                     .cbCenterCard = item.cbcentercard(),
                     .cbPublicCard = item.cbpubliccard() != 0,
                     .wProvideUser = item.wprovideuser(),
                     .cbEatCards = tilesOf(item.cbeatcards())});
  }
  return melds;
}

FlowRecord flowOf(const pb::sFLOWRECORD_200_109& row) {
  return {.cbFlowType = row.cbflowtype(),
          .dwFlowDes = row.dwflowdes(),
          .dwBeiShu = row.dwbeishu(),
          .lScore = row.lscore(),
          .cbProvider = {row.cbprovider().begin(), row.cbprovider().end()},
          .wLogType = {row.wlogtype().begin(), row.wlogtype().end()}};
}

ScoreFlow flowOf(const Repeated<pb::sFLOWRECORD_200_109>& rows) {
  ScoreFlow flow;
  for (const auto& row : rows) flow.push_back(flowOf(row));
  return flow;
}

ActionCensus censusOf(const Repeated<pb::tagActionCensus>& censuses, int chair) {
  // A chair without an entry gets a census of zeros.
  const pb::tagActionCensus census = valueAt(censuses, chair);
  return {census.wzimocount(),   census.wjiepaocount(),   census.wdianpaocount(),
          census.wangangcount(), census.wminggangcount(), census.wchajiaocount()};
}

Offer offerOf(int mask, TileValue tile, const Repeated<pb::tagGangCardResult>& kongs) {
  const pb::tagGangCardResult first = valueAt(kongs, 0);
  Tiles candidates = tilesOf(first.cbcarddata());
  // Only the first kong result is read, and its count cuts the list: four slots with a count of 1
  // leave one candidate. A count above the length cannot add blank tiles.
  candidates.resize(countWithin(candidates, first.cbcardcount()));
  return {.cbActionMask = mask, .cbActionCard = tile, .gangCardResult = std::move(candidates)};
}

HuHint hintOf(int count, const Repeated<pb::tagKeHuItem>& tiles) {
  // The count is taken from the message as it stands and is not derived from the list, so the two
  // may differ.
  HuHint hint{.cbKeHuCount = count};
  for (const auto& tile : tiles) hint.keHuDataList.push_back({tile.cbcarddata(), tile.wrate(), tile.cbremain()});
  return hint;
}

}  // namespace parlour::mj
