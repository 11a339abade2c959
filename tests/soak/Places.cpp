/*
 * Brings the rig to a random starting point and returns its name. One row of a table of functions
 * is picked, and its function makes the settings it needs, launches the client or logs in, and
 * goes on to a lobby, view, table or replay. The choices here come from the generator passed in,
 * which the caller goes on using afterwards.
 */
#include "soak/Places.h"

#include <span>

#include "client/app/DataCenter.h"
#include "client/app/UIManager.h"
#include "client/model/GlobalUserItem.h"
#include "client/net/LoginNetManager.h"
#include "client/routes/Lobby.h"
#include "proto/Login.pb.h"
#include "support/Angler.h"
#include "support/LandlordPlayer.h"
#include "support/MahjongPlayer.h"

namespace parlour::test {
namespace {

using namespace standin::kinds;
using standin::RoomType;

constexpr int kMahjongKinds[] = {kBloodBattle, kBloodFlow, kJiangxi};
constexpr int kLandlordKinds[] = {kLandlord, kHappyLandlord};

void toLogin(Rig& rig, Random& random) {
  if (random.chance(0.7)) rig.set("bQuick", "false");
  rig.set("WEXO_GAME_TYPE", std::to_string(random.between(0, 2)));
  rig.set("isRelease", std::to_string(random.between(0, 1)));
  rig.launch();
}

void toLobby(Rig& rig, Random& random) {
  if (random.chance(0.5)) rig.set("bQuick", "false");
  rig.standin.player().isNew = random.chance(0.2);
  rig.player.logIn(Player::Popups::Keep);
  constexpr GameKindID kKinds[] = {GameKindID::MJ, GameKindID::DDZ, GameKindID::JXMJ};
  if (random.chance(0.5)) switchUI(routes::GameLobbyLayer, {random.pick(kKinds)});
}

void toOtherLobby(Rig& rig, Random& random) {
  rig.player.logIn();
  // Clears away what the login has opened, so that the other lobby does not open on top of it.
  UIManager->purgeUI();
  UIManager->openUI(random.chance(0.5) ? routes::MainLobbyLayer.path : routes::GoldGameLobbyLayer.path);
}

// Also those that no button leads to.
void toAnyView(Rig& rig, Random& random) {
  rig.player.logIn();
  std::vector<std::string> paths = ViewRegistry::paths();
  std::erase_if(paths, [](const std::string& path) { return !path.starts_with("app.Lobby."); });
  UIManager->sdopen = true;
  UIManager->openUI(random.pick(paths));
}

const standin::Room& publicRoom(Rig& rig, Random& random, std::span<const int> kinds) {
  std::vector<const standin::Room*> rooms;
  for (const standin::Room& room : rig.standin.area<standin::RoomList>().rooms) {
    const bool open = room.isMatch() || (room.type == RoomType::Free && room.level <= 1);
    if (open && std::ranges::count(kinds, room.kind) > 0) rooms.push_back(&room);
  }
  return *random.pick(rooms);
}

void toMahjongRoom(Rig& rig, Random& random) {
  const int kind = random.pick(kMahjongKinds);
  constexpr int kJiangxiRules[] = {0, mj::rule::kMines, mj::rule::kMirror};
  // The options depend on the kind: subGame is set for kBloodFlow only, kJiangxi gets no rule or
  // one of two, and the others have kSwapThree on or off.
  MahjongPlayer(rig).createRoom(
      kind, {.subGame = kind == kBloodFlow,
             .playRule = kind == kJiangxi ? random.pick(kJiangxiRules) : mj::rule::kSwapThree * random.between(0, 1),
             .hands = 2});
  // A random wait lets the episode begin at different moments of a hand.
  rig.player.wait(random.real(0, 15));
}

void toMahjongTable(Rig& rig, Random& random) {
  MahjongPlayer(rig).enter(publicRoom(rig, random, kMahjongKinds));
  rig.player.wait(random.real(0, 15));
}

void toLandlordRoom(Rig& rig, Random& random) {
  const int kind = random.pick(kLandlordKinds);
  LandlordPlayer(rig).join(
      kind,
      {.subGame = kind == kHappyLandlord, .playRule = land::kDoublingRule | land::kCardCounter, .cap = 32, .hands = 2});
  rig.player.wait(random.real(0, 15));
}

void toLandlordTable(Rig& rig, Random& random) {
  LandlordPlayer(rig).enter(publicRoom(rig, random, kLandlordKinds));
  rig.player.wait(random.real(0, 15));
}

void toFishing(Rig& rig, Random& random) { Angler(rig).sitDown(random.between(0, 3)); }

void toReplay(Rig& rig, Random& random) {
  rig.player.logIn();
  GlobalUserItem->dwGameID = random.chance(0.5) ? GameKindID::MJ : GameKindID::DDZ;
  BattleRecord& records = GDataCenter->getBattleData();
  const auto idOf = [](const ScoreRecord& record) { return std::get<GameRecord>(record).dwDrawID; };
  // Each request needs an id from the answer to the one before, so settle() must come between
  // them: the battle list gives the id for the replay list, whose first entry gives the id of the
  // record. The at() calls throw if no such entry has arrived.
  records.reqBattleList(0, BattleRecordType::Friend);
  rig.player.settle();
  records.reqReplayList(idOf(random.pick(records.battleList.at(BattleRecordType::Friend))), 0,
                        BattleRecordType::Friend);
  rig.player.settle();
  pb::CMDGRReplayRecordReq_7_15 request;
  request.set_dwrecordid(idOf(records.replayList.at(0)));
  LoginNetManager->send(request);
  rig.player.settle();
}

struct Place {
  const char* name;
  void (*go)(Rig&, Random&);
};

// Each row is equally likely, so a place listed twice comes up twice as often: the game lobby 2
// times in 12, a replay once in 12.
constexpr Place kPlaces[] = {
    {"the login", toLogin},
    {"the game lobby", toLobby},
    {"the game lobby", toLobby},
    {"another lobby", toOtherLobby},
    {"some view", toAnyView},
    {"some view", toAnyView},
    {"a mahjong room", toMahjongRoom},
    {"a mahjong table", toMahjongTable},
    {"a Dou Di Zhu room", toLandlordRoom},
    {"a Dou Di Zhu table", toLandlordTable},
    {"the fishing table", toFishing},
    {"a replay", toReplay},
};

}  // namespace

std::string goSomewhere(Rig& rig, Random& random) {
  constexpr Size kScreens[] = {{1334, 750}, {1625, 750}, {1024, 768}};
  // This comes before the place is entered, because going there launches the client.
  rig.setScreenSize(random.pick(kScreens));
  const Place& place = random.pick(kPlaces);
  place.go(rig, random);
  return place.name;
}

}  // namespace parlour::test
