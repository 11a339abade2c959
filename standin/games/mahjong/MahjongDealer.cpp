/*
 * Runs a hand as a chain of timed steps. A draw opens a turn, the turn ends in a discard, a kong
 * or a win, and a discard opens the claims of the others, which lead to a meld, a win or the next
 * draw. Players' messages and timers arrive at the same methods. The shared state is `hand_`: its
 * stage and current chair, with each player's `awaited` and `options`, decide which move counts,
 * and `pause` clears the waits between steps. Prices and messages come from the variant through
 * virtual calls.
 */
#include "standin/games/mahjong/MahjongDealer.h"

#include <algorithm>
#include <bit>

#include "standin/games/mahjong/Bot.h"
#include "standin/games/mahjong/Messages.h"

namespace parlour::standin::mahjong {
namespace {

constexpr double kSecondsToLand = 0.65;  // a discard flies to its row
constexpr double kSecondsOfWin = 1.5;
constexpr double kSecondsOfGrace = 1;  // after the client's countdown has reached 0
constexpr int kMissedTurnsBeforeTrustee = 2;

// Checks a choice against what was offered. A pass needs an offer to decline. The operation must
// be a single bit, because a combination such as kPong | kKong would overlap the mask when only
// one of the two was offered. For a kong or a chow the tiles must be among those offered too.
bool allows(const Options& options, const Choice& choice) {
  if (choice.operation == kPass) return options.mask != 0;
  if (!std::has_single_bit(static_cast<unsigned>(choice.operation)) || !(options.mask & choice.operation)) return false;
  if (choice.operation == kKong) return countOf(options.kongs, choice.tile) > 0;
  return choice.operation != kChow || std::ranges::count(options.chows, choice.chow) > 0;
}

}  // namespace

MahjongDealer::MahjongDealer(Table& table, Mahjong& area, int chairs, Tiles values)
    : table_(table), area_(area), values_(std::move(values)), census_(chairs), requests_(chairs) {
  // `chairCount` is the size of this list, so it must be right even before the first deal.
  hand_.players.resize(chairs);
}

void MahjongDealer::startHand() {
  Stack stack;
  const bool attended = std::ranges::any_of(table_.people(), [this](int chair) { return !table_.isAutomatic(chair); });
  if (attended && !area_.stacks.empty()) {
    stack = std::move(area_.stacks.front());
    area_.stacks.pop_front();
  }
  // Taking the value out empties it, so that the first win of the coming hand can set it again.
  // After a hand without a win it is still empty and the banker is random. The random number is
  // drawn in either case, since the argument of `value_or` is evaluated first.
  const int banker = std::exchange(nextBanker_, {}).value_or(table_.random().between(0, chairCount() - 1));
  hand_ = Hand::deal(values_, chairCount(), banker, stack, table_.random());
  censusBeforeHand_ = census_;
  open(stack);
}

void MahjongDealer::onDismissed() {
  // The hand that the dissolution cuts short counts for nothing, in the room's statistics as in its scores.
  if (table_.inHand()) {
    census_ = censusBeforeHand_;
  } else {
    // Blank players, not an empty list, or the chair count would fall to 0.
    hand_.players.assign(chairCount(), {});
  }
  // `pause` sets a stage of its own, so Over has to follow it.
  pause();
  hand_.stage = Stage::Over;
  table_.broadcast(endMessage());
}

void MahjongDealer::endHand() {
  hand_.stage = Stage::Over;
  table_.broadcast(endMessage());
  table_.endHand();
}

// Waiting for moves.

void MahjongDealer::onPresenceChanged(int chair) {
  // Waiting anew outdates the old timers: whoever has left is moved for after the time to think,
  // and whoever is back has the full time again.
  if (player(chair).awaited) await(chair);
}

void MahjongDealer::setTrustee(int chair, bool trustee) {
  if (!table_.inHand()) return;
  player(chair).trustee = trustee;
  table_.sendToAll(trusteeMessage(chair));
  if (!player(chair).awaited) return;
  await(chair);
  // Trusteeship has hidden the buttons.
  if (trustee || player(chair).options.mask == 0) return;
  const Options& options = player(chair).options;
  table_.send(chair, hand_.stage == Stage::Claims ? claimOffer(options) : turnOffer(options));
}

// Each wait takes a new number, and its two timers act only while that number is the latest and
// the chair is still awaited. If wait 4 is replaced by wait 5, the timers of 4 find 5 in
// `requests_` and do nothing. No timer ever needs to be cancelled.
void MahjongDealer::await(int chair, double delay) {
  player(chair).awaited = true;
  const auto isOpen = [this, chair, request = ++requests_[chair]] {
    return player(chair).awaited && requests_[chair] == request;
  };
  table_.after(delay + area_.secondsToThink, [=, this] {
    // A winner who plays on cannot change his hand, so he is asked only when he can win again.
    const bool hasNoChoice = !player(chair).wins.empty() && player(chair).options.mask == 0;
    if (isOpen() && (isAutomatic(chair) || hasNoChoice)) moveFor(chair);
  });
  // With 15 seconds for a turn, 1 of grace and no delay, this comes after 16.
  table_.after(delay + area_.secondsForATurn + kSecondsOfGrace, [=, this] { onTimeout(chair, isOpen); });
}

// An unanswered claim is a pass, and the swap or the suit is chosen for him; only a second discard in a row that he
// leaves to the dealer puts him under trusteeship.
void MahjongDealer::onTimeout(int chair, const std::function<bool()>& isOpen) {
  if (!isOpen()) return;
  if (hand_.stage == Stage::Claims) return claim(chair, {});
  // The first miss brings the count to 1 and the next to 2, unless `onDiscard` has set it back to
  // 0 in between. Claims have returned above and do not count.
  if (hand_.stage == Stage::Turn && ++player(chair).missedTurns >= kMissedTurnsBeforeTrustee) setTrustee(chair, true);
  moveFor(chair);
}

bool MahjongDealer::awaitsAnybody() const { return std::ranges::any_of(hand_.players, &Player::awaited); }

bool MahjongDealer::isIdle(int chair) const {
  return area_.botsAreIdle && table_.seat(chair).account && table_.seat(chair).account->isBot;
}

// For an idle bot the default choice stands for a pass, which lets a claim go and in a turn leads
// on to the discard. The tile at the back is the one drawn last, because `draw` appends it.
void MahjongDealer::moveFor(int chair) {
  const Player& self = player(chair);
  const Choice choice = isIdle(chair) ? Choice{} : bot::answer(hand_, self);
  if (hand_.stage == Stage::Claims) return claim(chair, choice);
  if (choice.operation != kPass) return chooseInTurn(choice);
  discard(isIdle(chair) && self.mayDiscard(self.tiles.back()) ? self.tiles.back() : bot::discard(hand_, self));
}

// Ending the waits also disarms their timers. Claims must go as well, or `claim` would weigh them
// again after the next discard.
void MahjongDealer::pause() {
  hand_.stage = Stage::Pause;
  for (Player& each : hand_.players) {
    each.awaited = false;
    each.options = {};
    each.claim = {};
  }
}

void MahjongDealer::onDiscard(int chair, TileValue tile) {
  // `discard` takes the tile from the current player whoever asked, so the chair has to be checked
  // here.
  if (hand_.stage == Stage::Turn && chair == hand_.current && player(chair).mayDiscard(tile)) {
    player(chair).missedTurns = 0;
    return discard(tile);
  }
  if (table_.inHand()) table_.sendSnapshot(chair);
}

void MahjongDealer::onChoice(int chair, const Choice& choice) {
  // A choice that arrives after the time-out or after the claims were settled finds nobody awaited
  // and is dropped.
  if (!player(chair).awaited || !allows(player(chair).options, choice)) return;
  if (hand_.stage == Stage::Turn) return chooseInTurn(choice);
  // This goes out first, since `claim` may settle the matter at once and broadcast the result.
  pb::sActionWait_200_125 wait;
  wait.set_biswait(true);
  table_.send(chair, wait);
  claim(chair, choice);
}

// A turn.

void MahjongDealer::beginPlay(double delay) {
  // The banker starts with his last tile already dealt, so no draw message carries his offer and
  // it is sent by itself. `optionsInTurn` and `beginTurn` both go by `hand_.current`, which must
  // be the banker by now.
  Player& banker = player(hand_.banker);
  banker.options = optionsInTurn();
  if (banker.options.mask != 0) table_.send(hand_.banker, turnOffer(banker.options));
  beginTurn(delay);
}

void MahjongDealer::advance() {
  for (int chair = 0; chair < chairCount(); ++chair) {
    player(chair).out |= table_.seat(chair).conceded;
    // One broke player at a time: the hand rests until the callback enters `advance` again, which
    // looks at all the chairs from the start. Nobody draws before this loop has run through.
    if (!player(chair).out && table_.isBroke(chair)) return table_.awaitRecharge(chair, [this] { advance(); });
  }
  if (hand_.wall.empty() || std::ranges::count(hand_.players, false, &Player::out) < 2) return close();
  draw(hand_.rivalsOf(hand_.current).front(), false);
}

// Needs a tile in the wall: `advance` closes the hand when there is none, and kongs are offered
// only while one is left to replace the tile. The new tile must go to the back, where the options,
// a win and the draw message look for it.
void MahjongDealer::draw(int chair, bool forKong) {
  hand_.current = chair;
  hand_.afterKong = forKong;
  hand_.afterClaim = false;
  player(chair).tiles.push_back(hand_.wall.front());
  hand_.wall.pop_front();
  // Worked out after the tile has left the wall and before the messages that show the result. When
  // the last tile is drawn, the wall is already empty here, so no kong is offered and a win counts
  // as one on the last tile.
  player(chair).options = optionsInTurn();
  table_.broadcastEach([this](int viewer) { return drawMessage(viewer); });
  beginTurn();
}

void MahjongDealer::beginTurn(double delay) {
  const int chair = hand_.current;
  hand_.stage = Stage::Turn;
  await(chair, delay);
  if (!isAutomatic(chair)) sendArrows(chair);
}

// Tries each discard in turn and marks those after which some tile would win. Equal tiles get one
// arrow between them. A winner gets none, as his hand is fixed.
void MahjongDealer::sendArrows(int chair) {
  if (!player(chair).wins.empty()) return;
  Tiles readying;
  for (const TileValue tile : player(chair).tiles) {
    Tiles rest = player(chair).tiles;
    removeFirst(rest, tile);
    if (countOf(readying, tile) == 0 && !winningTiles(chair, rest).empty()) readying.push_back(tile);
  }
  if (!readying.empty()) table_.send(chair, arrowMessage(readying));
}

Options MahjongDealer::optionsInTurn() const {
  const Player& self = player(hand_.current);
  Options options{.tile = self.tiles.back()};
  if (self.wins.empty() && !hand_.wall.empty()) options.kongs = self.kongsInOwnTurn();
  if (!options.kongs.empty()) options.mask |= kKong;
  // The drawn tile is valued apart from the rest, so 14 tiles are judged as 13 standing and 1
  // more.
  const Tiles standing(self.tiles.begin(), self.tiles.end() - 1);
  if (valueOf(self, standing, options.tile, circumstancesOf(hand_.current, hand_.current))) options.mask |= kWin;
  return options;
}

void MahjongDealer::chooseInTurn(const Choice& choice) {
  const int chair = hand_.current;
  const TileValue drawn = player(chair).tiles.back();
  if (choice.operation == kWin) return win({chair}, drawn);
  if (choice.operation == kKong) return meld(chair, choice);
  // He has passed. Without the options a late win or kong is refused by `allows`. A player with no
  // win yet is still awaited and has to discard, while for an earlier winner the drawn tile goes
  // out at once.
  player(chair).options = {};
  if (!player(chair).wins.empty()) discard(drawn);
}

void MahjongDealer::discard(TileValue tile) {
  pause();
  // Moves the mark from the draw to the discard, so a win on this tile counts as after a kong. The
  // next ordinary discard clears it.
  hand_.discardAfterKong = std::exchange(hand_.afterKong, false);
  removeLast(player(hand_.current).tiles, tile);
  player(hand_.current).discards.push_back(tile);
  hand_.discarder = hand_.current;
  table_.broadcast(discardMessage(tile));

  for (const int chair : hand_.rivalsOf(hand_.current)) {
    player(chair).options = optionsOnDiscard(chair, tile);
    if (player(chair).options.mask == 0) continue;
    // The stage stays at Pause unless somebody can claim. Then `claim` carries the hand on, and
    // the timer below is not started.
    hand_.stage = Stage::Claims;
    if (!isAutomatic(chair)) table_.send(chair, claimOffer(player(chair).options));
    await(chair);
  }
  if (!awaitsAnybody()) table_.after(kSecondsToLand, [this] { advance(); });
}

// Claims.

Options MahjongDealer::optionsOnDiscard(int chair, TileValue tile) const {
  const Player& self = player(chair);
  Options options{.tile = tile};
  if (valueOf(self, self.tiles, tile, circumstancesOf(chair, hand_.current))) options.mask |= kWin;
  // Beyond a win, an earlier winner may claim nothing, and neither may a player whose missing suit
  // this is.
  if (!self.wins.empty() || suitOf(tile) == self.missingSuit) return options;

  if (countOf(self.tiles, tile) >= 2) options.mask |= kPong;
  // With two alike he may pong; with three he may pong or kong, but the kong needs a tile in the
  // wall for the draw that follows.
  if (countOf(self.tiles, tile) == 3 && !hand_.wall.empty()) {
    options.mask |= kKong;
    options.kongs = {tile};
  }
  // Only the chair that would draw next may chow.
  if (allowsChows() && chair == hand_.rivalsOf(hand_.current).front()) options.chows = self.chowsOf(tile);
  if (!options.chows.empty()) options.mask |= kChow;
  return options;
}

// The operation codes rise with their precedence, so a mask that is below the best claim cannot beat it.
void MahjongDealer::claim(int chair, const Choice& choice) {
  player(chair).claim = {choice.operation, player(chair).options.tile, choice.chow};
  player(chair).options = {};
  player(chair).awaited = false;

  int best = kPass;
  for (const Player& each : hand_.players) best = std::max(best, each.claim.operation);
  // Equal claims are still waited for, since seat order or a shared win may decide between them.
  // After a claimed pong, a player who can only chow is not waited for, but one who can win is.
  const auto mayStillMatter = [best](const Player& each) { return each.awaited && each.options.mask >= best; };
  if (std::ranges::none_of(hand_.players, mayStillMatter)) resolveClaims();
}

void MahjongDealer::resolveClaims() {
  std::vector<int> claimants = hand_.rivalsOf(hand_.current);
  const auto operationOf = [this](int chair) { return player(chair).claim.operation; };
  // A copy, because `meld` and `win` call `pause`, which wipes the claims. Among equals the first
  // rival after the discarder comes first.
  const Choice best = player(std::ranges::max(claimants, {}, operationOf)).claim;
  std::erase_if(claimants, [&](int chair) { return operationOf(chair) != best.operation; });

  if (best.operation == kPass) {
    pause();
    return advance();
  }
  // The claimed tile leaves its row. The discarder must be forgotten with it, or a snapshot would
  // show the tile below as the latest discard.
  player(hand_.current).discards.pop_back();
  hand_.discarder.reset();
  if (best.operation != kWin) return meld(claimants.front(), best);
  if (!allowsSharedWins()) claimants.resize(1);
  win(claimants, best.tile);
}

void MahjongDealer::meld(int chair, const Choice& choice) {
  Player& self = player(chair);
  const bool claimed = chair != hand_.current;
  // In his own turn, a kong of a tile that he has already ponged extends that meld in place.
  const auto pong = std::ranges::find_if(
      self.melds, [&](const Meld& old) { return !claimed && old.kind == kPong && old.tile == choice.tile; });
  const bool added = pong != self.melds.end();
  Meld made{choice.operation, choice.tile, hand_.current, !claimed && !added};
  if (made.kind == kChow) made.others = {choice.chow[0], choice.chow[1]};

  // An added kong takes 1 tile from the hand, a concealed one 4, a claimed one 3 and a pong 2. A
  // chow takes its two other tiles. The claimed tile itself was never in the hand.
  const int alike = added ? 1 : made.concealed ? 4 : made.kind == kKong ? 3 : 2;
  for (const TileValue tile : made.kind == kChow ? made.others : Tiles(alike, made.tile)) removeLast(self.tiles, tile);
  (added ? *pong : self.melds.emplace_back()) = made;
  pause();
  hand_.current = chair;
  hand_.afterClaim = claimed && made.kind != kKong;
  table_.broadcast(meldMessage(chair, made));
  // Nothing was drawn after a pong or a chow, so the options stay empty and only a discard can
  // follow.
  if (made.kind != kKong) return beginTurn();

  pb::tagActionCensus& census = census_[chair];
  made.concealed ? census.set_wangangcount(census.wangangcount() + 1)
                 : census.set_wminggangcount(census.wminggangcount() + 1);
  // A claimed kong is paid by the discarder alone, any other by all the rivals. At a cell score of
  // 10, an added kong asks 10 of each, a concealed one 20 of each, and a claimed one 20 of the
  // discarder.
  const int multiple = added ? 1 : 2;
  payKong(chair, made, collect(chair, claimed ? std::vector{made.provider} : hand_.rivalsOf(chair), multiple),
          multiple);
  draw(chair, true);
}

void MahjongDealer::win(const std::vector<int>& winners, TileValue tile) {
  pause();
  const int provider = hand_.current;
  for (const int chair : winners) {
    Player& winner = player(chair);
    const bool drawn = chair == provider;
    if (drawn) {
      // The standing tiles are valued without the winning one, which from now on is kept only in
      // the record of the win.
      winner.tiles.pop_back();
      census_[chair].set_wzimocount(census_[chair].wzimocount() + 1);
    } else {
      census_[chair].set_wjiepaocount(census_[chair].wjiepaocount() + 1);
      census_[provider].set_wdianpaocount(census_[provider].wdianpaocount() + 1);
    }
    const Value value = valueOf(winner, winner.tiles, tile, circumstancesOf(chair, provider)).value();
    winner.wins.push_back({tile, provider, value, chair != winners.front()});
    // The first win of the hand names the next banker, and later ones leave it alone.
    if (!nextBanker_) nextBanker_ = chair;
    onWin(chair, winner.wins.back());
  }
  // If play goes on, the next draw falls to the rival after the last of the winners.
  hand_.current = winners.back();
  afterWins();
}

void MahjongDealer::afterWins() {
  table_.after(kSecondsOfWin, [this] { advance(); });
}

// Scores and hints.

MahjongDealer::Changes MahjongDealer::collect(int payee, const std::vector<int>& payers, std::int64_t cells) {
  // Books what `pay` returns, not the price, and the changes add up to 0. Two payers who each pay
  // 2 cells of 10 in full give -20, -20 and +40.
  Changes changes(chairCount());
  for (const int payer : payers) {
    changes[payer] = -table_.pay(payer, payee, cells * table_.cellScore());
    changes[payee] -= changes[payer];
  }
  return changes;
}

Circumstances MahjongDealer::circumstancesOf(int chair, int provider) const {
  const bool drawn = chair == provider;
  const bool untouched =
      std::ranges::all_of(hand_.players, [](const Player& each) { return each.melds.empty() && each.wins.empty(); });
  // `resolveClaims` has already taken the claimed tile back, so when `win` values a win on the
  // banker's first discard, the rows are empty.
  const bool noDiscards = std::ranges::all_of(hand_.players, [](const Player& each) { return each.discards.empty(); });
  return {.drawn = drawn,
          .afterKong = drawn ? hand_.afterKong : hand_.discardAfterKong,
          .lastTile = hand_.wall.empty(),
          .firstDraw = untouched && (drawn ? player(chair).discards.empty() : provider == hand_.banker && noDiscards),
          .banker = chair == hand_.banker};
}

std::vector<MahjongDealer::WinningTile> MahjongDealer::winningTiles(int chair, const Tiles& tiles, bool drawn) const {
  std::vector<WinningTile> winning;
  for (const TileValue tile : values_) {
    // Only the way of winning is given here, so kongs, the last tile and the first draw add
    // nothing to the multiples shown.
    const auto value = valueOf(player(chair), tiles, tile, {.drawn = drawn});
    if (value) winning.push_back({tile, value->multiple, hand_.unseen(chair, tile)});
  }
  return winning;
}

void MahjongDealer::onHintRequest(int chair, TileValue discard) {
  // Works on a copy, since he is only asking what the discard would lead to. If no tile would win,
  // he gets no answer.
  Tiles tiles = player(chair).tiles;
  removeFirst(tiles, discard);
  if (const auto winning = winningTiles(chair, tiles); !winning.empty()) table_.send(chair, hintMessage(winning));
}

// While the others may claim a discard, and until the next draw, the turn still shows at the discarder.
int MahjongDealer::shownTurn() const { return hand_.stage == Stage::Over ? kNowhere : hand_.current; }

void MahjongDealer::sendAfterSnapshot(int chair) {
  if (hand_.stage == Stage::Turn && chair == hand_.current && !player(chair).trustee) sendArrows(chair);
}

}  // namespace parlour::standin::mahjong
