/*
 * Collects finished hands and matches into records, answers a player's requests for pages of them,
 * and sends the messages of a hand for replay. Hands arrive through the callback on Tables, and
 * matches through addMatch. A player's first list request also adds an invented past, whose hands
 * hold provisional scores until rehearse plays them on a private table with a stepped clock.
 * Games, hands and matches draw their ids from one counter, so an id from a request can be looked
 * up without knowing its kind.
 */
#include "standin/games/Records.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "engine/Checked.h"
#include "standin/areas/Logon.h"
#include "standin/games/PrivateRooms.h"

namespace parlour::standin {
namespace {

// These values go out as wservertype and are compared with the one in a request, so they can't be
// renumbered freely.
enum ServerType { kFreeTable = 1, kMatch = 4, kPrivateRoom = 16 };
constexpr int kLandlordFamily = 2;
constexpr int kPageSize = 10;
constexpr int kPastRoomHands[] = {16, 4, 8, 4};
constexpr std::int64_t kHandSeconds = 5 * 60;
constexpr std::int64_t kSecondsBetweenPastGames = 7 * 60 * 60 + 13 * 60;
constexpr std::chrono::milliseconds kRehearsalStep{250};
// At 250 ms a step, 14,400 steps let a rehearsed hand run for at most one hour of its own clock.
constexpr int kMostRehearsalSteps = 4 * 60 * 60;

// Time stands at the epoch until rehearse moves it, so a hand of many minutes is played without
// waiting.
class SteppedClock : public host::Clock {
 public:
  std::chrono::system_clock::time_point now() const override { return time; }
  std::chrono::seconds utcOffset(std::int64_t) const override { return {}; }

