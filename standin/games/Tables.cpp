/*
 * Receives the requests of players on all game servers and brings each to the right table or
 * venue. `logOn` checks the account and either takes the player back to a seat or leaves him to
 * the venue's welcome. Later requests find the table through `tableOf`, which searches the list of
 * live tables each time, so no link from player to table has to be kept in step. When a hand ends,
 * the table calls the hooks in `handHooks_`, the first of which counts the results and then runs
 * the hooks for counted hands. Closed tables stay in the list until the next sweep.
 */
#include "standin/games/Tables.h"

#include "proto/GameServerProtobuf.pb.h"
#include "proto/gameUserCmd.pb.h"
#include "proto/immediateMatch.pb.h"
#include "standin/games/Deeds.h"

namespace parlour::standin {
namespace {

constexpr Command kReady{100, 2};
constexpr Command kHeartbeat{500, 500};
constexpr double kSweepInterval = 10;
constexpr int kTableIds = 60000;  // they start over before they reach the id that means none

// Every deed of a hand is counted here, for the player's record and for the tasks and activities alike.
// Returns whether the hand counted.
bool countResults(const Standin& standin, Table& table) {
  if (table.isDismissed()) return false;  // the hand that a dissolution cuts short counts for nothing
  const RoomType type = table.room().type;
  const int hour = standin.clock.localTime(standin.now()).tm_hour;
  for (const int chair : table.people()) {
    const Seat& seat = table.seat(chair);
    Account& account = *seat.account;
    // Judged by `handScore`, which leaves out the service fee: a hand at a free table that moves
    // no other gold is a draw.
    ++(seat.handScore > 0 ? account.wins : seat.handScore < 0 ? account.losses : account.draws);
    ++account.experience;
    account.state<Deeds>().add(standin.today(), [&](Deeds::Tally& tally) {
      Deeds::Play& play = tally.games[Deeds::gameOf(table.room().kind)];
      ++play.handsByHour.at(hour);
      if (seat.handScore > 0) ++play.wins;
      if (type == RoomType::Free) ++play.freeHands;
      if (type == RoomType::Private) ++tally.privateHands;
    });
  }
  return true;
}

}  // namespace

Tables::Tables(Standin& owner) : Area(owner) {
  game.onLogonRequest<pb::CmdGrLogonMobile_1_2>(
      [this](Peer& peer, const auto& request) { logOn(peer, request.dwuserid(), request.szpassword()); });
  routeToVenues();
  routeToTables();
  // Registered in the constructor and so first in line: hooks that other areas add with
  // `onHandEnded` find the records already updated.
  onHandEnded([this](Table& table) {
    if (!countResults(standin, table)) return;
    for (const auto& hook : countHooks_) hook(table);
  });
  // A table often closes from within its own dealer, so it is destroyed later.
  every(kSweepInterval, [this] { tables_.remove_if([](const Table& table) { return !table.alive(); }); });
}

void Tables::routeToVenues() {
  const auto sitDown = [this](Peer& peer, const Venue::SitDown& request) {
    venueOf(roomOf(peer)).sitDown(peer.account(), roomOf(peer), request);
  };
  // The three ways to sit down end in the same venue call. 3/3 names a table, 3/17 does so with
  // open cards, and 3/10 names none, which leaves the table at `kNowhere`.
  game.on<pb::CMDGRUserSitDown_3_3>([sitDown](Peer& peer, const auto& request) {
    sitDown(peer, {request.wtableid(), request.szpassword()});
  });
  game.on<pb::SUBGRUSERSITDOWNMINGPAI_3_17>([sitDown](Peer& peer, const auto& request) {
    sitDown(peer, {request.wtableid(), request.szpassword(), true});
  });
  game.on<pb::SubGrUserChairReq_3_10>([sitDown](Peer& peer, const auto&) { sitDown(peer, {}); });
  game.on<pb::CMDGRUserStandUp_3_4>(
      [this](Peer& peer, const auto&) { venueOf(roomOf(peer)).standUp(peer.account(), roomOf(peer)); });
  game.on<pb::CMDGRLEAVEMATCH_10_5>(
      [this](Peer& peer, const auto&) { venueOf(roomOf(peer)).withdraw(peer.account(), roomOf(peer)); });
  game.on(kReady, [this](Peer& peer) {
    atTable(peer, [this](Table& table, int chair) { venueOf(table.room()).ready(table, chair); });
  });
  // Marking the seat offline informs the dealer, who may close the table in response; the venue
  // hears of the absence only if the table survives that. The reference stays valid either way,
  // since closed tables are destroyed later by the sweep.
  game.onLogoff([this](Peer& peer) {
    atTable(peer, [this](Table& table, int chair) {
      table.setOffline(chair, true);
      if (table.alive()) venueOf(table.room()).wentOffline(table, chair);
    });
  });
}

void Tables::routeToTables() {
  // The heartbeat is answered even when the player has no seat; only the dealer's notice of it
  // needs a table.
  game.on(kHeartbeat, [this](Peer& peer) {
    peer.send(kHeartbeat);
    atTable(peer, [](Table& table, int chair) { table.dealer().onHeard(chair); });
  });
  game.on<pb::CMDGFGameOption_100_1>(
      [this](Peer& peer, const auto&) { atTable(peer, [](Table& table, int chair) { table.sendSnapshot(chair); }); });
  game.on<pb::CMDGRCUserChat_3_201>([this](Peer& peer, const auto& said) {
    pb::CMDGRSUserChat_3_201 relayed;
    relayed.set_wchatlength(said.wchatlength());
    relayed.set_dwchatcolor(said.dwchatcolor());
    relayed.set_dwsenduserid(peer.account().id);
    atTable(peer, [&](Table& table, int) { table.sendToAll(relayed); });
  });
  // Whatever has no handler of its own belongs to the game being played. From a player without a
  // seat it is dropped.
  game.onOther([this](Peer& peer, const Incoming& message) {
    atTable(peer, [&](Table& table, int chair) { table.receive(chair, message); });
  });
}

void Tables::logOn(Peer& peer, UserId userId, const std::string& password) {
  const Room& room = roomOf(peer);
  Account* account = accounts.find(userId);
  const bool known = account && !password.empty() && password == account->gamePassword;
  // `obstacle` is asked only when the account was found and the password matches, so the pointer
  // is not null there. An empty result means that the player may enter.
  if (const auto reason = known ? obstacle(*account, room) : "登录信息已失效，请重新登录") {
    pb::CmdGrLogonFailure_1_101 failure;
    failure.set_szdescribestring(*reason);
    return peer.send(failure);
  }

  // One account keeps one table. A seat in another private room has already led to a refusal, so
  // what is closed here is a table of another type.
  if (Table* elsewhere = tableOf(*account); elsewhere && elsewhere->room().id != room.id) elsewhere->close();
  game.admit(peer, *account);
  Table* table = tableOf(*account);
  const int chair = table ? *table->chairOf(*account) : kNowhere;
  // The seat has to be online before the table is used below, because `Table::send` skips an
  // offline chair and the introduction would be lost.
  if (table) table->setOffline(chair, false);

  peer.send(pb::CmdGrConfigServer_2_101());
  peer.send(pb::CmdGrConfigFinish_2_103());
  peer.send(table ? table->userInfo(chair) : userInfoOf(*account));
  if (table && table->beforeSnapshot) table->beforeSnapshot(chair);
  game.greet(peer);
  peer.send(pb::CmdGrLogonFinish_1_102());
  venueOf(room).welcome(*account, room);
  // With `introducesLate` the users follow each snapshot instead, from `Table::sendSnapshot`.
  if (table && !table->introducesLate) table->introduce(chair);
}

std::optional<std::string> Tables::obstacle(const Account& account, const Room& room) {
  if (!dealerFor(room.kind)) return "该游戏暂未开放";
  if (const Table* table = tableOf(account)) {
    // A return to the player's own table skips the gold limit: someone who entered below a limit
    // of 1000 and has won his way to 1200 can still come back to finish.
    if (table->room().id == room.id) return {};
    if (table->room().type == RoomType::Private) return "您还在好友房中，请先回到房间结束牌局";
  }
  if (room.maxGold > 0 && account.gold > room.maxGold) return "您的金豆太多啦，请前往更高级的场次";
  return {};
}

void Tables::deal(std::initializer_list<int> gameKinds, const DealerFactory& factory) {
  for (const int kind : gameKinds) dealers_[kind] = factory;
}

const DealerFactory* Tables::dealerFor(int kind) const {
  const auto found = dealers_.find(kind);
  return found == dealers_.end() ? nullptr : &found->second;
}

Table& Tables::open(const Room& room, const Rules& rules) {
  // Ids run from 1 to 60000, and the 60001st table is 1 again. The random source is named after
  // the full count, so tables that share an id still have different names for theirs.
  const int id = tablesOpened_++ % kTableIds + 1;
  const Random random = standin.randomFor("table " + std::to_string(tablesOpened_));
  // `tables_` is a list so that a table never moves: its dealer and the hook below hold references
  // to it. The table also keeps a reference to `room`, which must outlive it. `dealers_.at` throws
  // for a kind without a dealer.
  Table& table = tables_.emplace_back(standin, Table::Setup{room, rules, id, standin.timers, random, &game},
                                      dealers_.at(room.kind));
  table.afterHand.push_back([this, &table] {
    for (const auto& hook : handHooks_) hook(table);
  });
  return table;
}

Table& Tables::openWithBots(const Room& room, Account& player, std::int64_t startingScore) {
  Table& table = open(room, room.rules);
  // Chair 2 stays 2 at a table of four or three and becomes 0 at a table of two.
  const int own = playerChair % table.chairCount();
  for (int chair = 0; chair < table.chairCount(); ++chair) {
    if (chair != own) table.seatBot(chair, startingScore);
  }
  // The player sits down last, so his introduction and first snapshot show a full table.
  table.sit(own, player, true, startingScore);
  // `sit` marks a seat online whenever the table has a server, so a player without a connection is
  // set offline afterwards and the dealer plays for him.
  if (!game.peerOf(player)) table.setOffline(own, true);
  return table;
}

Table* Tables::tableOf(const Account& account) {
  for (Table& table : tables_) {
    // The check for life matters because a closed table keeps its seats filled until it is swept;
    // without it a player would be led back to a finished table.
    if (table.alive() && table.chairOf(account)) return &table;
  }
  return nullptr;
}

void Tables::breakUp(const Account& player) {
  if (Table* table = tableOf(player)) table->close();
}

void Tables::refuse(const Account& account, const std::string& reason) {
  pb::CMDGRRequestFailure_3_103 failure;
  failure.set_szdescribestring(reason);
  game.send(account, failure);
}

const Room& Tables::roomOf(const Peer& peer) { return *standin.area<RoomList>().find(peer.serverId()); }

// Does nothing for a player without a seat, so handlers need no check of their own.
void Tables::atTable(const Peer& peer, const std::function<void(Table&, int chair)>& act) {
  if (Table* table = tableOf(peer.account())) act(*table, *table->chairOf(peer.account()));
}

STANDIN_AREA(Tables);

}  // namespace parlour::standin
