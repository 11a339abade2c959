/*
 * Runs a mahjong hand with wild tiles, from showing them to the final account. The opening picks
 * two pairs, settles what is due at once and starts the play when the clients have shown it; the
 * close settles the remaining pairs and ends the hand in the same way. Both wait through whenShown
 * and onShown, which share one pending callback and the set of chairs still watching. In between,
 * wins are priced and paid here, and earnings_ gathers the amounts by kind for the end message.
 */
#include "standin/games/mahjong/JiangxiDealer.h"

#include <algorithm>

#include "standin/games/mahjong/Messages.h"

namespace parlour::standin::mahjong {
namespace {

// Rule bits.
constexpr int kAllPay = 2, kMines = 8, kNoPlainWin = 64, kMirror = 128, kSameSong = 256, kNoClimbing = 512;
constexpr int kOverlordPlusTen = 32768;
constexpr int kTwoPlayers = 4096, kThreePlayers = 8192;

constexpr Command kOpeningShown{200, 4}, kRoundShown{200, 5};
constexpr double kSecondsToShow = 30;
constexpr double kSecondsToRestore = 1;

constexpr std::uint32_t kPlain = 1;
constexpr int kSoleHolder = 1, kManyHeld = 2;  // the marks of a round of wild tiles
constexpr int kMany = 5;
constexpr int kEveryTile = 255;

// Three chairs take precedence if both bits are set, and with neither there are four.
int chairsFor(const Rules& rules) { return rules.playRule & kThreePlayers ? 3 : rules.playRule & kTwoPlayers ? 2 : 4; }

// A tile and the next of its kind, counting round.
TilePair pairOf(TileValue tile) {
  // The winds form a ring of their own, so north is tested before the plain step to the next tile.
  // Past the end, a suit goes from its last tile back to 1, and the other honours go back to the
  // one after north.
  const TileValue east = makeTile(kHonours, 1), north = makeTile(kHonours, 4);
  if (tile == north) return {tile, east};
  if (isTile(tile + 1)) return {tile, tile + 1};
  return {tile, suitOf(tile) == kHonours ? north + 1 : makeTile(suitOf(tile), 1)};
}

// The pairs are written flat, two values for each chow that is counted.
void writeChows(pb::tagEatCard* item, const Options& options) {
  item->set_cbeatcount(static_cast<int>(options.chows.size()));
  for (const auto [first, second] : options.chows) append(item->mutable_cbeatcards(), {first, second});
}

}  // namespace

JiangxiDealer::JiangxiDealer(Table& table, Mahjong& area)
    : MahjongDealer(table, area, chairsFor(table.rules()), tilesOfSuits(0, kHonours)), earnings_(chairCount()) {}

void JiangxiDealer::onMessage(int chair, const Incoming& message) {
  if (const auto* out = message.as<pb::cNMOutCard_200_1>()) {
    onDiscard(chair, out->cbcarddata());
  } else if (const auto* choice = message.as<pb::cNMOperateCard_200_2>()) {
    onChoice(chair,
             {choice->cboperatecode(), choice->cboperatecard(), {choice->cbweaveitem1(), choice->cbweaveitem2()}});
  } else if (const auto* trustee = message.as<pb::cNMTrustee_200_3>()) {
    setTrustee(chair, trustee->btrustee());
  } else if (const auto* arrow = message.as<pb::cNMClickArrow_200_8>()) {
    onHintRequest(chair, arrow->cbcard());
  } else if (message.is(kOpeningShown) || message.is(kRoundShown)) {
    onShown(chair);  // after a restore the client may take either for the other
  }
}

// The wild tiles.

void JiangxiDealer::open(const Stack& stack) {
  // Cleared before the first round is paid, because payFor adds to these sums.
  earnings_.assign(chairCount(), {});
  hand_.stage = Stage::WildTiles;
  hand_.upperJing = pairOf(stack.upperJing.value_or(table_.random().pick(values_)));
  // Kept apart from hand_.lowerJing, which snapshots send, until the pair is revealed.
  hiddenPair_ = pairOf(stack.lowerJing.value_or(table_.random().pick(values_)));

  // The deal seats nobody outside a match, so the balances after the fee go ahead of it.
  for (int chair = 0; table_.serviceFee() > 0 && chair < chairCount(); ++chair)
    table_.sendToAll(table_.userInfo(chair));
  table_.broadcastEach([this](int viewer) {
    pb::sNMGameStart_200_100 message;
    writeDeal(message, table_, hand_, viewer);
    message.set_cbpalouuserdi(storeys_);
    return Outgoing(message);
  });
  pb::sNMJingUp_200_110 upper;
  upper.set_lsicecount(hand_.dice);
  upper.set_cbjingcard(hand_.upperJing[0]);
  upper.set_cbjingcard1(hand_.upperJing[1]);
  table_.broadcast(upper);

  // The mirror rule comes before the mines rule. With mines alone nothing is paid here and close()
  // settles the pair, so the hidden pair is paid for once in a hand whatever the rules.
  if (hasRule(kMirror)) {
    payFor(hiddenPair_, Round::Mirror);
  } else if (!hasRule(kMines)) {
    revealLowerPair();
    payFor(hiddenPair_, hasRule(kSameSong) ? Round::SameSong : Round::Lower);
  }
  table_.record(pb::sGameSTARTJINGEND_200_113());
  whenShown([this] {
    pb::sNMOperaJingEnd_200_114 message;
    message.set_wbankeruser(hand_.banker);
    table_.broadcast(message);
    beginPlay();
  });
}

void JiangxiDealer::close() {
  // The counterpart of the branch in open(): true just when nothing was paid for the hidden pair
  // there.
  if (hasRule(kMines) && !hasRule(kMirror)) {
    revealLowerPair();
    payFor(hiddenPair_, Round::Mines);
  }
  payFor(hand_.upperJing, Round::Upper);
  whenShown([this] {
    const bool climbs = !hasRule(kNoClimbing) && !player(hand_.banker).wins.empty();
    // Set before endHand because the end message carries the storeys. A banker who has not won
    // sends the count back to 0.
    storeys_ = climbs ? storeys_ + 1 : 0;
    endHand();
  });
}

void JiangxiDealer::revealLowerPair() {
  // From here on a snapshot shows the pair too, so a returning client sees what the others were
  // told.
  hand_.lowerJing = hiddenPair_;
  pb::sNMJingDown_200_111 message;
  message.set_cbjingcard(hiddenPair_[0]);
  message.set_cbjingcard1(hiddenPair_[1]);
  table_.broadcast(message);
}

// Everybody pays two for each first tile of the pair that another holds, and one for each second.
void JiangxiDealer::payFor(TilePair pair, Round round) {
  pb::sNMJingScoreInfo_200_112 message;
  message.set_cbjingtype(static_cast<int>(round));
  std::vector<int> points;
  Changes total(chairCount());
  for (int chair = 0; chair < chairCount(); ++chair) {
    // Melds, standing tiles and winning tiles all count as held.
    Tiles held = player(chair).meldedTiles();
    held.insert(held.end(), player(chair).tiles.begin(), player(chair).tiles.end());
    for (const Win& win : player(chair).wins) held.push_back(win.tile);
    pb::tagJingMuilet* entry = message.add_smuilet();
    append(entry->mutable_cbjingcards(), {pair[0], pair[1]});
    append(entry->mutable_cbjingcardcount(), {countOf(held, pair[0]), countOf(held, pair[1])});
    entry->set_wfirstchair(hand_.banker);
    // Two of the first tile and one of the second make 2 * 2 + 1 = 5.
    points.push_back(2 * countOf(held, pair[0]) + countOf(held, pair[1]));
  }
  // A second pass, since whether a holder is alone depends on the points of all chairs. What he
  // collects is added to the total, so a chair's result is its own gains less what it pays the
  // others.
  for (int chair = 0; chair < chairCount(); ++chair) {
    const bool alone = points[chair] > 0 && countOf(points, 0) == chairCount() - 1;
    const std::int64_t earned = jiangxi::wildTilePoints(points[chair], alone, hasRule(kOverlordPlusTen));
    std::ranges::transform(total, collect(chair, hand_.rivalsOf(chair), earned), total.begin(), std::plus());
  }
  for (int chair = 0; chair < chairCount(); ++chair) {
    const bool alone = points[chair] > 0 && countOf(points, 0) == chairCount() - 1;
    pb::tagJingMuilet* entry = message.mutable_smuilet(chair);
    // The marks are bits and can both be set.
    entry->set_cbjingright((alone ? kSoleHolder : 0) | (points[chair] >= kMany ? kManyHeld : 0));
    // Counts from 1 at five points: 5 gives 1, 7 gives 3, and anything below 5 gives 0.
    entry->set_cbjingguan(std::max(points[chair] - kMany + 1, 0));
    entry->set_walljingscrore(total[chair]);
    (round == Round::Upper ? earnings_[chair].upper : earnings_[chair].lower) += total[chair];
  }
  table_.broadcast(message);
}

// Runs the callback when the last watching client reports back, or when the time is up. Automatic
// seats are not waited for, and with nobody to watch the short delay is used. A callback still
// pending from before is replaced.
void JiangxiDealer::whenShown(std::function<void()> then) {
  afterShow_ = std::move(then);
  watching_.clear();
  for (const int chair : table_.people()) {
    if (!table_.isAutomatic(chair)) watching_.insert(chair);
  }
  // The stage is captured by value, so a timer that fires after the hand has moved to another
  // stage does nothing.
  table_.after(watching_.empty() ? kSecondsToRestore : kSecondsToShow, [this, stage = hand_.stage] {
    if (hand_.stage != stage) return;
    watching_.clear();
    onShown(kNowhere);
  });
}

void JiangxiDealer::onShown(int chair) {
  watching_.erase(chair);
  // The callback is taken out before it runs. That way it runs once, a late report finds nothing
  // to do, and the callback itself may call whenShown again.
  if (table_.inHand() && watching_.empty() && afterShow_) std::exchange(afterShow_, nullptr)();
}

// The prices.

std::optional<Value> JiangxiDealer::valueOf(const Player& self, const Tiles& tiles, TileValue last,
                                            const Circumstances& circumstances) const {
  // The hand is looked at three ways: natural takes wild tiles at face value, shape counts them
  // apart from the rest, and waiting is the hand before the last tile came.
  Shape natural{tiles};
  natural.tiles.push_back(last);
  Shape shape = natural;
  shape.wildTiles = static_cast<int>(std::erase_if(shape.tiles, [this](TileValue tile) { return hand_.isWild(tile); }));
  // The erase above has also taken the discard. With two wild tiles in hand it counted three, so
  // one goes back as an ordinary tile and two stay wild.
  if (!circumstances.drawn && hand_.isWild(last)) {  // a discarded wild tile is only itself
    shape.tiles.push_back(last);
    --shape.wildTiles;
  }
  // Players are told apart by address, so self must be the entry in hand_.players; a copy would
  // have its own wild tiles counted as another's.
  const bool othersHoldWildTiles = std::ranges::any_of(hand_.players, [&](const Player& each) {
    return &each != &self && std::ranges::any_of(each.tiles, [this](TileValue tile) { return hand_.isWild(tile); });
  });
  Shape waiting{tiles};
  waiting.wildTiles =
      static_cast<int>(std::erase_if(waiting.tiles, [this](TileValue tile) { return hand_.isWild(tile); }));
  const auto value =
      jiangxi::valueOf({shape, waiting, self.melds, natural.isComplete(), othersHoldWildTiles}, circumstances);
  // The rule bars a win on a discard whose single pattern is the plain one; a win on a drawn tile
  // passes.
  if (!value || (!circumstances.drawn && hasRule(kNoPlainWin) && value->patterns == kPlain)) return {};
  return value;
}

// The changes arrive already worked out, so they need only be recorded and sent.
void JiangxiDealer::payKong(int, const Meld&, const Changes& changes, int) { announce(changes, &Earnings::kongs); }

void JiangxiDealer::onWin(int chair, const Win& win) {
  // A player who provided his own tile has drawn it, and then all rivals pay. On a discard the
  // provider pays alone unless the rule makes everybody share.
  const bool allPay = win.provider == chair || hasRule(kAllPay);
  const Changes changes =
      collect(chair, allPay ? hand_.rivalsOf(chair) : std::vector{win.provider}, win.value.multiple);
  auto message = winOf<pb::sNMChiHu_200_107>(chair, player(chair));
  message.mutable_lgamescore()->Add(changes.begin(), changes.end());
  message.set_lhucardmulti(win.value.multiple);
  message.set_dwchihuright(win.value.patterns);
  table_.broadcast(message);
  announce(changes, &Earnings::win);
}

// The member pointer picks which sum of the earnings grows, so kongs and wins can share this path.
void JiangxiDealer::announce(const Changes& changes, std::int64_t Earnings::*kind) {
  for (int chair = 0; chair < chairCount(); ++chair) earnings_[chair].*kind += changes[chair];
  pb::sNMScoreChange_200_109 message;
  message.mutable_lchangescore()->Add(changes.begin(), changes.end());
  table_.broadcast(message);
}

// The messages.

void JiangxiDealer::sendSnapshot(int chair) {
  // Generic because the free and the playing status are different message types with the same room
  // fields.
  const auto describeRoom = [this](auto& status) {
    writeStandings(status, table_);
    status.set_dwrule(table_.rules().playRule);
    status.set_wplaycountrule(table_.rules().hands);
    status.set_wplayercount(chairCount());
    status.set_cbpalouuserdi(storeys_);
    status.set_cbtimeoperate(area_.secondsForATurn);
  };
  if (!table_.inHand()) {
    pb::sNMStatusFree_100_101 status;
    describeRoom(status);
    return table_.send(chair, status);
  }

  pb::sNMStatusPlay_100_101 status;
  describeRoom(status);
  writeRunningHand(status, table_, hand_, chair);
  status.set_wcurrentuser(shownTurn());
  status.set_cbcountdown(area_.secondsForATurn);
  // False while the opening is being shown, which tells a returning client to show it again.
  status.set_boperaedjing(hand_.stage != Stage::WildTiles);
  append(status.mutable_cbmagic_cardup(), {hand_.upperJing[0], hand_.upperJing[1]});
  append(status.mutable_cbmagic_carddown(), {hand_.lowerJing[0], hand_.lowerJing[1]});
  // The entry is added even when there is no chow to offer, and then holds a count of 0.
  writeChows(status.add_seatcarditem(), player(chair).options);
  *status.mutable_lplayersscore() = status.lusertmpscore();
  for (const Player& each : hand_.players) status.add_mbtrustee(each.trustee);
  table_.send(chair, status);
  sendAfterSnapshot(chair);

  // A restore shows the opening again, but drops what was being shown at the end.
  if (afterShow_ && status.boperaedjing()) table_.after(kSecondsToRestore, [this, chair] { onShown(chair); });
}

Outgoing JiangxiDealer::drawMessage(int viewer) const { return drawOf<pb::sNMSendCard_200_102>(hand_, viewer); }

Outgoing JiangxiDealer::discardMessage(TileValue tile) const {
  return discardOf<pb::sNMOutCard_200_101>(hand_.current, tile);
}

Outgoing JiangxiDealer::claimOffer(const Options& options) const {
  pb::sNMOperateNotify_200_103 message;
  message.set_wresumeuser(hand_.current);
  writeOffer(message, options);
  writeKongs(message, options);
  writeChows(message.add_tageatcarditem(), options);
  return message;
}

Outgoing JiangxiDealer::meldMessage(int chair, const Meld& meld) const {
  auto message = meldOf<pb::sNMOperateResult_200_104>(chair, meld);
  append(message.mutable_cbweaveitem(), meld.others);
  return message;
}

Outgoing JiangxiDealer::trusteeMessage(int chair) const {
  return trusteeOf<pb::sNMTrustee_200_106>(chair, player(chair));
}

Outgoing JiangxiDealer::arrowMessage(const Tiles& discards) const {
  pb::sNMKeHuArrow_200_131 message;
  writeArrows(message, discards);
  return message;
}

Outgoing JiangxiDealer::hintMessage(const std::vector<WinningTile>& tiles) const {
  pb::sNMKeHuData_200_132 message;
  writeHint(message, tiles);
  // When every tile in play would win, this marker replaces the number of tiles.
  if (tiles.size() == values_.size()) message.set_cbkehucount(kEveryTile);
  return message;
}

Outgoing JiangxiDealer::endMessage() const {
  // Sorted in a copy, because in the hand itself the last place marks the tile just drawn.
  Hand sorted = hand_;
  for (Player& each : sorted.players) sortTiles(each.tiles, {}, hand_.upperJing);

  pb::sNMGameEnd_200_105 message;
  message.set_bfinish(table_.isLastHand());
  message.set_cbpalouuserdi(storeys_);
  // These stand when nobody has won. The loop over the wins replaces them, and after several wins
  // the last one written remains.
  message.set_wwinorder(kNowhere);
  message.set_wprovideuser(kNowhere);
  writeTileSlots(message, sorted, Table::kReplay);
  for (int chair = 0; chair < chairCount(); ++chair) {
    // Outside a hand, or after the table was dismissed, the parts are reported as zero instead of
    // the sums gathered so far.
    const Earnings earned = table_.inHand() && !table_.isDismissed() ? earnings_[chair] : Earnings{};
    pb::tagUserGetInfo* info = message.add_stagusergetinfo();
    info->set_ljingupscore(earned.upper);
    info->set_ljingdownscore(earned.lower);
    info->set_lgangscore(earned.kongs);
    info->set_lchihuscore(earned.win);
    info->set_lgamescore(table_.seat(chair).handScore);
    info->set_lhandscore(table_.score(chair));
    *message.add_paijuactioncensus() = census_[chair];

    for (const Win& win : player(chair).wins) {
      info->set_wchihumuliet(win.value.multiple);
      message.set_wwinorder(chair);
      message.set_wprovideuser(win.provider);
      message.set_dwchihuright(win.value.patterns);
      message.set_cbchihucarddata(win.tile);
    }
  }
  return message;
}

}  // namespace parlour::standin::mahjong
