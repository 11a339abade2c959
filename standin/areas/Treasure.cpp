/*
 * Runs a contest in timed rounds: it lists them, scores hands played during the running one and
 * draws up a ranking on request. The constructor lays the rounds around the current hour, and
 * `stateOf` derives each one's state from the clock, so nothing has to open or close them.
 * `scoreHand` adds to the `Points` kept with the account, and `sendRanking` later merges these
 * with points drawn for the bots. Scores are filed under a round's start time, while the client
 * names a round by its position in `rounds`.
 */
#include "standin/areas/Treasure.h"

#include "engine/Checked.h"
#include "proto/GameServerProtobuf.pb.h"
#include "proto/MixDataServerProtobuf.pb.h"
#include "standin/games/Tables.h"

namespace parlour::standin {
namespace {

constexpr std::int64_t kHour = 60 * 60;
constexpr int kContestOff = 1, kContestOn = 2;
constexpr int kPlaces = 20;
constexpr int kWinPoints = 300, kDrawPoints = 200, kLossPoints = 100;

// A player's points, by the start of the round.
struct Points {
  // A round in which the player has not scored is read as 0, because `[]` creates the entry.
  std::map<std::int64_t, std::int64_t> byRound;
};

// Places count from 1. The first three get one chest each, 14, 13 and 12 in that order, places 4
// to 10 get 8000 gold and later ones 3000.
void addPrize(pb::tagTreasureRank& entry, int place) {
  constexpr int kChests[] = {14, 13, 12};
  const int* chest = elementAt(kChests, place - 1);
  pb::tagTreasureReward& prize = chest ? *entry.add_astrewarditem() : *entry.add_astrewardcurrency();
  prize.set_uitemid(chest ? *chest : static_cast<int>(Currency::Gold));
  prize.set_uitemnum(chest ? 1 : place <= 10 ? 8000 : 3000);
}

}  // namespace

Treasure::Treasure(Standin& owner) : Area(owner) {
  // Integer division drops the part of the hour that has passed. Started at 10:40, the rounds are
  // 7 to 9, 10 to 12, 13 to 15 and 16 to 18 o'clock, so the second is running and has 80 minutes
  // left.
  const std::int64_t thisHour = standin.now() / kHour * kHour;
  for (const int hour : {-3, 0, 3, 6}) rounds.push_back({thisHour + hour * kHour, thisHour + (hour + 2) * kHour});
  login.on<pb::FreeTreasureInfoRequest_650_650>([this](Peer& peer, const auto&) { sendRounds(peer); });
  login.on<pb::FreeTreasureRankRequest_650_652>(
      [this](Peer& peer, const auto& ask) { sendRanking(peer, ask.uactid()); });
  standin.area<Tables>().onHandEnded([this](Table& table) { scoreHand(table); });
}

// The start belongs to the round and the end does not, so at the very second of `end` it is over.
Treasure::State Treasure::stateOf(const Round& round) const {
  if (standin.now() < round.start) return kNotStarted;
  return standin.now() < round.end ? kRunning : kEnded;
}

void Treasure::sendRounds(Peer& peer) const {
  pb::FreeTreasureInfoReply_650_651 reply;
  reply.set_istate(open ? kContestOn : kContestOff);
  for (const Round& round : rounds) {
    pb::tagTreasureRound* entry = reply.add_stactinfo();
    // The entry has already been added, so the size is its position counted from 1, the id that
    // `sendRanking` takes back.
    entry->set_id(reply.stactinfo_size());
    entry->set_ustarttime(static_cast<std::uint32_t>(round.start));
    entry->set_uendtime(static_cast<std::uint32_t>(round.end));
    entry->set_istate(stateOf(round));
  }
  peer.send(reply);
}

void Treasure::sendRanking(Peer& peer, std::uint32_t roundId) const {
  pb::FreeTreasureRankReply_650_653 reply;
  reply.set_uactid(roundId);
  // Widened before the subtraction, so that id 0 becomes -1, which is out of range, and does not
  // wrap round to a huge unsigned index.
  const Round* round = elementAt(rounds, std::int64_t{roundId} - 1);
  // A round that is unknown or still to come gets a reply with its id and no ranking.
  if (!round || stateOf(*round) == kNotStarted) return peer.send(reply);

  // Sorted from the highest points down. Equal keys keep the order of insertion, so the person,
  // added last, stands behind bots with the same score.
  std::multimap<std::int64_t, const Account*, std::greater<>> standings;
  Random form = standin.randomFor("treasure round " + std::to_string(roundId));
  // Gives multiples of 100 from -4000 to 8000. Bots at zero or below don't reach the list, so its
  // length varies from round to round.
  for (const Account* bot : accounts.bots()) standings.emplace(form.between(-40, 80) * kLossPoints, bot);
  reply.set_iselfscore(peer.account().state<Points>().byRound[round->start]);
  standings.emplace(reply.iselfscore(), &peer.account());

  for (const auto& [points, account] : standings) {
    // As the points only fall from here on, the first entry without any ends the list.
    if (points <= 0 || reply.strankdata_size() == kPlaces) break;
    pb::tagTreasureRank& entry = *reply.add_strankdata();
    entry.set_uuserid(account->id);
    entry.set_szname(account->nickName);
    entry.set_szheadurl(account->head);
    entry.set_iscore(points);
    addPrize(entry, reply.strankdata_size());
    // Set only when the player is among the places listed. Otherwise the reply has his score but
    // no rank.
    if (account == &peer.account()) reply.set_uselfrank(reply.strankdata_size());
  }
  peer.send(reply);
}

void Treasure::scoreHand(Table& table) {
  const Room& room = table.room();
  const bool counts =
      room.type == RoomType::Free && (room.kind == kinds::kBloodBattle || room.kind == kinds::kBloodFlow);
  // Finds the first round whose state is `kRunning`. In the hour between two rounds there is none,
  // and the hand scores nothing.
  const auto round = std::ranges::find(rounds, kRunning, [this](const Round& each) { return stateOf(each); });
  if (!open || !counts || round == rounds.end()) return;
  for (const int chair : table.people()) {
    const Seat& seat = table.seat(chair);
    pb::CSFreeTreasureAddScoreResult_10_201 gain;
    gain.set_dwuserid(seat.account->id);
    // Every hand earns something, even a lost one: a hand score of -50 gives 100 points, 0 gives
    // 200 and 50 gives 300.
    gain.set_dwaddscore(seat.handScore > 0 ? kWinPoints : seat.handScore == 0 ? kDrawPoints : kLossPoints);
    seat.account->state<Points>().byRound[round->start] += gain.dwaddscore();
    game.send(*seat.account, gain);
  }
}

STANDIN_AREA(Treasure);

}  // namespace parlour::standin
