/*
 * Runs a Sichuan table from the deal to the settlement on top of MahjongDealer. A hand passes
 * through the swap and the choice of missing suits, where the rules have them, before play begins;
 * the last answer awaited moves it on. Kongs and wins move money through collect, and report
 * writes each movement into flows_, which snapshots and the end message repeat. The list kongs_
 * remembers who paid for which kong, so that its money can later be passed on or returned.
 */
#include "standin/games/mahjong/SichuanDealer.h"

#include <algorithm>
#include <ranges>

#include "proto/GameServerProtobuf.pb.h"
#include "standin/games/mahjong/Bot.h"
#include "standin/games/mahjong/Messages.h"

namespace parlour::standin::mahjong {
namespace {

constexpr int kThreePlayers = 2, kFirstWinEnds = 3, kTwoPlayers = 4;  // sub-games
constexpr int kSwapThree = 2;                                         // a rule bit
constexpr int kSuitChosen = 1, kSwapChosen = 2;                       // notices
constexpr int kConcealedKong = 1, kOpenKong = 2;
constexpr int kCapped = 2, kBankrupt = 4;
constexpr int kAbsentSuit = 0;  // of the two-suit games
constexpr double kSecondsOfSwap = 4.7;

constexpr int kBloomPaidByDiscarder = 256, kPassesKongMoney = 512;  // rule bits
// Without a cap, 5 fans make the penalty 32 cells.
constexpr int kMostFansWithoutCap = 5;                              // of the highest pattern

int chairsFor(const Rules& rules) { return rules.subGame == kThreePlayers ? 3 : rules.subGame == kTwoPlayers ? 2 : 4; }

// The lists run in parallel: the entries at one index describe the same win, and a player who
// plays on after winning can have several.
void writeWins(pb::tagChiHuRight* record, const Player& player) {
  record->set_chihucount(static_cast<int>(player.wins.size()));
  for (const Win& win : player.wins) {
    record->add_chihurightdata(win.value.patterns);
    record->add_chihucarddata(win.tile);
    record->add_wprovideuser(win.provider);
    record->add_bismorehu(win.shared);
  }
}

}  // namespace

SichuanDealer::SichuanDealer(Table& table, Mahjong& area)
    : MahjongDealer(table, area, chairsFor(table.rules()), tilesOfSuits(chairsFor(table.rules()) < 4 ? 1 : 0, 2)),
      flows_(chairCount()) {}

// Messages of other types are ignored. The swap and the suit are checked for stage and turn in
// their own handlers, so one that comes late changes nothing.
void SichuanDealer::onMessage(int chair, const Incoming& message) {
  if (const auto* out = message.as<pb::cOutCard_200_1>()) {
    onDiscard(chair, out->cbcarddata());
  } else if (const auto* choice = message.as<pb::cOperateCard_200_3>()) {
    onChoice(chair, {choice->cboperatecode(), choice->cboperatecard()});
  } else if (const auto* trustee = message.as<pb::cTrustee_200_4>()) {
    setTrustee(chair, trustee->btrustee());
  } else if (const auto* suit = message.as<pb::cDingQue_200_5>()) {
    chooseSuit(chair, suit->cbhuasecode());
  } else if (const auto* swap = message.as<pb::cHuanSanZhang_200_7>()) {
    handOver(chair, {swap->cbcard1(), swap->cbcard2(), swap->cbcard3()});
  } else if (const auto* arrow = message.as<pb::cClickArrow_200_8>()) {
    onHintRequest(chair, arrow->cbcard());
  }
}

// The opening.

void SichuanDealer::open(const Stack&) {
  // The records of the last hand go before anything is sent, since snapshots, the end message and
  // the kong money all read them.
  flows_.assign(chairCount(), {});
  kongs_.clear();
  table_.broadcastEach([this](int viewer) { return dealMessage(viewer); });
  // The swap comes first because it changes the tiles by which a missing suit is chosen; exchange
  // then asks for the suits itself.
  if (hasRule(kSwapThree)) return askEverybody(Stage::Swap, kSecondsOfStartAnimation);
  if (hasTwoSuits()) return beginPlay(kSecondsOfStartAnimation);
  askEverybody(Stage::MissingSuit, kSecondsOfStartAnimation);
}

void SichuanDealer::askEverybody(Stage stage, double delay) {
  hand_.stage = stage;
  // All chairs are awaited at once and may answer in any order.
  for (int chair = 0; chair < chairCount(); ++chair) await(chair, delay);
}

// A move made for a player goes through the same handlers as his own message, and so meets the
// same checks.
void SichuanDealer::moveFor(int chair) {
  if (hand_.stage == Stage::Swap) return handOver(chair, bot::swap(player(chair).tiles));
  if (hand_.stage == Stage::MissingSuit) return chooseSuit(chair, bot::missingSuit(player(chair).tiles));
  MahjongDealer::moveFor(chair);
}

void SichuanDealer::noteChoice(int chair, int notice) {
  // The flag must fall before the caller asks awaitsAnybody, or the last answer would never move
  // the hand on. The notice tells the table that a choice was made, not what it was.
  player(chair).awaited = false;
  pb::sGameNotify_200_122 message;
  message.set_m_wchairid(chair);
  message.set_m_notifytype(notice);
  table_.sendToAll(message);
}

void SichuanDealer::handOver(int chair, const Tiles& three) {
  Player& self = player(chair);
  if (hand_.stage != Stage::Swap || !self.awaited) return;
  // The tiles are taken from a copy, so a refused swap leaves the hand as it was. The size shows
  // whether all three were really there, including a tile named more often than it is held.
  Tiles rest = self.tiles;
  for (const TileValue tile : three) removeFirst(rest, tile);
  const bool legal = rest.size() + 3 == self.tiles.size() && countOfSuit(three, suitOf(three[0])) == 3;
  // The player stays awaited and can choose again from the fresh snapshot.
  if (!legal) return table_.sendSnapshot(chair);

  // From here until the exchange the three tiles are in no hand, only in swapped.
  self.tiles = rest;
  self.swapped = three;
  noteChoice(chair, kSwapChosen);
  if (!awaitsAnybody()) exchange();
}

void SichuanDealer::exchange() {
  // A throw of 1 or 2 passes the tiles back, 3 or 4 across, and 5 or 6 on. Three players have nobody across.
  const int chairs = chairCount();
  // Two players always use 3, and three players turn a 3 or 4 into 5. The adjusted throw is also
  // the one sent, so that what is shown agrees with where the tiles go.
  const int dice = chairs == 2 ? 3 : chairs == 3 && (hand_.dice + 1) / 2 == 2 ? 5 : hand_.dice;
  // With four chairs the steps are 3, 2 and 1: after a throw of 1, chair 0 gives to chair 3.
  const int step = dice <= 2 ? chairs - 1 : dice <= 4 ? chairs / 2 : 1;
  std::vector<Tiles> received(chairs);
  for (int chair = 0; chair < chairs; ++chair) {
    const int taker = (chair + step) % chairs;
    // The tiles come from swapped, not from the hands, so the order of the chairs does not matter.
    received[taker] = player(chair).swapped;
    player(taker).tiles.insert(player(taker).tiles.end(), received[taker].begin(), received[taker].end());
  }
  // This follows the moves because the suit suggested in the message is worked out from the new
  // hands.
  table_.broadcastEach([&](int viewer) { return swapMessage(viewer, dice, received); });
  if (!hasTwoSuits()) return askEverybody(Stage::MissingSuit, kSecondsOfSwap);

  // There is nothing to choose, but after a swap the client plays on only when it has heard the missing suits.
  hand_.stage = Stage::MissingSuit;
  for (Player& each : hand_.players) each.missingSuit = kAbsentSuit;
  // A snapshot asked for during the wait may announce the suits first; announceSuits then finds
  // another stage when the timer fires.
  table_.after(kSecondsOfSwap, [this] { announceSuits(); });
}

void SichuanDealer::chooseSuit(int chair, int suit) {
  // Being awaited is what makes the choice final: a second message finds the flag already down.
  if (hand_.stage != Stage::MissingSuit || !player(chair).awaited || suit < 0 || suit >= kNumberedSuits) return;
  player(chair).missingSuit = suit;
  noteChoice(chair, kSuitChosen);
  if (!awaitsAnybody()) announceSuits();
}

void SichuanDealer::announceSuits() {
  // The last choice, the timer after a swap and a snapshot all lead here, so the stage decides
  // whether there is still something to announce.
  if (hand_.stage != Stage::MissingSuit) return;
  pb::sDIGNQUE_200_120 message;
  for (const Player& each : hand_.players) message.add_cbdingque(each.missingSuit);
  table_.broadcast(message);
  beginPlay();
}

// The prices.

std::optional<Value> SichuanDealer::valueOf(const Player& self, const Tiles& tiles, TileValue last,
                                            const Circumstances& circumstances) const {
  // The namespace has to be named, since valueOf alone would find this method.
  return sichuan::valueOf(tiles, self.melds, last, self.missingSuit, table_.rules().playRule, circumstances);
}

void SichuanDealer::payKong(int chair, const Meld& meld, const Changes& changes, int multiple) {
  // The changes are kept as they were really paid, for passKongMoney and returnKongMoney. The
  // order matters too: onWin takes the last entry as the kong just made.
  kongs_.push_back({chair, meld.provider, changes});
  // A kong that the player provided himself is paid by all his rivals, any other by its provider
  // alone. The field for patterns carries the type of kong here.
  report(chair, meld.provider == chair ? hand_.rivalsOf(chair) : std::vector{meld.provider}, changes,
         FlowKind::KongMoney, {static_cast<std::uint32_t>(meld.concealed ? kConcealedKong : kOpenKong), multiple});
}

void SichuanDealer::onWin(int chair, const Win& win) {
  const bool drawn = win.provider == chair;
  const Rules& rules = table_.rules();
  // Under 点杠花(点炮) the tile drawn for a kong of another's discard wins as if that player had discarded it.
  const bool paidByDiscarder = drawn && hand_.afterKong && hasRule(kBloomPaidByDiscarder) && !kongs_.empty() &&
                               kongs_.back().chair == chair && kongs_.back().provider != chair;
  // The payer is the one who fed the kong, all rivals for an ordinary self-draw, or the discarder.
  const std::vector<int> payers = paidByDiscarder ? std::vector{kongs_.back().provider}
                                  : drawn         ? hand_.rivalsOf(chair)
                                                  : std::vector{win.provider};
  // A win charged to the feeder of the kong earns no extra cell for the self-draw, although its
  // value was set beforehand and keeps its patterns.
  const std::int64_t cells = sichuan::cellsOf(win.value, rules.playRule, rules.cap, drawn && !paidByDiscarder);
  const Changes changes = collect(chair, payers, cells);

  auto message = winOf<pb::sChiHu_200_108>(chair, player(chair));
  message.set_lgamescore(changes[chair]);
  message.set_cbwinorder(win.shared ? 2 : 1);  // the client announces any order above 1 as a shared discard
  message.set_bismorehu(win.shared);
  message.set_whutype(win.value.patterns);
  table_.broadcast(message);
  // The row gives what each loser has paid in base scores, and marks a multiple that the cap has cut.
  report(chair, payers, changes, drawn ? FlowKind::DrawnWin : FlowKind::DiscardWin,
         {win.value.patterns, static_cast<int>(cells)}, rules.cap > 0 && win.value.multiple > rules.cap);
  // Kong money passes only to a sole winner; a shared discard leaves it where it is.
  if (!drawn && !win.shared && hand_.discardAfterKong && hasRule(kPassesKongMoney)) passKongMoney(win.provider, chair);

  // In the blood flow room a winner plays on and can win again.
  player(chair).out = table_.room().kind != kinds::kBloodFlow;
  if (table_.rules().subGame != kFirstWinEnds) return;
  // One win takes everybody out, not just the winner.
  for (Player& each : hand_.players) each.out = true;
}

// The money of the kong after which the discard was made goes to the one who has won on it.
void SichuanDealer::passKongMoney(int from, int to) {
  // The search runs backwards to find the latest kong of the discarder, as earlier ones have
  // nothing to do with this discard.
  const auto kong =
      std::ranges::find_if(kongs_ | std::views::reverse, [from](const Kong& each) { return each.chair == from; });
  if (kong == kongs_.rend() || kong->changes[from] <= 0) return;
  // Setting the gain to zero keeps it from being passed on twice or returned at the close. Scores
  // become cells by division: 60 at a cell score of 10 is 6 cells. The lower bound of 1 avoids
  // dividing by zero.
  const std::int64_t cells = std::exchange(kong->changes[from], 0) / std::max<std::int64_t>(table_.cellScore(), 1);
  report(to, {from}, collect(to, {from}, cells), FlowKind::KongPassedOn, {0, static_cast<int>(cells)});
}

// When the wall has run out, a player who still holds his missing suit pays everybody else the cap, and one who is not
// ready pays each who is the most that his hand could win, and gives back what his kongs have earned. Nobody has drawn
// that win, so it earns nothing for a self-draw.
void SichuanDealer::close() {
  const Rules& rules = table_.rules();
  const int mostCells = rules.cap > 0 ? rules.cap : 1 << kMostFansWithoutCap;
  const auto isPig = [this](int chair) { return countOfSuit(player(chair).tiles, player(chair).missingSuit) > 0; };
  std::vector<int> playing;
  for (int chair = 0; chair < chairCount(); ++chair) {
    // Players who are out neither pay nor receive in this settlement.
    if (!player(chair).out) playing.push_back(chair);
  }
  for (const int chair : playing) {
    if (isReady(chair)) continue;
    const bool pig = isPig(chair);
    for (const int rival : playing) {
      // A pig pays every rival who is not one, ready or not; a player who is merely not ready pays
      // only the ready ones.
      if (rival == chair || (pig ? isPig(rival) : !isReady(rival))) continue;
      std::int64_t cells = mostCells;
      if (!pig) {
        const auto winning = winningTiles(rival, player(rival).tiles, false);
        // The maximum needs at least one winning tile, which is why rivals who are not ready have
        // been skipped above.
        const int most = std::ranges::max(winning, {}, &WinningTile::multiple).multiple;
        cells = sichuan::cellsOf({.multiple = most}, rules.playRule, rules.cap, false);
      }
      if (!pig) census_[rival].set_wchajiaocount(census_[rival].wchajiaocount() + 1);
      report(rival, {chair}, collect(rival, {chair}, cells), pig ? FlowKind::FlowerPig : FlowKind::ReadyCheck,
             {0, static_cast<int>(cells)});
    }
    // A pig has paid the cap instead, and his kongs are left alone.
    if (!pig) returnKongMoney(chair);
  }
  endHand();
}

void SichuanDealer::returnKongMoney(int chair) {
  for (Kong& kong : kongs_) {
    // A kong whose gain was passed on stands at zero here and is skipped, so the player does not
    // return money he no longer has.
    if (kong.chair != chair || kong.changes[chair] <= 0) continue;
    for (int payer = 0; payer < chairCount(); ++payer) {
      // Losses are negative, so these are the chairs that paid, and each gets back what it lost
      // itself.
      if (kong.changes[payer] >= 0) continue;
      const std::int64_t cells = -kong.changes[payer] / std::max<std::int64_t>(table_.cellScore(), 1);
      report(payer, {chair}, collect(payer, {chair}, cells), FlowKind::KongReturned, {0, static_cast<int>(cells)});
    }
    // Clearing the entry keeps a later call from returning it again.
    kong.changes.assign(chairCount(), 0);
  }
}

void SichuanDealer::report(int payee, const std::vector<int>& payers, const Changes& changes, FlowKind flow,
                           Value value, bool capped) {
  for (int chair = 0; chair < chairCount(); ++chair) {
    // Only the payee and the payers get a row; for the others nothing has changed.
    if (chair != payee && countOf(payers, chair) == 0) continue;
    pb::sFLOWRECORD_200_109& row = flows_[chair].emplace_back();
    row.set_cbflowtype(static_cast<int>(flow));
    row.set_dwflowdes(value.patterns);
    row.set_dwbeishu(value.multiple);
    row.set_lscore(changes[chair]);
    for (int other = 0; other < chairCount(); ++other) {
      const bool pays = countOf(payers, other) > 0;
      // The payee's row marks those who paid him, and a payer's row marks the payee.
      row.add_cbprovider(chair == payee ? pays : other == payee);
      // Being broke takes precedence over the cap, as only one mark fits. Chairs that do not pay
      // get 0.
      row.add_wlogtype(pays && table_.isBroke(other) ? kBankrupt : pays && capped ? kCapped : 0);
    }
    // The row goes to its own player, while the change of score goes to the whole table.
    table_.send(chair, row);

    pb::SUBSGOLDCHANGE_200_113 change;
    change.set_wchairid(chair);
    change.set_lchangescore(changes[chair]);
    table_.sendToAll(change);
  }
}

// The messages.

void SichuanDealer::sendSnapshot(int chair) {
  // A snapshot of a two-suit table cannot say that the swap is still being shown.
  if (hasTwoSuits()) announceSuits();

  // The lambda is generic because the statuses for play and for the pause between hands are
  // different types with these fields in common.
  const auto describeRoom = [this](auto& status) {
    writeStandings(status, table_);
    status.set_wtotalcount(table_.rules().hands);
    *status.add_gameconfig() = table_.config();
    status.set_dwoperatetime(area_.secondsForATurn);
    status.set_dwdingquetime(area_.secondsForATurn);
  };
  pb::gameStatus_100_101 message;
  if (table_.inHand()) {
    describeRoom(*message.add_sstatusplay());
    describePlay(*message.mutable_sstatusplay(0), chair);
  } else {
    describeRoom(*message.add_sstatusfree());
  }
  table_.send(chair, message);
  // What follows the snapshot builds on it and therefore has to be sent second.
  if (table_.inHand()) sendAfterSnapshot(chair);
}

void SichuanDealer::describePlay(pb::tagStatusPlay& status, int viewer) const {
  writeRunningHand(status, table_, hand_, viewer);
  status.set_wcurrentuser(shownTurn());
  for (const Player& each : hand_.players) {
    status.add_btrustee(each.trustee);
    status.add_cbdingque(each.missingSuit);
    // The others learn that a player has handed over his tiles, but not which.
    status.add_cbhuansanzhang(!each.swapped.empty());
    writeWins(status.add_chihuright(), each);
  }
  status.set_cbdingquetips(bot::missingSuit(player(viewer).tiles));
  // The suggested swap is of use only while the swap is open.
  if (hand_.stage == Stage::Swap) append(status.mutable_cbhuansantips(), bot::swap(player(viewer).tiles));
  // A returning player gets the rows of this hand that concern him, as report kept them.
  for (const auto& row : flows_[viewer]) *status.add_tagflowrecord() = row;
}

Outgoing SichuanDealer::dealMessage(int viewer) const {
  pb::sGameStart_200_100 message;
  writeDeal(message, table_, hand_, viewer);
  // The replay is no chair, so there is no hand to make suggestions from.
  if (viewer != Table::kReplay) {
    message.set_cbdingquetips(bot::missingSuit(player(viewer).tiles));
    append(message.mutable_cbhuansantips(), bot::swap(player(viewer).tiles));
  }
  return message;
}

Outgoing SichuanDealer::swapMessage(int viewer, int dice, const std::vector<Tiles>& received) const {
  pb::sHuanSanZhang_200_121 message;
  message.set_cbsice(dice);
  for (int chair = 0; chair < kWireChairs; ++chair) {
    // The bound is tested first, as chairs beyond the table have neither a player nor received
    // tiles. Absent and hidden chairs still go through the same calls with no tiles, three slots
    // each, so that a position tells the chair.
    const bool shown = chair < chairCount() && sees(viewer, chair);
    appendSlots(message.mutable_cboldcard(), shown ? player(chair).swapped : Tiles{}, 3);
    appendSlots(message.mutable_cbnewcard(), shown ? received[chair] : Tiles{}, 3);
  }
  if (viewer != Table::kReplay) message.set_cbdingquetips(bot::missingSuit(player(viewer).tiles));
  return message;
}

Outgoing SichuanDealer::drawMessage(int viewer) const { return drawOf<pb::sSendCard_200_102>(hand_, viewer); }

Outgoing SichuanDealer::discardMessage(TileValue tile) const {
  // The discarder is read from the running hand, so the message has to be built before the turn
  // moves on.
  return discardOf<pb::sOutCard_200_101>(hand_.current, tile);
}

Outgoing SichuanDealer::claimOffer(const Options& options) const {
  pb::sOperateNotify_200_104 message;
  message.set_wresumeuser(hand_.current);
  writeOffer(message, options);
  return message;
}

Outgoing SichuanDealer::meldMessage(int chair, const Meld& meld) const {
  return meldOf<pb::sOperateResult_200_105>(chair, meld);
}

Outgoing SichuanDealer::trusteeMessage(int chair) const {
  return trusteeOf<pb::sTrustee_200_107>(chair, player(chair));
}

Outgoing SichuanDealer::arrowMessage(const Tiles& discards) const {
  pb::sKeHuArrow_200_123 message;
  writeArrows(*message.add_kehuarrow(), discards);
  return message;
}

Outgoing SichuanDealer::hintMessage(const std::vector<WinningTile>& tiles) const {
  pb::sKeHuData_200_124 message;
  writeHint(*message.add_kehudata(), tiles);
  return message;
}

Outgoing SichuanDealer::endMessage() const {
  pb::sGameEnd_200_106 message;
  message.set_bfinish(table_.isLastHand());
  for (int chair = 0; chair < chairCount(); ++chair) {
    const Player& each = player(chair);
    // Sorting works on a copy, which leaves the hand itself in its order.
    Tiles tiles = each.tiles;
    sortTiles(tiles, each.missingSuit);
    // Tiles, melds and flow rows of all chairs lie end to end in single lists, so each count tells
    // the reader where the next chair begins.
    message.add_cbcardcount(static_cast<int>(tiles.size()));
    append(message.mutable_cbcarddata(), tiles);
    message.add_cbweavecount(static_cast<int>(each.melds.size()));
    for (const Meld& meld : each.melds) writeMeld(message.add_weaveitemarray(), meld);

    writeWins(message.add_chihuright(), each);
    // Provider and multiple come from the last win alone; the full list is in the record written
    // above.
    message.add_wprovideuser(each.wins.empty() ? kNowhere : each.wins.back().provider);
    message.add_whupaifanshu(each.wins.empty() ? 0 : each.wins.back().value.multiple);
    message.add_bplayerting(isReady(chair));
    // This is the same test by which close tells a pig.
    message.add_bplayerhuazhu(countOfSuit(tiles, each.missingSuit) > 0);

    // The score of this hand comes first, then the player's score at the table.
    message.add_lgamescore(table_.seat(chair).handScore);
    message.add_lusertmpscore(table_.score(chair));
    message.add_wflowcount(static_cast<int>(flows_[chair].size()));
    for (const auto& row : flows_[chair]) *message.add_flowrecord() = row;
    *message.add_paijuactioncensus() = census_[chair];
  }
  return message;
}

}  // namespace parlour::standin::mahjong
