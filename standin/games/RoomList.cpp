/*
 * Builds the fixed list of rooms at startup from the tables below and describes it to clients. The
 * constructor passes every room through add, which gives it an id and a port; other areas then
 * look rooms up with find or get. Clients receive a server list and a match list, and the second
 * depends on the account because it holds the free entries of the day. Ids follow the order of
 * adding, so a room inserted in the middle shifts all later ones.
 */
#include "standin/games/RoomList.h"

#include <algorithm>

#include "engine/Checked.h"
#include "proto/Login.pb.h"

namespace parlour::standin {
namespace {

using enum Currency;

// Blood battle, for example, takes 101 for its first room, 102 to 107 for six free levels and 108
// to 113 for its matches, so the next game starts at 114.
constexpr int kFirstServerId = 101;

struct Game {
  int kind;
  const char* name;
  Rules rules;
  int chairs;
  // At most the number of rows in kLevels, because addFreeTables indexes that table with it.
  int freeLevels;
};

constexpr Game kGames[] = {
    {kinds::kBloodBattle, "血战到底", {.subGame = 0, .playRule = 554, .cap = 16}, 4, 6},
    {kinds::kBloodFlow, "血流成河", {.subGame = 1, .playRule = 554, .cap = 16}, 4, 4},
    {kinds::kJiangxi, "江西麻将", {.subGame = 0, .playRule = 49669, .cap = 0}, 4, 4},
    {kinds::kLandlord, "经典斗地主", {.subGame = 0, .playRule = 12, .cap = 64}, 3, 6},
    {kinds::kHappyLandlord, "欢乐斗地主", {.subGame = 1, .playRule = 14, .cap = 64}, 3, 4},
};

struct Level {
  const char* name;
  std::int64_t cellScore, minGold, maxGold;
};

constexpr Level kLevels[] = {
    {"初级场", 100, 1'000, 200'000}, {"中级场", 300, 10'000, 500'000}, {"高级场", 800, 40'000, 1'500'000},
    {"大师场", 2'000, 150'000, 0},   {"王者场", 5'000, 500'000, 0},    {"至尊场", 20'000, 2'000'000, 0},
};

// Free tables share 4 with matches here, and matchListOf puts both in the match list. The function
// of the same name in Records.cpp gives free tables 1, so the two can't be swapped.
int serverTypeOf(const Room& room) { return room.type == RoomType::Gold ? 1 : room.type == RoomType::Private ? 16 : 4; }

// An invented count that stays the same for a room and shrinks with its level: room 102 at level 1
// shows 2400 / 2 + 3774 % 180 = 1374.
std::uint32_t onlineCountOf(const Room& room) { return 2400 / (room.level + 1) + room.id * 37 % 180; }

// For matches only, since an empty field has no front. A field of {24, 12, 4} gives "满24人开赛，3轮淘汰";
// a timed match names its hands instead of its rounds.
std::string descriptionOf(const Room& match) {
  const std::string course = match.type == RoomType::TimedMatch ? std::to_string(match.rules.hands) + "局定胜负"
                                                                : std::to_string(match.field.size()) + "轮淘汰";
  return "满" + std::to_string(match.field.front()) + "人开赛，" + course;
}

void describeServer(const Room& room, pb::tagGameServer& server) {
  server.set_wkindid(room.kind);
  server.set_wnodeid(room.node);
  server.set_wsortid(room.id);
  server.set_wserverid(room.id);
  server.set_wservertype(serverTypeOf(room));
  server.set_wserverlevel(room.level);
  server.set_szserveraddr(kLoopback);
  server.set_wserverport(room.port);
  server.set_szservername(room.isMatch() ? descriptionOf(room) : room.name);
  server.set_lcellscore(room.cellScore);
  server.set_lenterscore(room.minGold);
  server.set_lmaxenterscore(room.maxGold);
  server.set_dwonlinecount(onlineCountOf(room));
}

void describeMatch(const Room& room, const std::vector<int>& freeEntries, pb::tagGameMatch& match) {
  match.set_wserverid(room.id);
  match.set_dwmatchid(room.id);
  match.set_wsortid(room.id);
  match.set_cbmatchtype(room.type == RoomType::EliminationMatch);
  match.set_szmatchname(room.name);
  match.set_cbfeetype(room.feeCurrency == MatchTicket);
  match.set_lsignupfee(room.fee);
  match.set_wcountinnings(room.rules.hands);
  match.set_lonlineusercount(onlineCountOf(room));
  match.set_lmatchplayrule(room.rules.playRule);
  match.set_lmatchlimitrule(room.rules.cap);
  match.set_linitalbase(room.cellScore);
  match.set_wmatchlimitid(room.limitId);
  // limitId counts from 1, so 1 reads the first entry, and 0 means that the match has no such
  // limit.
  match.set_wmatchlimittime(room.limitId > 0 ? valueAt(freeEntries, room.limitId - 1) : 0);
  for (const Reward& prize : room.prizes) {
    pb::tagMatchRewardInfo& info = *match.add_matchrewardinfo();
    // Read after the entry is added, so the first prize gets rank 1. Prizes must therefore be
    // listed from the best rank down.
    info.set_wrankid(match.matchrewardinfo_size());
    writePrize(prize, info);
  }
  match.set_wrewardcount(match.matchrewardinfo_size());
}

pb::SendRoomList_101_102 matchListOf(const std::deque<Room>& rooms, const std::vector<int>& freeEntries) {
  pb::SendRoomList_101_102 matches;
  for (const Room& room : rooms) {
    if (room.isMatch() || room.type == RoomType::Free) describeMatch(room, freeEntries, *matches.add_roomlist());
  }
  return matches;
}

}  // namespace

RoomList::RoomList(Standin& owner) : Area(owner) {
  for (const Game& listed : kGames) {
    // No type is given, so this room takes the default of Room.
    add({.kind = listed.kind, .name = listed.name, .rules = listed.rules});
    addFreeTables(listed.kind, listed.rules, listed.freeLevels);
    addMatches(listed.kind, listed.rules, listed.chairs);
  }
  add({.kind = kinds::kFishing, .type = RoomType::Gold, .name = "珊瑚浅滩", .level = 1, .cellScore = 10});
}

void RoomList::addFreeTables(int kind, Rules rules, int levels) {
  // Levels start at 1 because get takes level 0 to mean any level.
  for (int number = 1; number <= levels; ++number) {
    const Level& level = kLevels[number - 1];
    add({kind, RoomType::Free, level.name, rules, number, level.cellScore, level.minGold, level.maxGold});
  }
}

// The length of the field decides the kind of match: one entry makes a timed match of two hands,
// several make an elimination with one hand a round. Fields that end in chairs finish at a single
// table, with 3 or 4 players depending on the game.
void RoomList::addMatches(int kind, Rules rules, int chairs) {
  const auto addMatch = [&](int node, const char* name, Currency currency, int fee, std::vector<int> field,
                            std::vector<Reward> prizes) -> Room& {
    // Has to be read before the field is moved into the room below.
    const bool timed = field.size() == 1;
    rules.hands = timed ? 2 : 1;
    return add({.kind = kind,
                .type = timed ? RoomType::TimedMatch : RoomType::EliminationMatch,
                .name = name,
                .rules = rules,
                .cellScore = 10,
                .node = node,
                .feeCurrency = currency,
                .fee = fee,
                .field = std::move(field),
                .prizes = std::move(prizes)});
  };
  addMatch(3, "2万金豆快速赛", Gold, 2'000, {12},
           {{{{Gold, 20'000}, {ZoBean, 20}}, {{11, 1}}}, {{{Gold, 8'000}}, {{10, 1}}}, {{{Gold, 3'000}}}});
  addMatch(3, "5万金豆淘汰赛", Gold, 5'000, {24, 12, chairs},
           {{{{Gold, 50'000}}, {{12, 1}}}, {{{Gold, 20'000}}, {{11, 1}}}, {{{Gold, 10'000}}}, {{{Gold, 5'000}}}});
  addMatch(3, "每日免费赛", MatchTicket, 0, {12}, {{{{ZoBean, 30}}}, {{{ZoBean, 10}}}, {{{Gold, 1'000}}}}).limitId = 1;
  addMatch(1, "100福卡争夺赛", MatchTicket, 10, {12}, {{{{ZoBean, 100}}}, {{{ZoBean, 50}}}, {{{ZoBean, 20}}}});
  addMatch(1, "500福卡大师赛", MatchTicket, 40, {48, 24, 12, chairs},
           {{{{ZoBean, 500}}, {{13, 1}}}, {{{ZoBean, 200}}}, {{{ZoBean, 100}}}, {{{MatchTicket, 40}}}});
  addMatch(2, "10元话费淘汰赛", MatchTicket, 20, {12, chairs},
           {{{{CallTicket, 10}, {Gold, 5'000}}}, {{{CallTicket, 5}}}, {{{CallTicket, 2}}}});
}

Room& RoomList::add(Room room) {
  // The id comes from the size before insertion, so it would repeat if rooms were ever removed.
  // The returned reference, and pointers that others keep to a room, survive later additions
  // because rooms is a deque.
  room.id = kFirstServerId + static_cast<int>(rooms.size());
  room.port = game.listen(room.id);
  return rooms.emplace_back(std::move(room));
}

Room* RoomList::find(int serverId) {
  const auto found = std::ranges::find(rooms, serverId, &Room::id);
  return found == rooms.end() ? nullptr : &*found;
}

// Returns the first match in order of adding, so a free table without a level is the one at level
// 1. Unlike find, it throws when there is none, which suits callers that name a room known to
// exist.
Room& RoomList::get(int kind, RoomType type, int level) {
  const auto found = std::ranges::find_if(rooms, [&](const Room& room) {
    return room.kind == kind && room.type == type && (level == 0 || room.level == level);
  });
  if (found == rooms.end()) throw std::out_of_range("no such room of kind " + std::to_string(kind));
  return *found;
}

void RoomList::sendTo(Peer& peer) const {
  pb::SendRoomList_101_101 servers;
  for (const Room& room : rooms) describeServer(room, *servers.add_roomlist());
  peer.send(servers);
  peer.send(matchListOf(rooms, peer.account().freeEntries.on(standin.today())));
}

// Sends the match list alone, with free entries read anew, for an account whose entries may have
// changed since sendTo.
void RoomList::sendMatchesTo(Account& account) const {
  login.send(account, matchListOf(rooms, account.freeEntries.on(standin.today())));
}

STANDIN_AREA(RoomList);

}  // namespace parlour::standin
