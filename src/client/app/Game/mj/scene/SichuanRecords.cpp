/*
 * Turns the Sichuan table's end-of-hand message, whose lists run in parallel by chair, into one
 * record for each chair. packedShare cuts a chair's part out of a list that comes with counts, and
 * valueAt picks a single entry. The wins are read first, since the won tiles are taken from them.
 */
#include "client/app/Game/mj/scene/SichuanRecords.h"

namespace parlour::mj {

std::vector<Win> winsOf(const Repeated<pb::tagChiHuRight>& rights, int chair) {
  const pb::tagChiHuRight right = valueAt(rights, chair);
  std::vector<Win> wins;
  // A win whose lists are all missing still counts, but only once.
  const int listed = std::max({1, right.chihurightdata_size(), right.chihucarddata_size()});
  // A count of 3 with two rights and one tile listed gives two wins, and with empty lists one. A
  // count of 0 gives none, whatever the lists hold.
  for (int index = 0; index < std::min(right.chihucount(), listed); ++index) {
    wins.push_back({valueAt(right.chihurightdata(), index), valueAt(right.chihucarddata(), index),
                    valueAt(right.wprovideuser(), index), valueAt(right.bismorehu(), index)});
  }
  return wins;
}

Tiles tilesOf(const std::vector<Win>& wins) {
  Tiles tiles;
  for (const Win& win : wins) tiles.push_back(win.chihuCardData);
  return tiles;
}

HandEnd handEndOf(const pb::sGameEnd_200_106& message, bool withWonTiles) {
  HandEnd end{.bFinish = message.bfinish()};
  for (int chair = 0; chair < std::ssize(end.chairs); ++chair) {
    const std::vector<Win> wins = winsOf(message.chihuright(), chair);
    // The wins go into ChiHuRight in either case; withWonTiles decides only whether their tiles
    // are listed separately as well.
    end.chairs[chair] = {
        .cbCardData = tilesOf(packedShare(message.cbcarddata(), message.cbcardcount(), chair)),
        .wonTiles = withWonTiles ? tilesOf(wins) : Tiles(),
        .WeaveItemArray = meldsOf(packedShare(message.weaveitemarray(), message.cbweavecount(), chair)),
        .lGameScore = valueAt(message.lgamescore(), chair),
        .lUserTmpScore = valueAt(message.lusertmpscore(), chair),
        .flowRecord = flowOf(packedShare(message.flowrecord(), message.wflowcount(), chair)),
        .paiJuActionCensus = censusOf(message.paijuactioncensus(), chair),
        .ChiHuRight = wins,
        .wProvideUser = valueAt(message.wprovideuser(), chair),
        .wHupaiFanShu = valueAt(message.whupaifanshu(), chair),
        .bPlayerTing = valueAt(message.bplayerting(), chair) != 0,
        .bPlayerHuaZhu = valueAt(message.bplayerhuazhu(), chair) == 1,
        .bIsBigWiner = valueAt(message.bisbigwiner(), chair),
    };
  }
  return end;
}

}  // namespace parlour::mj
