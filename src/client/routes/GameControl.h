#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/packages/mvc/Route.h"
#include "client/routes/NetMessage.h"
#include "client/routes/TableUser.h"
#include "engine/Node.h"

namespace parlour {

// A private room, as the game server last described it.
struct PersonalTableInfo {
  std::uint32_t dwTableOwnerUserID = 0;
  std::uint32_t dwDrawCountLimit = 0;  // hands that the room plays
  std::uint32_t dwDrawTimeLimit = 0;
  std::uint32_t dwPlayCount = 0;  // hands played so far
  std::uint32_t dwPlayTime = 0;
  std::int64_t lCellScore = 0;
  std::int64_t lIniScore = 0;
  std::string szServerID;  // the six-digit room number
  int cbIsJoinGame = 0;
  int cbIsGoldOrGameScore = 0;
};

// The kinds of table, whose scenes differ in their ways out and in what they show of the rules. A private room and a
// gold room are rooms alike.
enum class TableKind { Room, FreeTable, Match };

// What every table scene offers the game session and the match screens. A scene overrides the operations that mean
// something in its game, and leaves unset the fields that it does not keep.
class GameControl : public ViewOps {
 public:
  static constexpr int kNotStarted = 0;
  static constexpr int kHandOver = 9;

  // Every game-server message that the session does not consume; see `MessageTable`.
  virtual void handleMsg(const std::string& name, const NetMessage& message) = 0;

  // Chairs come from the server unchecked.
  virtual void onEventUserEnter(int /*chair*/, const TableUser&) {}
  virtual void onEventUserStatus(int /*chair*/, const TableUser&) {}
  virtual void onEventUserLeave(int /*chair*/) {}

  virtual void clearView() {}
  virtual void hideOtherPlayer() {}
  virtual void showPickUpPanel() {}
  // Dou Di Zhu: the buttons that start a hand with open cards.
  virtual void showMingStartNode(bool /*shown*/) {}
  // Mahjong: counts one draw off the lucky-wheel button.
  virtual void useZhuanPan() {}

  virtual int playerCount() const { return 0; }
  // Seats count from 1 at the player; 0 for a chair that has none.
  virtual int SwitchViewChairID(int /*chair*/) const { return 0; }
  // 0 for an empty seat.
  virtual std::uint32_t userIdAtSeat(int /*seat*/) const { return 0; }

  // Whether standing up returns the player to the lobby. A finished private room keeps him for its results.
  virtual bool hasHandsLeft() const { return bFinish == 0; }

  Node& sceneNode() { return dynamic_cast<Node&>(*this); }

  // The kind of table that the scene was built for, which chose its buttons.
  TableKind builtFor = TableKind::Room;
  bool bStart = false;            // a hand is in play
  std::optional<int> gameStatus;  // kNotStarted, kHandOver, or a phase of the game's own
  std::optional<int> bFinish;     // 0: the private room has hands left
  bool leaveGame = false;         // the player has asked to leave
  bool bNextMatch = false;        // the player goes on to another match, so the round counts stay
  std::optional<PersonalTableInfo> roomInfo;
  Handle<Node> waitLayer;  // the waiting panel of a private room
  Handle<Node> waitOther;  // shown while other match tables finish; it holds "Text_Title" and "Text_Table"
};

}  // namespace parlour
