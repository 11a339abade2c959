/*
 * Copies Jiangxi protobuf messages into the plain records that the table works with. Each function
 * builds its result from its arguments alone and changes no table state. The end of a hand takes
 * most work, since a chair's entry is gathered from several parallel lists.
 */
#include "client/app/Game/mj/scene/JiangxiRecords.h"

namespace parlour::mj {

// The offer comes by value: its other fields pass through, and only the first entry of `chows` is
// read.
Offer withChows(Offer offer, const Repeated<pb::tagEatCard>& chows) {
  const pb::tagEatCard ways = valueAt(chows, 0);
  offer.cbEatCount = ways.cbeatcount();
  offer.cbEatCards = tilesOf(ways.cbeatcards());
  return offer;
}

JingScore jingScoreOf(const pb::sNMJingScoreInfo_200_112& message) {
  JingScore round{.cbJingType = message.cbjingtype()};
  for (const pb::tagJingMuilet& holding : message.smuilet()) {
    // Entries keep the message's order.
    round.sMuilet.push_back({.cbJingCards = tilesOf(holding.cbjingcards()),
                             .cbJingCardCount = {holding.cbjingcardcount().begin(), holding.cbjingcardcount().end()},
                             .cbJingRight = holding.cbjingright(),
                             .cbJingGuan = holding.cbjingguan(),
                             .wAllJingScrore = holding.walljingscrore(),
                             .wFirstChair = holding.wfirstchair()});
  }
  return round;
}

HandEnd handEndOf(const pb::sNMGameEnd_200_105& message) {
  HandEnd end{.bFinish = message.bfinish(),
              .wWinOrder = message.wwinorder(),
              .wProvideUser = message.wprovideuser(),
              .dwChiHuRight = message.dwchihuright(),
              .cbChiHuCardData = message.cbchihucarddata(),
              .cbPaLouUserDi = message.cbpalouuserdi()};
  // The record's own size sets the bound, not a list's length, and one chair index serves all the
  // lists.
  for (int chair = 0; chair < std::ssize(end.chairs); ++chair) {
    const pb::tagUserGetInfo score = valueAt(message.stagusergetinfo(), chair);
    // `showTotal` later makes lUserTmpScore the user's total, so it comes from lhandscore, not
    // lgamescore. sTagUserGetInfo is filled by position, so its values must follow the declared
    // order.
    end.chairs[chair] = {
        .cbCardData = handOf(message.cbcarddata(), chair),
        .WeaveItemArray = meldsOf(message.weaveitemarray(), chair),
        .lGameScore = score.lgamescore(),
        .lUserTmpScore = score.lhandscore(),
        .flowRecord = flowOf(packedShare(message.flowrecord(), message.wflowcount(), chair)),
        .paiJuActionCensus = censusOf(message.paijuactioncensus(), chair),
        .sTagUserGetInfo = {score.ljingupscore(), score.ljingdownscore(), score.wchihumuliet(), score.lchihuscore(),
                            score.lgangscore()},
    };
  }
  return end;
}

}  // namespace parlour::mj
