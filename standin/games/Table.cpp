/*
 * Runs the seats, scores and messages of one game table while a dealer object plays the game
 * itself. Whether a hand is running rests on the owner in `hand_`: `startHand` creates it,
 * `endHand` drops it, and delayed tasks, statuses and the recording all depend on it. Players'
 * messages enter through `receive`, which keeps back the answers to a recharge notice and passes
 * the rest to the dealer. Closing a table leaves its seats filled, so whoever looks at them from
 * outside has to ask first whether the table is still alive.
 */
#include "standin/games/Table.h"

#include <algorithm>
#include <utility>

#include "proto/GameServerProtobuf.pb.h"
#include "proto/gameUserCmd.pb.h"

namespace parlour::standin {
namespace {

constexpr int kSecondsToDecide = 20;
constexpr int kSecondsToPay = 60;
// Shorter than the 20 seconds that the notice shows for a bot too, so the others do not sit out
// the whole countdown.
constexpr double kSecondsForABot = 1.5;
constexpr double kRechargeCheckInterval = 0.5;

// Jiangxi rooms have their own command numbers and message types for the recharge exchange. The
// helpers below choose by the room's kind; the course of the exchange is the same for both.
bool isJiangxi(const Room& room) { return room.kind == kinds::kJiangxi; }
Command concedeCommand(const Room& room) { return {200, isJiangxi(room) ? 6 : 9}; }
Command rechargeCommand(const Room& room) { return {200, isJiangxi(room) ? 7 : 10}; }

template <class Notice>
Outgoing rechargeNotice(int chair, int seconds) {
  Notice notice;
  notice.set_wchairid(chair);
  notice.set_dwtimecount(seconds);
  return notice;
}

Outgoing rechargeNotice(const Room& room, int chair, int seconds) {
  return isJiangxi(room) ? rechargeNotice<pb::sNMSubRecharge_200_129>(chair, seconds)
                         : rechargeNotice<pb::SUBSRECHARGE_200_111>(chair, seconds);
}

template <class Outcome>
Outgoing rechargeOutcome(int chair, std::int64_t gold) {
  Outcome outcome;
  outcome.set_wchairid(chair);
  outcome.set_lcurscore(gold);
  outcome.set_bisdefeated(gold <= 0);
  return outcome;
}

// Draws 1.2 to 4.8 times the least sum that suits the room. With a cell score of 1 and no minimum
// the least is 200, and a draw of 150 gives 200 * 150 / 100 = 300. Multiplying first keeps the
// integer division from losing the fraction.
std::int64_t botGold(const Room& room, Random& random) {
  const std::int64_t least = std::max(room.minGold, 200 * room.cellScore);
  return least * random.between(120, 480) / 100;
}

}  // namespace

pb::tagGameConfig configOf(const Rules& rules, int handsPlayed) {
  pb::tagGameConfig config;
  config.set_wsubgameid(rules.subGame);
  config.set_wplayrule(rules.playRule);
  config.set_wmaxfanrule(rules.cap);
  config.set_wplaycountrule(rules.hands);
  config.set_whadplaycount(handsPlayed);
  return config;
}

pb::tagUserInfoHead_3_100 userInfoOf(const Account& account) {
  pb::tagUserInfoHead_3_100 user;
  user.set_dwuserid(account.id);
  user.set_dwgameid(account.id);
  user.set_sznickname(account.nickName);
  user.set_szheadurl(account.head);
  user.set_cbgender(account.gender);
  user.set_wtableid(kNowhere);
  user.set_wchairid(kNowhere);
  user.set_cbuserstatus(static_cast<int>(UserStatus::Free));
  user.set_lgrade(account.gold);
  user.set_lingot(account.zoBeans);
  user.set_dbeans(static_cast<double>(account.matchTickets));
  user.set_dwwincount(account.wins);
  user.set_dwlostcount(account.losses);
  user.set_dwdrawcount(account.draws);
  user.set_dwexperience(account.experience);
  return user;
}

Outgoing statusMessage(const Account& account, UserStatus status, int table, int chair) {
  pb::CMDGRUserStatus_3_102 message;
  message.set_dwuserid(account.id);
  pb::tagUserStatus& entry = *message.add_userstatus();
  entry.set_wtableid(table);
  entry.set_wchairid(chair);
  entry.set_cbuserstatus(static_cast<int>(status));
  return message;
}

// `dealer_` is the last member, so the stakes and rules are in place when `makeDealer` receives
// the table, but `seats_` is still empty: a dealer must not touch a seat while it is being
// constructed.
Table::Table(Standin& standin, Setup setup, const DealerFactory& makeDealer)
    : standin_(standin), setup_(setup), dealer_(makeDealer(*this)) {
  seats_.resize(dealer_->chairCount());
}

// In a room of 4 hands this turns true when the fourth begins and stays true after it has ended,
// which `close` relies on.
bool Table::isLastHand() const {
  return room().type == RoomType::Private && (dismissed_ || handsBegun_ >= rules().hands);
}

pb::tagGameConfig Table::config() const {
  // At a match table the client does not count on at the deal, so it is told the number of the coming hand.
  const int coming = room().isMatch() && !inHand() ? std::min(handsBegun_ + 1, rules().hands) : handsBegun_;
  // In a match of 4 hands with 2 begun, the pause gives 3, the third hand gives 3 as well, and the
  // pause after the last stays at 4. Outside private rooms a 0 is raised to 1.
  return configOf(rules(), room().type == RoomType::Private ? coming : std::max(coming, 1));
}

std::optional<int> Table::chairOf(const Account& account) const {
  const auto found = std::ranges::find(seats_, &account, &Seat::account);
  return found == seats_.end() ? std::nullopt : std::optional<int>(found - seats_.begin());
}

std::optional<int> Table::freeChair() const {
  const auto found = std::ranges::find(seats_, nullptr, &Seat::account);
  return found == seats_.end() ? std::nullopt : std::optional<int>(found - seats_.begin());
}

std::vector<int> Table::people() const {
  std::vector<int> chairs;
  for (int chair = 0; chair < chairCount(); ++chair) {
    if (seat(chair).account && !seat(chair).account->isBot) chairs.push_back(chair);
  }
  return chairs;
}

// A lost link outranks everything else, so an absent player shows as offline even in the middle of
// a hand.
UserStatus Table::statusOf(int chair) const {
  if (seat(chair).offline) return UserStatus::Offline;
  if (inHand()) return UserStatus::Playing;
  return seat(chair).ready ? UserStatus::Ready : UserStatus::Seated;
}

pb::tagUserInfoHead_3_100 Table::userInfo(int chair) const {
  if (!seat(chair).account) return {};
  pb::tagUserInfoHead_3_100 user = userInfoOf(*seat(chair).account);
  user.set_wtableid(id());
  user.set_wchairid(chair);
  user.set_cbuserstatus(static_cast<int>(statusOf(chair)));
  user.set_lscore(score(chair));
  // Replaces the account's gold, which for a bot is not what it plays with: its gold at this table
  // is kept in the seat.
  if (room().playsForGold()) user.set_lgrade(score(chair));
  return user;
}

void Table::send(int chair, const Outgoing& message) {
  // Messages to empty chairs, bots and absent players are dropped, not queued; a returning player
  // catches up through the snapshot.
  if (setup_.server && !isAutomatic(chair)) setup_.server->send(*seat(chair).account, message);
}

void Table::sendToAll(const Outgoing& message) {
  for (const int chair : people()) send(chair, message);
}

void Table::broadcast(const Outgoing& message) {
  sendToAll(message);
  record(message);
}

void Table::broadcastEach(const std::function<Outgoing(int viewer)>& build) {
  for (const int chair : people()) send(chair, build(chair));
  // The replay version is built even when `record` then discards it, so `build` has to cope with
  // `kReplay` in any room.
  record(build(kReplay));
}

void Table::record(const Outgoing& message) {
  if (inHand() && room().type != RoomType::Gold) recording_.push_back(message);
}

void Table::after(double seconds, Timers::Task task) {
  // The hand owns the task, so a task still waiting when `hand_` goes is not run against the next
  // hand.
  if (hand_) setup_.timers.after(*hand_, seconds, std::move(task));
}

std::int64_t Table::score(int chair) const {
  const Seat& at = seat(chair);
  // People play with the gold of their account, so it changes at once everywhere; a bot's gold
  // stays in its seat and is gone when the seat is cleared.
  return room().playsForGold() && at.account && !at.account->isBot ? at.account->gold : at.score;
}

std::int64_t Table::addScore(int chair, std::int64_t change) {
  Seat& at = seat(chair);
  const bool gold = room().playsForGold();
  // A loss stops at what the seat has: with 30 gold, a change of -50 becomes -30, and `handScore`
  // and the caller get that figure too. Points in private rooms and matches may fall below 0.
  if (gold) change = std::max(change, -score(chair));
  (gold && at.account && !at.account->isBot ? at.account->gold : at.score) += change;
  at.handScore += change;
  return change;
}

// The payer is charged first, and the receiver gets only what really left him: if he has 30 and
// owes 50, 30 moves.
std::int64_t Table::pay(int from, int to, std::int64_t amount) { return addScore(to, -addScore(from, -amount)); }

void Table::awaitRecharge(int chair, std::function<void()> then) {
  const bool bot = seat(chair).account->isBot;
  // `then` is kept until the wait ends, and the dealer goes on from there. If the hand ends first,
  // it is dropped without being called.
  rechargeWaits_[chair] = {bot ? kSecondsForABot : kSecondsToDecide, std::move(then)};
  sendToAll(rechargeNotice(room(), chair, kSecondsToDecide));
  after(kRechargeCheckInterval, [this, chair] { checkRecharge(chair); });
}

// Relief and payments are other areas' business; all that matters here is whether the gold has arrived.
void Table::checkRecharge(int chair) {
  const auto wait = rechargeWaits_.find(chair);
  // The wait may have ended early because the player conceded; the check still pending then finds
  // nothing and stops the chain.
  if (wait == rechargeWaits_.end()) return;
  wait->second.secondsLeft -= kRechargeCheckInterval;
  if (wait->second.secondsLeft <= 0 || !isBroke(chair)) return endRecharge(chair);
  after(kRechargeCheckInterval, [this, chair] { checkRecharge(chair); });
}

void Table::endRecharge(int chair) {
  // The entry leaves the map before `then` runs, because `then` may start a new wait for this
  // chair or end the hand, which clears the map. Both callers have made sure that the entry
  // exists.
  const auto then = std::move(rechargeWaits_.extract(chair).mapped().then);
  // Set directly and not through `addScore`, so that the fresh gold does not count as won in this
  // hand.
  if (seat(chair).account->isBot) seat(chair).score = botGold(room(), random());
  seat(chair).conceded = isBroke(chair);
  sendToAll(isJiangxi(room()) ? rechargeOutcome<pb::sNMSubSdefeated_200_130>(chair, score(chair))
                              : rechargeOutcome<pb::SUBSDEFEATED_200_112>(chair, score(chair)));
  then();
}

void Table::receive(int chair, const Incoming& message) {
  const auto wait = rechargeWaits_.find(chair);
  // Both commands mean something here only during a wait; at other times they go to the dealer
  // like the rest.
  if (wait != rechargeWaits_.end() && message.is(concedeCommand(room()))) return endRecharge(chair);
  if (wait != rechargeWaits_.end() && message.is(rechargeCommand(room()))) {
    // Asking to recharge restarts the countdown at 60 seconds, however much was left, and
    // everybody sees the new one.
    wait->second.secondsLeft = kSecondsToPay;
    return sendToAll(rechargeNotice(room(), chair, kSecondsToPay));
  }
  dealer_->onMessage(chair, message);
}

void Table::startHand() {
  // Comes first, because the statuses announced below read as playing, and the dealer's timers and
  // recording work, only once `hand_` exists.
  hand_ = std::make_unique<Owner>();
  ++handsBegun_;
  handBeganAt_ = standin_.now();
  recording_.clear();
  for (int chair = 0; chair < chairCount(); ++chair) {
    if (!seat(chair).account) continue;
    addScore(chair, -serviceFee());
    // Cleared after the fee is taken, so the fee lowers the gold but is no part of the hand's
    // result.
    seat(chair).handScore = 0;
    seat(chair).ready = seat(chair).conceded = false;
    announceStatus(chair);
  }
  dealer_->startHand();
}

void Table::endHand() {
  // Dropping `hand_` cancels the hand's timers and makes a second call do nothing. The hooks
  // therefore run with `inHand` already false.
  if (!std::exchange(hand_, nullptr)) return;
  rechargeWaits_.clear();
  for (Seat& at : seats_) at.openCards = false;
  for (const auto& hook : afterHand) hook();
}

// A hand cut short by the dissolution counts for nothing, and one that has ended is no longer shown.
void Table::dismiss() {
  dismissed_ = true;
  for (Seat& at : seats_) {
    // Takes the hand's result back: a score of 10 that includes 4 from this hand returns to 6.
    // Gold that has changed hands stays where it is.
    if (inHand() && !room().playsForGold()) at.score -= at.handScore;
    at.handScore = 0;
  }
  dealer_->onDismissed();
  endHand();
}

void Table::sit(int chair, Account& account, bool ready, std::int64_t startingScore) {
  // The client ignores a status until it knows the user, and takes its own chair from the status alone.
  if (setup_.server) setup_.server->send(account, userInfoOf(account));
  // Without a server the seat counts as offline, which makes it automatic, so the dealer plays it
  // even for a person's account.
  seat(chair) = {.account = &account, .ready = ready, .offline = !setup_.server, .score = startingScore};
  if (setup_.server && !account.isBot) {
    account.lockServerId = room().id;
    account.lockKind = room().kind;
  }
  for (const int other : people()) {
    if (other == chair) continue;
    send(other, userInfo(chair));
    send(other, statusMessage(account, statusOf(chair), id(), chair));
  }
  introduce(chair);
  dealer_->onSeated(chair);
  sendSnapshot(chair);
}

void Table::seatBot(std::optional<int> chair, std::int64_t startingScore) {
  std::vector<Account*> idle = standin_.accounts.bots();
  // Only bots at this table are ruled out; the same bot may sit at several tables at once.
  std::erase_if(idle, [this](const Account* bot) { return chairOf(*bot); });
  Account& bot = *random().pick(idle);
  sit(chair ? *chair : freeChair().value(), bot, true,
      room().playsForGold() ? botGold(room(), random()) : startingScore);
}

void Table::introduce(int chair) {
  // The person's own status goes first, since it tells the client which chair is its own.
  send(chair, statusMessage(*seat(chair).account, statusOf(chair), id(), chair));
  for (int other = 0; other < chairCount(); ++other) {
    if (!seat(other).account) continue;
    send(chair, userInfo(other));
    if (other != chair) send(chair, statusMessage(*seat(other).account, statusOf(other), id(), other));
  }
}

void Table::sendSnapshot(int chair) {
  if (isAutomatic(chair)) return;
  if (beforeSnapshot) beforeSnapshot(chair);
  dealer_->sendSnapshot(chair);
  if (afterSnapshot) afterSnapshot(chair);
  if (introducesLate) introduce(chair);
}

void Table::unseat(int chair, UserStatus status) {
  Account& account = *seat(chair).account;
  // Sent while the seat is still filled, so the leaver hears it too, with the given status; the
  // others just see him free.
  for (const int viewer : people()) send(viewer, statusMessage(account, viewer == chair ? status : UserStatus::Free));
  account.lockServerId = account.lockKind = 0;
  seat(chair) = {};
  dealer_->onLeft(chair);
  if (!account.isBot && people().empty()) close();
}

void Table::setReady(int chair) {
  // During a hand the flag is left alone, and a repeated request is not announced again.
  if (inHand() || std::exchange(seat(chair).ready, true)) return;
  announceStatus(chair);
}

void Table::setOffline(int chair, bool offline) {
  if (seat(chair).offline == offline) return;
  // The others hear of it; the player who comes back is introduced to the table as a whole.
  seat(chair).offline = offline;
  // A delayed task can compare this count with the one it noted, and so tell a new absence from
  // the one it was waiting on.
  if (offline) ++seat(chair).absences;
  for (const int other : people()) {
    if (other != chair) send(other, statusMessage(*seat(chair).account, statusOf(chair), id(), chair));
  }
  dealer_->onPresenceChanged(chair);
}

// An empty chair is never ready, so this also requires a full table.
bool Table::allReady() const { return std::ranges::all_of(seats_, &Seat::ready); }

void Table::announceStatus(int chair) { sendToAll(statusMessage(*seat(chair).account, statusOf(chair), id(), chair)); }

// Releases the people's locks in every case, but sends the departures only where they have not
// been told. The seats stay filled, and the `afterHand` hooks do not run.
void Table::close() {
  // The end message of a room's last hand has told its players already, and they stay to read its results.
  const bool told = room().type == RoomType::Private && !inHand() && isLastHand();
  for (const int chair : people()) {
    Account& account = *seat(chair).account;
    account.lockServerId = account.lockKind = 0;
    if (told) continue;
    for (int other = 0; other < chairCount(); ++other) {
      if (other != chair && seat(other).account) send(chair, statusMessage(*seat(other).account, UserStatus::Free));
    }
    send(chair, statusMessage(account, UserStatus::Free));
  }
  hand_.reset();
  endLife();
}

}  // namespace parlour::standin
