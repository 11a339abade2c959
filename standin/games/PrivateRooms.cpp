/*
 * Runs rooms that players open with room cards and others join by number. Each table has a `Lease`
 * with its number, owner, password and price, and both ways of opening, by a player or in a bot's
 * name, go through `lease`, which also ties the table's callbacks to this class. Players and bots
 * become ready, `dealIfReady` deals after a short delay, and `afterHand` starts the next wait or
 * closes the table after the last hand. A vote to dissolve holds up dealing while it is open.
 * Timers belong to the table or to the vote and end with it.
 */
#include "standin/games/PrivateRooms.h"

#include <algorithm>
#include <sstream>

#include "engine/Checked.h"
#include "proto/Correspond.pb.h"
#include "proto/PersonalTable.pb.h"
#include "standin/areas/Wallet.h"

namespace parlour::standin {
namespace {

constexpr double kSecondsBetweenBots = 1;
constexpr double kSecondsBeforeDeal = 1;
constexpr double kSecondsUntilBotsAreReady = 4;
constexpr double kSecondsToComeBack = 60;
constexpr int kSecondsToVote = 60;
constexpr int kStandingRoomHands = 4;
constexpr int kMostHands = 16;

// The price goes by steps: 4 hands cost 2 cards, 5 to 8 cost 3, and 9 or more cost 6.
int roomCardsFor(int hands) { return hands <= 4 ? 2 : hands <= 8 ? 3 : 6; }

// The rule text is "1,sub-game,rule bits,cap", with the hands after it or not.
Rules rulesOf(const pb::CreateTable_210_1& request, int kind) {
  std::vector<int> numbers;
  std::istringstream text(request.cbgamerule());
  for (std::string field; std::getline(text, field, ',');) numbers.push_back(Json(field).int32());
  // For the text "1,2,5,3" the sub-game is 2, the rule bits 5 and the cap 3, except that blood
  // flow has sub-game 1 whatever the text says. The hands come from the request's own field, held
  // between 1 and 16, so 0 becomes 1 and 40 becomes 16.
  return {.subGame = kind == kinds::kBloodFlow ? 1 : valueAt(numbers, 1),
          .playRule = valueAt(numbers, 2),
          .cap = valueAt(numbers, 3),
          .hands = static_cast<int>(std::clamp<std::uint32_t>(request.dwdrawcountlimit(), 1, kMostHands))};
}

}  // namespace

PrivateRooms::PrivateRooms(Standin& owner) : Area(owner) {
  tables_.host(RoomType::Private, *this);
  serveLookups();
  serveRequests();
}

void PrivateRooms::serveLookups() {
  login.on<pb::CMDCSCreateTable_200_161>([this](Peer& peer, const auto& request) {
    pb::CMDCSCreateTable_200_160 reply;
    // The port stays 0 if no private room has the kind asked for.
    reply.set_port(0);
    for (const Room& room : rooms_.rooms) {
      if (room.type != RoomType::Private || room.kind != request.kindid()) continue;
      reply.set_host(kLoopback);
      reply.set_port(room.port);
      reply.set_serverid(room.id);
    }
    peer.send(reply);
  });
  login.on<pb::CMDMBSearchServerTable_200_206>([this](Peer& peer, const auto& request) {
    const Lease* found = findByNumber(request.szserverid());
    // Open rooms are searched first, so a standing number leads to the table already open under
    // it, and a new one is made only when there is none.
    if (!found) found = findStanding(request.szserverid());
    pb::CMDMBSearchResult_200_207 reply;
    reply.set_dwserverid(found ? found->table->room().id : 0);
    reply.set_dwtableid(found ? found->table->id() : kNowhere);
    peer.send(reply);
  });
}

void PrivateRooms::serveRequests() {
  game.on<pb::CreateTable_210_1>([this](Peer& peer, const auto& request) {
    create(peer, rulesOf(request, rooms_.find(peer.serverId())->kind), request.szpassword());
  });
  game.on<pb::CMDGRHostDissumeGame_210_11>([this](Peer& peer, const auto&) {
    const Lease* own = leaseOf(peer.account());
    if (!own || own->owner != &peer.account()) return tables_.refuse(peer.account(), "只有房主才能解散房间");
    // Before the first hand the owner may end the room alone and gets his cards back. After it he
    // needs a vote.
    if (own->table->handsBegun() > 0) return tables_.refuse(peer.account(), "牌局已经开始，请申请解散");
    cancel(*own->table);
  });
  game.on<pb::CMDGRCancelRequest_210_5>([this](Peer& peer, const auto&) {
    const Lease* own = leaseOf(peer.account());
    if (!own) return tables_.refuse(peer.account(), "房间不存在或已解散");
    startVote(*own->table, *own->table->chairOf(peer.account()));
  });
  game.on<pb::CMDGRRequestReply_210_6>([this](Peer& peer, const auto& reply) {
    const Lease* own = leaseOf(peer.account());
    if (own) castVote(*own->table, *own->table->chairOf(peer.account()), reply.cbagree() != 0);
  });
}

void PrivateRooms::create(Peer& peer, const Rules& rules, const std::string& password) {
  const auto refuse = [&peer](const std::string& reason) {
    pb::CMDGRCreateFailure_210_3 failure;
    failure.set_szdescribestring(reason);
    peer.send(failure);
  };
  Account& account = peer.account();
  const Room& room = *rooms_.find(peer.serverId());
  const int cards = roomCardsFor(rules.hands);
  if (room.type != RoomType::Private) return refuse("这里不能创建房间");
  if (const Lease* own = leaseOf(account)) return refuse("您已经在房间" + own->number + "中");
  // Paying comes last among the checks, so a refusal for another reason costs no cards.
  if (!account.spend(Currency::RoomCard, cards)) return refuse("房卡不足，无法创建房间");

  Lease& created = lease(room, rules, account, freshNumber());
  created.password = password;
  created.cardsPaid = cards;
  peer.send(pb::CMDGRCreateSuccess_210_2());
  // The owner is seated only after he has heard of the success, since seating sends him the room's
  // snapshot.
  created.table->sit(0, account);
  standin.area<Wallet>().pushBalances(account);
  if (secondsUntilBots) inviteBots(*created.table, *secondsUntilBots);
}

PrivateRooms::Lease& PrivateRooms::lease(const Room& room, const Rules& rules, Account& owner, std::string number) {
  // Leases of closed tables are cleared out only here. Until then they stay in the map with an
  // empty handle, which is why the searches test `table`.
  std::erase_if(leases_, [](const auto& entry) { return !entry.second.table; });
  Table& table = tables_.open(room, rules);
  table.beforeSnapshot = [this, &table](int chair) { sendRoomInfo(table, chair); };
  // The vote's popup names the players, so it has to follow the snapshot that seats them.
  table.afterSnapshot = [this, &table](int chair) { sendVote(table, chair); };
  table.afterHand.push_back([this, &table] { afterHand(table); });
  Lease& made = leases_[table.id()] = {.table = &table, .number = std::move(number), .owner = &owner};
  // A bot that owns the room sits down at once, while `create` seats a player who owns one.
  if (owner.isBot) table.sit(0, owner, true);
  return made;
}

std::string PrivateRooms::openForGuests(int kind, const Rules& rules) {
  return lease(rooms_.get(kind, RoomType::Private), rules, *random_.pick(accounts.bots()), freshNumber()).number;
}

std::string PrivateRooms::freshNumber() {
  for (;;) {
    std::string number = std::to_string(random_.between(200000, 899999));
    // Only open rooms count, so the number of a closed one can be drawn again.
    if (!findByNumber(number)) return number;
  }
}

PrivateRooms::Lease* PrivateRooms::findByNumber(const std::string& number) {
  for (auto& [id, one] : leases_) {
    if (one.table && one.number == number) return &one;
  }
  return nullptr;
}

PrivateRooms::Lease* PrivateRooms::findStanding(const std::string& number) {
  for (const Room& room : rooms_.rooms) {
    if (room.type != RoomType::Private || number != standingNumber(room.kind) || !tables_.dealerFor(room.kind))
      continue;
    Rules rules = room.rules;
    // The room's own rules apply except for the number of hands.
    rules.hands = kStandingRoomHands;
    return &lease(room, rules, *random_.pick(accounts.bots()), number);
  }
  return nullptr;
}

PrivateRooms::Lease* PrivateRooms::leaseOf(const Account& account) {
  const Table* table = tables_.tableOf(account);
  return table && table->room().type == RoomType::Private ? &leaseOf(*table) : nullptr;
}

std::string PrivateRooms::numberOf(const Account& account) {
  const Lease* own = leaseOf(account);
  return own ? own->number : "";
}

void PrivateRooms::sendRoomInfo(Table& table, int chair) {
  const Lease& own = leaseOf(table);
  pb::CMDGRPersonalTableTip_210_9 info;
  info.set_dwtableowneruserid(own.owner->id);
  info.set_dwdrawcountlimit(table.rules().hands);
  info.set_dwplaycount(table.handsBegun());
  info.set_lcellscore(table.cellScore());
  info.set_szserverid(own.number);
  info.set_cbisjoingame(1);
  table.send(chair, info);
}

void PrivateRooms::sendVote(Table& table, int chair) {
  const Vote* vote = leaseOf(table).vote.get();
  if (!vote) return;
  pb::CancelTableSync_210_17 state;
  state.set_dwreplyhostuserid(vote->requester);
  // The client gets the seconds that are left: 40 for a vote that was opened 20 seconds ago.
  state.set_dwcurtime(static_cast<std::uint32_t>(vote->deadline - standin.now()));
  // The answers go out in the order of the chairs. False can only mean that no answer has come
  // yet, because a refusal ends the vote.
  for (const bool agreed : vote->agreed) state.add_brequestreply(agreed);
  table.send(chair, state);
}

void PrivateRooms::sitDown(Account& account, const Room& room, const SitDown& request) {
  if (const Lease* own = leaseOf(account)) {
    Table& table = *own->table;
    const int chair = *table.chairOf(account);
    // Naming the table is joining by number once more; anything else asks for the next hand.
    if (request.table == table.id() && !request.openCards) return table.sendSnapshot(chair);
    // Open cards can be chosen only between hands; during one the request leaves the choice as it
    // was.
    if (!table.inHand()) table.seat(chair).openCards = request.openCards;
    return ready(table, chair);
  }

  const auto found = leases_.find(request.table);
  // The table number comes from the client, so it must belong to an open table of the very room he
  // is logged on to.
  if (found == leases_.end() || !found->second.table || found->second.table->room().id != room.id) {
    return tables_.refuse(account, "房间不存在或已解散");
  }
  const Lease& wanted = found->second;
  const std::optional<int> chair = wanted.table->freeChair();
  // A room in a bot's name has no password to ask for.
  if (!wanted.owner->isBot && request.password != wanted.password) return tables_.refuse(account, "房间密码错误");
  if (!chair) return tables_.refuse(account, "房间人数已满");
  wanted.table->sit(*chair, account);
  // In a bot's room the bots start to fill the chairs when a guest sits down. In a player's room
  // `create` has already called them.
  if (wanted.owner->isBot && secondsUntilBots) inviteBots(*wanted.table, *secondsUntilBots);
}

void PrivateRooms::standUp(Account& account, const Room&) {
  const Lease* own = leaseOf(account);
  if (!own) return;
  Table& table = *own->table;
  if (table.handsBegun() > 0) return tables_.refuse(account, "牌局已经开始，请申请解散");
  // Without its owner a room that has not begun is cancelled for everybody and the cards are
  // returned. Any other player just leaves his chair.
  if (own->owner == &account) return cancel(table);
  table.unseat(*table.chairOf(account));
}

void PrivateRooms::ready(Table& table, int chair) {
  table.setReady(chair);
  dealIfReady(table);
}

// Nobody waits for ever for a player who has gone: the room plays on, or ends if it has not begun.
void PrivateRooms::wentOffline(Table& table, int chair) {
  // A player who came back and went again is in another absence, with a timer of its own, so this
  // one must not act for him.
  standin.timers.after(table, kSecondsToComeBack, [this, &table, chair, absence = table.seat(chair).absences] {
    if (!table.seat(chair).offline || table.seat(chair).absences != absence) return;
    if (table.handsBegun() == 0) return standUp(*table.seat(chair).account, table.room());
    // The absent player is made ready in his own name, as the next deal would otherwise wait for
    // him.
    ready(table, chair);
  });
}

void PrivateRooms::inviteBots(Table& table, double seconds) {
  standin.timers.after(table, seconds, [this, &table] {
    // Each run seats one bot and sets the timer for the next, so three free chairs fill one after
    // another and a fourth run finds none and ends the chain.
    if (!table.freeChair()) return;
    table.seatBot();
    dealIfReady(table);
    inviteBots(table, kSecondsBetweenBots);
  });
}

// A vote that is open holds the next hand back until it ends.
void PrivateRooms::dealIfReady(Table& table) {
  Lease& own = leaseOf(table);
  // `std::exchange` comes last so that `dealing` is set only when a deal is really to be
  // scheduled. While it is set, further calls do not schedule a second one.
  if (!table.allReady() || own.vote || std::exchange(own.dealing, true)) return;
  standin.timers.after(table, kSecondsBeforeDeal, [this, &table] {
    leaseOf(table).dealing = false;
    // Both conditions are tested again, because a player may have left or a vote may have been
    // opened during the delay. `dealing` is cleared before that, so that a later call can schedule
    // the deal anew.
    if (table.allReady() && !leaseOf(table).vote) table.startHand();
  });
}

void PrivateRooms::afterHand(Table& table) {
  if (table.isLastHand()) return table.close();
  for (int chair = 0; chair < table.chairCount(); ++chair) {
    const Seat& seat = table.seat(chair);
    if (seat.offline) {
      // The wait for an absent player starts afresh after each hand, since his chair has to be
      // made ready for the next one too.
      wentOffline(table, chair);
      continue;
    }
    table.sendToAll(statusMessage(*seat.account, UserStatus::Seated, table.id(), chair));
    if (!seat.account->isBot) continue;
    standin.timers.after(table, kSecondsUntilBotsAreReady, [this, &table, chair] { ready(table, chair); });
  }
}

void PrivateRooms::startVote(Table& table, int chair) {
  std::unique_ptr<Vote>& vote = leaseOf(table).vote;
  if (vote) return;
  vote = std::make_unique<Vote>();
  vote->requester = table.seat(chair).account->id;
  vote->deadline = standin.now() + kSecondsToVote;
  vote->agreed.resize(table.chairCount());

  pb::CMDGRCancelRequest_210_5 request;
  request.set_dwuserid(vote->requester);
  request.set_dwtableid(table.id());
  request.set_dwchairid(chair);
  request.set_dwcurtime(kSecondsToVote);
  table.sendToAll(request);

  // The timers belong to the vote, so its end drops the deadline and the answers that bots have
  // still to give.
  const auto later = [&](double seconds, auto task) { standin.timers.after(*vote, seconds, guarded(&table, task)); };
  // Silence counts as consent: a vote that nobody has refused within a minute dissolves the room.
  later(kSecondsToVote, [this, &table] { endVote(table, true); });
  for (int other = 0, bots = 0; other < table.chairCount(); ++other) {
    const Account* voter = table.seat(other).account;
    if (other == chair || !voter || !voter->isBot || botVote == BotVote::Abstain) continue;
    // The bots answer one second apart: if chair 0 asks and bots hold the other three, they answer
    // after 1, 2 and 3 seconds.
    later(++bots * kSecondsBetweenBots,
          [this, &table, other, agree = botVote == BotVote::Agree] { castVote(table, other, agree); });
  }
  // The requester's own consent has to come last. If he sits alone it ends the vote at once and
  // destroys what `vote` points to, and the clients must hear of the request before the first
  // reply.
  castVote(table, chair, true);
}

void PrivateRooms::castVote(Table& table, int chair, bool agree) {
  Vote* vote = leaseOf(table).vote.get();
  // A chair that has agreed cannot change its answer, and a reply without an open vote is ignored.
  if (!vote || vote->agreed[chair] || !table.seat(chair).account) return;
  vote->agreed[chair] = agree;

  pb::CMDGRRequestReply_210_6 reply;
  reply.set_dwuserid(table.seat(chair).account->id);
  reply.set_dwtableid(table.id());
  reply.set_cbagree(agree);
  table.sendToAll(reply);

  // One refusal ends the vote, which also destroys `*vote`, so nothing below may run after it.
  if (!agree) return endVote(table, false);
  for (int other = 0; other < table.chairCount(); ++other) {
    // Empty chairs are not waited for.
    if (table.seat(other).account && !vote->agreed[other]) return;
  }
  endVote(table, true);
}

void PrivateRooms::endVote(Table& table, bool dissolved) {
  // The vote has to be gone before `dealIfReady` is called below, which would not deal while it is
  // open.
  leaseOf(table).vote.reset();
  // The client goes straight to the final results only if the vote is still open when the end message comes.
  const bool begun = table.handsBegun() > 0;
  if (dissolved && begun) table.dismiss();

  pb::CMDGRRequestResult_210_7 result;
  result.set_dwtableid(table.id());
  result.set_cbresult(dissolved);
  table.sendToAll(result);
  // Players may have become ready during the vote, and no other event would start the deal that it
  // held back.
  if (!dissolved) return dealIfReady(table);
  // Before the first hand the cards are returned. Once one has begun they stay spent, and the
  // table is closed after the dealer's end message.
  if (!begun) return cancel(table);
  table.close();
}

void PrivateRooms::cancel(Table& table) {
  const Lease& own = leaseOf(table);
  own.owner->roomCards += own.cardsPaid;
  standin.area<Wallet>().pushBalances(*own.owner);
  // The players have to be told while they still sit at the table, as the message goes out to its
  // chairs.
  table.sendToAll(pb::CMDGRCancelTable_210_4());
  table.close();
}

STANDIN_AREA(PrivateRooms);

}  // namespace parlour::standin