  std::chrono::system_clock::time_point time;
};

bool isLandlord(const Room& room) { return room.kind == kinds::kLandlord || room.kind == kinds::kHappyLandlord; }

// Whatever is neither a match nor a private room counts as a free table, gold rooms included.
ServerType serverTypeOf(const Room& room) {
  return room.isMatch() ? kMatch : room.type == RoomType::Private ? kPrivateRoom : kFreeTable;
}

// The hands from `first` to `last` as one record: a whole game, or one of its rounds.
pb::tagGameScoreRecord gameRecord(const Records::Game& game, std::uint32_t id, size_t first, size_t last) {
  pb::tagGameScoreRecord record;
  record.set_dwdrawid(id);
  record.set_wparentid(id == game.id ? 0 : game.id);
  record.set_wkindid(game.room->kind);
  record.set_wserverid(game.room->id);
  record.set_wsubgameid(game.rules.subGame);
  record.set_wservertype(serverTypeOf(*game.room));
  record.set_systemtimestart(game.hands[first].began);
  record.set_systemtimeconclude(game.hands[last].ended);
  record.set_wchaircount(static_cast<int>(game.players.size()));
  record.set_szpersonalroomid(game.roomNumber);
  record.set_wtotalplaycount(static_cast<int>(game.hands.size()));
  for (size_t chair = 0; chair < game.players.size(); ++chair) {
    auto& seat = *record.add_gamechairscore();
    seat.set_dwdrawid(id);
    seat.set_dwuserid(game.players[chair]->id);
    seat.set_wchairid(static_cast<int>(chair));
    // The loop starts at hand 0 even for a later round, because the total runs from the start of
    // the game while lscore covers only first to last. With scores 5, -2 and 3, the record of the
    // second hand gets lscore -2 and ltotalscore 3.
    for (size_t hand = 0; hand <= last; ++hand) {
      seat.set_ltotalscore(seat.ltotalscore() + game.hands[hand].scores[chair]);
      if (hand >= first) seat.set_lscore(seat.lscore() + game.hands[hand].scores[chair]);
    }
  }
  return record;
}

// Takes either all rounds of the match or a span of one, which must not be empty because its front
// and back are read. Play count, final count and prize come from the whole match in both cases.
pb::tagMatchScoreRecord matchRecord(const Records::Match& match, std::span<const Records::MatchRound> rounds) {
  const Room& room = *match.room;
  pb::tagMatchScoreRecord record;
  record.set_dwdrawid(match.id);
  record.set_wkindid(room.kind);
  record.set_szmatchname(room.name);
  record.set_wmatchtype(room.type == RoomType::EliminationMatch);
  record.set_systemtimestart(rounds.front().began);
  record.set_systemtimeconclude(rounds.back().ended);
  record.set_wcurrank(rounds.back().rank);
  record.set_wtotalrank(rounds.front().fieldSize);
  record.set_wtotalplaycount(static_cast<int>(match.rounds.size()));
  // The number of hands for a player who is never eliminated: a field of {24, 12, 4} with one hand
  // a round gives 3, even if this player left after the first.
  record.set_wfinalcount(static_cast<int>(room.field.size()) * room.rules.hands);
  for (const Records::MatchRound& round : rounds) record.set_lscore(record.lscore() + round.score);
  // Ranks start at 1 and prizes at index 0. The rank is that of the last round played, so the
  // record of an earlier round carries the same prize.
  const Reward prize = valueAt(room.prizes, match.rounds.back().rank - 1);
  for (const auto& [currency, amount] : prize.currencies) {
    record.add_dwcurrencytype(static_cast<int>(currency));
    record.add_decurrencynum(amount);
  }
  for (const auto& [prop, count] : prize.props) {
    record.add_dwproptype(prop);
    record.add_dwpropnum(count);
  }
  return record;
}

// Leaves one page of the records, with the latest first if they are games rather than rounds.
template <class List>
void cutToPage(List& records, int first, bool latestFirst) {
  if (latestFirst) {
    std::stable_sort(records.pointer_begin(), records.pointer_end(),
                     [](const auto* a, const auto* b) { return a->systemtimestart() > b->systemtimestart(); });
  }
  // The index counts records, not pages. With 23 records and first at 10, the first ten go, 13
  // remain, and the cut below drops the last three.
  records.DeleteSubrange(0, countWithin(records, first));
  const int kept = countWithin(records, kPageSize);
  records.DeleteSubrange(kept, records.size() - kept);
}

}  // namespace

Records::Records(Standin& owner) : Area(owner) {
  standin.area<Tables>().onHandEnded([this](Table& table) { keepHand(table); });
  login.on<pb::CMDGRGetUserRecordListReq_7_13>(
      [this](Peer& peer, const auto& request) { peer.send(page(peer.account(), request)); });
  login.on<pb::CMDGRReplayRecordReq_7_15>(
      [this](Peer& peer, const auto& request) { sendReplay(peer, request.dwrecordid()); });
  login.on<pb::UserNameAndURL_3_600>([this](Peer& peer, const auto& request) {
    const Account* user = accounts.find(request.dwuserid());
    pb::UserNameAndURLResp_3_601 reply;
    // An unknown user still gets an answer, with the requested id and no name or picture.
    reply.set_bsuccess(user != nullptr);
    reply.set_dwuserid(request.dwuserid());
    if (user) {
      reply.set_sznickname(user->nickName);
      reply.set_szheadurl(user->head);
    }
    peer.send(reply);
  });
}

void Records::keepHand(Table& table) {
  // Neither a match's hands nor one that a dissolution cuts short make a record of their own.
  if (table.room().isMatch() || table.isDismissed()) return;
  Hand hand{++lastId_, table.handBeganAt(), standin.now(), {}, table.recording()};
  std::vector<Account*> players;
  for (int chair = 0; chair < table.chairCount(); ++chair) {
    players.push_back(table.seat(chair).account);
    hand.scores.push_back(table.seat(chair).handScore);
  }
  // The first hand opens the game and later hands at the table join it through gameAtTable_. The
  // stored pointer stays valid because games_ is a deque that only grows at its end, so don't turn
  // it into a vector or erase from it.
  if (table.handsBegun() == 1) {
    const std::string number = standin.area<PrivateRooms>().numberOf(*players[table.people().front()]);
    gameAtTable_[table.id()] = &games_.emplace_back(Game{++lastId_, &table.room(), table.rules(), number, players});
  }
  // Throws std::out_of_range if no first hand has made an entry for this table.
  gameAtTable_.at(table.id())->hands.push_back(std::move(hand));
}

void Records::addMatch(const Account& account, const Room& room, const std::vector<MatchRound>& rounds) {
  matches_.push_back({++lastId_, &room, account.id, rounds});
}

// With parent 0 this lists whole games and matches of the requested type and family; otherwise it
// lists the rounds of the one game or match with that id. It starts over if playListed changed
// scores, and the second pass finds nothing left to play on that page.
Records::Page Records::page(Account& account, const pb::CMDGRGetUserRecordListReq_7_13& request) {
  // The insertion succeeds once per account, so the past is invented a single time.
  if (withPast_.insert(account.id).second) inventPast(account);
  const std::uint32_t parent = request.wparentid();
  const auto listed = [&](const Room& room) {
    return parent == 0 && serverTypeOf(room) == request.wservertype() &&
           isLandlord(room) == (request.dwkingid() == kLandlordFamily);
  };

  Page reply;
  for (const Game& played : games_) {
    // Players are compared by address, so accounts have to stay where they are in memory.
    if (std::ranges::count(played.players, &account) == 0) continue;
    if (listed(*played.room)) *reply.add_gamescorerecord() = gameRecord(played, played.id, 0, played.hands.size() - 1);
    for (size_t hand = 0; played.id == parent && hand < played.hands.size(); ++hand) {
      *reply.add_gamescorerecord() = gameRecord(played, played.hands[hand].id, hand, hand);
    }
  }
  for (const Match& match : matches_) {
    if (match.player != account.id) continue;
    if (listed(*match.room)) *reply.add_matchscorerecord() = matchRecord(match, match.rounds);
    if (match.id != parent) continue;
    for (const MatchRound& round : match.rounds) *reply.add_matchscorerecord() = matchRecord(match, {&round, 1});
  }
  cutToPage(*reply.mutable_gamescorerecord(), request.wlimitindex(), parent == 0);
  cutToPage(*reply.mutable_matchscorerecord(), request.wlimitindex(), parent == 0);
  reply.set_wparentrecordid(parent);
  reply.set_wrecordcount(reply.gamescorerecord_size() + reply.matchscorerecord_size());
  // What a list has shown once it shows always, so an invented hand has its scores from its replay before that.
  return playListed(reply) ? page(account, request) : reply;
}

// A listed round leads to its parent, and all hands of that game are played, not just the ten on
// the page, since a round's running total also sums the hands before it.
bool Records::playListed(const Page& listed) {
  bool playedAny = false;
  for (const pb::tagGameScoreRecord& record : listed.gamescorerecord()) {
    const std::uint32_t id = record.wparentid() == 0 ? record.dwdrawid() : record.wparentid();
    const auto game = std::ranges::find(games_, id, &Game::id);
    if (game == games_.end()) continue;
    for (Hand& hand : game->hands) {
      if (hand.played) continue;
      play(*game, hand);
      playedAny = true;
    }
  }
  return playedAny;
}

void Records::play(const Game& game, Hand& hand) {
  // Set whatever rehearse returns, so a hand that can't be played is tried once, keeps its
  // provisional scores, and doesn't make page repeat forever.
  hand.played = true;
  hand.recording = rehearse(game, hand);
}

void Records::inventPast(Account& account) {
  // All the inventions for a player share this generator, so adding, removing or reordering draws
  // changes everything invented after them.
  Random random = standin.randomFor("past of " + std::to_string(account.id));
  RoomList& rooms = standin.area<RoomList>();
  const std::vector<int> families[] = {{kinds::kBloodBattle, kinds::kJiangxi, kinds::kBloodFlow},
                                       {kinds::kLandlord, kinds::kHappyLandlord}};
  for (const std::vector<int>& family : families) {
    for (int age = 0; age < inventedGames; ++age) {
      const int kind = family[age % family.size()];
      // Each step back is 7 h 13 min. For age 0 the private room began that long ago, the free
      // hand 100 minutes earlier and the match 200 minutes earlier.
      const std::int64_t began = standin.now() - (age + 1) * kSecondsBetweenPastGames;
      inventGame(account, rooms.get(kind, RoomType::Private), began, random);
      inventGame(account, rooms.get(kind, RoomType::Free), began - 20 * kHandSeconds, random);
      const RoomType type = age % 2 == 0 ? RoomType::EliminationMatch : RoomType::TimedMatch;
      inventMatch(account, rooms.get(kind, type), began - 40 * kHandSeconds, random);
    }
  }
}

void Records::inventGame(Account& account, const Room& room, std::int64_t began, Random& random) {
  std::vector<Account*> players = accounts.bots();
  random.shuffle(players);
  // Needs at least as many bots as chairs, as resize would fill the rest with null pointers. The
  // player then replaces the occupant of a random chair.
  players.resize(isLandlord(room) ? 3 : 4);
  random.pick(players) = &account;

  const bool isPrivate = room.type == RoomType::Private;
  Game past{++lastId_, &room, room.rules, isPrivate ? std::to_string(random.between(200000, 899999)) : "", players};
  // Two games are added per age, private then free, so halving the count moves one entry on with
  // each private room: 0 games give 16 hands, 2 give 4, and 4 give 8.
  if (isPrivate) past.rules.hands = kPastRoomHands[games_.size() / 2 % std::size(kPastRoomHands)];
  for (int number = 0; number < past.rules.hands; ++number, began += kHandSeconds) {
    std::vector<std::int64_t> scores(players.size());
    for (size_t chair = 1; chair < scores.size(); ++chair) scores[chair] = room.cellScore * random.between(-12, 12);
    // Chair 0 balances the others so that a hand sums to zero: 300, -500 and 400 leave it -200.
    // These scores stand until a rehearsal replaces them.
    scores[0] = -std::accumulate(scores.begin(), scores.end(), std::int64_t{0});
    past.hands.push_back({++lastId_, began, began + kHandSeconds, std::move(scores), {}, false});
  }
  games_.push_back(std::move(past));
}

void Records::inventMatch(const Account& account, const Room& room, std::int64_t began, Random& random) {
  std::vector<MatchRound> rounds;
  for (const int fieldSize : room.field) {
    // A player ranked below the size of the next field is out. In a field of 24 the rank is drawn
    // from 1 to 16, so 13 ends the match before a round of 12, with a score of 10 * (12 - 13) =
    // -10 at a cell score of 10.
    if (!rounds.empty() && rounds.back().rank > fieldSize) break;
    for (int hand = 0; hand < room.rules.hands; ++hand, began += kHandSeconds) {
      const int rank = random.between(1, std::max(1, fieldSize * 2 / 3));
      rounds.push_back({began, began + kHandSeconds, room.cellScore * (fieldSize / 2 - rank), rank, fieldSize});
    }
  }
  addMatch(account, room, rounds);
}

// A hand that is not yet played is played now. The header goes first, with the number of messages
// that follow it. An unknown id and a hand without a recording both end in the notice at the
// bottom.
void Records::sendReplay(Peer& peer, std::uint32_t handId) {
  for (Game& played : games_) {
    const auto hand = std::ranges::find(played.hands, handId, &Hand::id);
    if (hand == played.hands.end()) continue;
    if (!hand->played) play(played, *hand);
    if (hand->recording.empty()) break;

    pb::CMDGRReplayRecordResp_7_15 header;
    header.set_dwdrawid(handId);
    header.set_dwstarttime(static_cast<std::uint32_t>(hand->began));
    header.set_dwendtime(static_cast<std::uint32_t>(hand->ended));
    header.set_wservertype(serverTypeOf(*played.room));
    *header.add_sgameconfig() = configOf(played.rules, static_cast<int>(hand - played.hands.begin()) + 1);
    for (const Account* player : played.players) {
      pb::tagReplayChair& chair = *header.add_schairlist();
      chair.set_wchairid(header.schairlist_size() - 1);
      chair.set_dwuserid(player->id);
    }
    header.set_wrecordcount(static_cast<int>(hand->recording.size()));
    peer.send(header);
    for (const Outgoing& message : hand->recording) peer.send(message);
    return;
  }
  standin.area<Logon>().notify(peer.account(), "该局的回放已过期");
}

// Plays an invented hand with every seat automatic, and gives it the scores that come out.
std::vector<Outgoing> Records::rehearse(const Game& played, Hand& hand) {
  const DealerFactory* dealer = standin.area<Tables>().dealerFor(played.room->kind);
  if (!dealer || played.room->playsForGold()) return {};
  // Clock and timers are declared before the table so that they outlive it.
  SteppedClock clock;
  Timers timers(clock);
  // Drawn from the hand's id, so the deal doesn't depend on when or in what order hands are
  // rehearsed.
  const Random random = standin.randomFor("hand " + std::to_string(hand.id));
  Table table(standin, {*played.room, played.rules, 0, timers, random, nullptr}, *dealer);
  if (table.chairCount() != std::ssize(played.players)) return {};
  for (int chair = 0; chair < table.chairCount(); ++chair) table.sit(chair, *played.players[chair]);

  table.startHand();
  for (int step = 0; table.inHand() && step < kMostRehearsalSteps; ++step) {
    clock.time += kRehearsalStep;
    timers.poll();
  }
  // A hand still running at the step limit yields no recording, and its scores are left alone
  // because they are copied only after this check.
  if (table.inHand()) return {};
  for (int chair = 0; chair < table.chairCount(); ++chair) hand.scores[chair] = table.seat(chair).handScore;
  return table.recording();
}

STANDIN_AREA(Records);

}  // namespace parlour::standin
