#include "support/MahjongPlayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/app/Common/msg.h"
#include "client/net/LoginNetManager.h"
#include "client/packages/mvc/mvc.h"
#include "proto/GameServerProtobuf.pb.h"
#include "proto/PersonalTable.pb.h"
#include "standin/games/mahjong/Bot.h"

namespace parlour::test {

using namespace mj;
using standin::mahjong::Stage;
namespace bot = standin::mahjong::bot;

namespace {

constexpr double kSecondsToLand = 0.7;
constexpr double kLongestWait = 300;  // a player who is out waits for the others to finish
// Outlasts the waits in rejoin, so that neither a bot's move nor a turn falls due while the link
// is away.
constexpr double kForever = 1000;

// One chair's state as text. Both sides of the comparison go through it, so a change of format
// here cannot make them differ.
struct ChairLine {
  Tiles hand, discards, won;
  std::vector<std::string> melds;
  std::string score;

  // An open meld of kind 8 with tile 0x11 becomes "8:11:true".
  void addMeld(int kind, TileValue tile, bool open) { melds.push_back(fmt::format("{}:{:02x}:{}", kind, tile, open)); }

  // Only the hand is sorted, because its order may differ between screen and dealer. Melds,
  // discards and wins keep theirs, so a wrong order there shows up as a difference.
  std::string text() {
    std::ranges::sort(hand);
    return fmt::format("hand [{:02x}] melds [{}] discards [{:02x}] won [{:02x}] score {}\n", fmt::join(hand, " "),
                       fmt::join(melds, " "), fmt::join(discards, " "), fmt::join(won, " "), score);
  }
};

// Skips nodes that are gone or not shown, while a shown tile without a value counts as hidden. The
// number of tiles is therefore compared even where their faces are unknown.
Tiles valuesOf(const std::vector<Handle<TileNode>>& nodes) {
  Tiles tiles;
  for (const auto& node : nodes) {
    if (node && node->shown()) tiles.push_back(node->value.value_or(kHiddenTile));
  }
  return tiles;
}

}  // namespace

MahjongPlayer::MahjongPlayer(Rig& rig) : dealer(rig.standin.area<standin::Mahjong>()), rig_(rig), player_(rig.player) {
  dealer.secondsToThink = 0.1;
}

void MahjongPlayer::createRoom(int kind, const standin::Rules& rules) {
  player_.logIn();
  createRoomFromTheLobby(kind, rules);
}

// Needs a logged-in player.
void MahjongPlayer::createRoomFromTheLobby(int kind, const standin::Rules& rules) {
  pb::CreateTable_210_1 request;
  request.set_dwdrawcountlimit(rules.hands);
  // Sub-game 2, play rule 5 and cap 8 give "1,2,5,8".
  request.set_cbgamerule(fmt::format("1,{},{},{}", rules.subGame, rules.playRule, rules.cap));
  const int port = rig_.standin.area<standin::RoomList>().get(kind, standin::RoomType::Private).port;
  // Set before the room is created, since the logon message is built from it and scene() later
  // finds its view by it.
  GlobalUserItem->dwGameID = static_cast<GameKindID>(kind);
  AllGameManager->createRoom("127.0.0.1", port, GameSession::logonTo(GlobalUserItem->dwGameID), share(request));
  player_.waitForNode("Node_waitLayer");
}

// The id must be in both the room list and the match list of the logged-in client. A free table is
// joined without a sit-down message, a match with one.
void MahjongPlayer::enter(const standin::Room& freeTableOrMatch) {
  player_.logIn();
  const int id = freeTableOrMatch.id;
  const RoomEntry& room = *std::ranges::find(LoginNetManager->_RoomList, id, &RoomEntry::wServerID);
  const MatchEntry& match = *std::ranges::find(LoginNetManager->_MatchList, id, &MatchEntry::wServerID);
  GlobalUserItem->dwGameID = room.wKindID;
  AllGameManager->joinMatch(room, match, GameSession::logonTo(room.wKindID),
                            match.isFreeTable() ? nullptr : msg::createSitDown());
  player_.waitForView(*routes::tableSceneOf(room.wKindID));
}

MahjongScene& MahjongPlayer::scene() const {
  return dynamic_cast<MahjongScene&>(*getView(*routes::tableSceneOf(GlobalUserItem->dwGameID)));
}

standin::Table& MahjongPlayer::table() const {
  standin::Table* table = rig_.standin.area<standin::Tables>().tableOf(rig_.standin.player());
  if (!table) throw std::logic_error("the player is at no table");
  return *table;
}

// The dealer may already wait while the screen still plays the start or the swap, and a tap would
// then come too early. A player who has won has no discard to choose, so he is asked only when
// there are options: with one win and a mask of 0 the answer is no.
bool MahjongPlayer::isAsked() const {
  if (!self().awaited || scene().gameView->playstartAction || scene().gameView->swap.isHuanAnimation()) return false;
  return self().wins.empty() || self().options.mask != 0;
}

// Both outcomes end the first wait, so bStart is looked at again to tell them apart.
bool MahjongPlayer::awaitMove() {
  player_.waitUntil([this] { return !scene().bStart || isAsked(); }, kLongestWait);
  if (!scene().bStart) return false;
  player_.wait(kSecondsToLand);
  // The question may have lapsed while the tiles were landing, for instance when the hand moved
  // on. Then the wait starts over.
  return isAsked() || awaitMove();
}

// The stage is tested first, because swap and missing suit have their own buttons. Options come
// before the discard: a player on turn can have both, and must answer before he throws a tile.
void MahjongPlayer::move() {
  if (dealer.hand().stage == Stage::Swap) return player_.tap("btn_sure");
  if (dealer.hand().stage == Stage::MissingSuit) return chooseSuit(bot::missingSuit(self().tiles));
  if (self().options.mask != 0) return answer(bot::answer(dealer.hand(), self()));
  discard(bot::discard(dealer.hand(), self()));
}

void MahjongPlayer::playHand() {
  // awaitMove takes a false bStart for the end of the hand, so without this wait a hand not yet
  // dealt would count as finished.
  player_.waitUntil([this] { return scene().bStart; });
  while (awaitMove()) {
    if (const auto alike = seesTheDealersTable(); !alike) throw std::runtime_error(alike.message());
    move();
  }
}

// Suits count from 0 and buttons from 1: suit 0 taps "Node_que/btn_1".
void MahjongPlayer::chooseSuit(int suit) { player_.tap(fmt::format("Node_que/btn_{}", suit + 1)); }

void MahjongPlayer::answer(const standin::mahjong::Choice& choice) {
  // A copy, because the tap below runs frames in which the dealer can move on and change the
  // options.
  const standin::mahjong::Options options = self().options;
  const std::map<int, std::string> buttons{{kPass, "Button_guo"},
                                           {kChow, "Button_chi"},
                                           {kPong, "Button_peng"},
                                           {kKong, "Button_gang"},
                                           {kWin, "Button_hu"}};
  player_.tap(buttons.at(choice.operation));
  // A single kong or chow needs no second tap. With several, a chooser opens and its first entry
  // is taken.
  if (choice.operation == kKong && options.kongs.size() > 1) player_.tap("Node_choose/Button_1");
  if (choice.operation == kChow && options.chows.size() > 1) player_.tap("Node_choose_Chi/Button_1");
}

// The place is looked up anew for the second tap, since the first may have moved the tile.
void MahjongPlayer::discard(TileValue tile) {
  player_.tapAt(placeOf(tile));
  player_.tapAt(placeOf(tile));
  player_.settle();
}

// Of equal tiles the first in the hand is taken. A tile that is not there throws, with the table
// as shown on the screen.
Vec2 MahjongPlayer::placeOf(TileValue tile) const {
  for (const auto& node : scene().gameView->card2d[kBottom]->handCardNodes) {
    if (node->value == tile) return node->child("di")->worldBounds().center();
  }
  throw std::runtime_error(fmt::format("no tile {:02x} in the hand:\n{}", tile, onScreen()));
}

void MahjongPlayer::reconnect() {
  rejoin([this] { rig_.standin.game.cut(); });
}

void MahjongPlayer::silence(double seconds) {
  rejoin([&] {
    rig_.standin.game.stall();
    player_.wait(seconds);
    rig_.standin.game.restore();
  });
}

// Freezes the dealer, loses the link in the way the caller gives, and puts the old times back once
// the client has its table again.
void MahjongPlayer::rejoin(const std::function<void()>& loseTheLink) {
  const double thinking = std::exchange(dealer.secondsToThink, kForever);
  const int turn = std::exchange(dealer.secondsForATurn, static_cast<int>(kForever));
  auto& server = rig_.standin.game;
  // Counted before the link goes, so that only a request made after the loss ends the wait.
  const auto snapshots = server.count<pb::CMDGFGameOption_100_1>();
  loseTheLink();
  player_.waitUntil([&] { return server.count<pb::CMDGFGameOption_100_1>() > snapshots; });
  player_.settle();
  dealer.secondsToThink = thinking;
  dealer.secondsForATurn = turn;
  // Whoever the hand has come to wait for meanwhile gets the usual time again.
  for (int each = 0; each < table().chairCount(); ++each) table().dealer().onPresenceChanged(each);
}

std::string MahjongPlayer::onScreen() const {
  const MahjongScene& shown = scene();
  std::string text;
  // The text matches only if these seats come in the dealer's order, as atDealer counts the chairs
  // up from 0.
  for (const int seat : shown.seatsInPlay()) {
    const Card2d& area = *shown.gameView->card2d[seat];
    ChairLine line{.hand = valuesOf(area.handCardNodes), .discards = valuesOf(area.outCardNodes)};
    for (const WeaveItem& meld : area.specialCards)
      line.addMeld(meld.cbWeaveKind, meld.cbCenterCard, meld.cbPublicCard);
    for (const auto& entry : area.huCard) {
      // An entry holds either one tile or a list of them; both are flattened into the same row.
      const Tiles tiles = entry.index() == 0 ? Tiles{std::get<0>(entry)} : std::get<1>(entry);
      line.won.insert(line.won.end(), tiles.begin(), tiles.end());
    }
    const Node* panel = shown.player[seat]->node;
    // The words for an empty seat can never equal a score, so a missing player is reported as a
    // difference.
    line.score = panel->visible() ? panel->child("Text_score")->displayedText() : "of an empty seat";
    text += line.text();
  }
  const char* counters = shown.atMatch() ? "Panel_Match/Text_card_count" : "Panel_Normal/Text_card_count";
  return text + "wall " + shown.find(counters)->displayedText();
}

std::string MahjongPlayer::atDealer() const {
  const standin::mahjong::Hand& hand = dealer.hand();
  std::string text;
  for (int each = 0; each < table().chairCount(); ++each) {
    const standin::mahjong::Player& held = hand.players[each];
    ChairLine line{.hand = held.tiles, .discards = held.discards};
    // Until the hand is over the others' tiles are masked as the screen hides them. Their number
    // still has to agree.
    if (each != chair() && hand.stage != Stage::Over) std::ranges::fill(line.hand, kHiddenTile);
    for (const auto& meld : held.melds) line.addMeld(meld.kind, meld.tile, !meld.concealed);
    for (const auto& win : held.wins) line.won.push_back(win.tile);
    // Uses the client's own number format, so that large scores are shortened as they are on the
    // screen.
    line.score = Utils::numWYExression(static_cast<double>(table().score(each)), {.letters = true});
    text += line.text();
  }
  return text + fmt::format("wall {}", hand.wall.size());
}

testing::AssertionResult MahjongPlayer::seesTheDealersTable() const {
  if (onScreen() == atDealer()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the screen shows\n" << onScreen() << "\nbut the dealer has\n" << atDealer();
}

}  // namespace parlour::test
