#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/net/Link.h"
#include "client/net/Offers.h"
#include "client/routes/GameControl.h"
#include "client/routes/ReplayData.h"
#include "client/routes/ServerLists.h"
#include "engine/Service.h"

namespace parlour {

namespace pb {
class CMDGRMobileUserScore_3_101;
class CMDGRUserStatus_3_102;
class tagUserInfoHead_3_100;
}  // namespace pb

namespace routes {
class MatchEliminateEndOps;
class MatchInfoOps;
class MatchWaitOps;
}  // namespace routes

class GameRouter;

enum class MatchType { Timed, Elimination };

struct MatchRuleInfo {
  int cbMatchRule = 0;
  int wStartCount = 0;  // players needed to start
  int wPlayCount = 0;   // hands at each table
};

struct MatchRank {
  int wCurRank = 0;
  int wTotalRank = 0;
};

struct MatchRound {
  int wCurRound = 0;  // from 1
  bool bLast = false;
};

// The session with one game server at a time. It logs on, keeps the users and their seats, opens the table scene of the
// entered game kind and hands it the game's messages. When the link dies it comes back by way of the login server.
//
//   GlobalUserItem->dwGameID = kind;
//   AllGameManager->joinRoom(address, port, GameSession::logonTo(kind), msg::createSitDown(table));
class GameSession : public Link {
 public:
  explicit GameSession(host::Session& session);
  ~GameSession() override;

  void init();
  void update(float seconds);

  // The callback that every join passes, alone or as part of its own.
  static LogonCallback logonTo(GameKindID kind);

  // A sit-down goes out when the logon has finished, any other prepared message when the configuration has.
  void joinRoom(const std::string& address, int port, LogonCallback logon, SharedMessage sitDown = {});
  void createRoom(const std::string& address, int port, LogonCallback logon, SharedMessage createTable);
  void joinGoldRoom(const std::string& address, int port, LogonCallback logon, SharedMessage chairRequest);
  void joinMatch(const RoomEntry& room, const MatchEntry& match, LogonCallback logon, SharedMessage sitDown = {});

  // With `keep`, the connection stays open and the mode flags stay set.
  void disconnect(bool keep = false);
  void disconnectIfConnected();
  // For the screens that leave the tables. These close the connection and end a return after a lost link, but leave
  // the modes and the users alone; `leaveTables` also clears `loginFinish`.
  void closeConnection();
  void leaveTables();
  void relogin();
  void stopSendHeart() override;

  // No busy indicator, and no watch for a reply. The log tells of each request that seats the player or unseats him.
  void send(const NetMessage& message);
  // Sends a request to leave the table, after which only the player's state 0 or the end of the link ends the wait.
  // Until then the busy indicator holds the table still, whatever else the server sends; a server that has not let
  // him go when the indicator's time is up ends in the way back to the login, as a silent one does.
  void leaveTable(const NetMessage& request);
  void send(Command command) { transmit(command); }
  // Publishes a message under its name.
  static void dispatch(const NetMessage& message);
  // Asks for the table's snapshot. It leaves `bSend100_1` to the caller.
  void sendGameOption();

  // Opens the scene of the entered game kind as `gameControl`: on top of the open views, or in their place.
  void openTableScene();
  void switchToTableScene();
  // Replaces the open views by the lobby of the entered game kind.
  static void switchToLobby();

  // Users and seats. An unknown user is null, and "no table" or "no chair" is 65535.
  static TableUser newUser() { return std::make_shared<TableUserItem>(); }
  TableUser GetUserItem(std::uint32_t userId) const;
  TableUser GetMeUserItem() const;
  // The seat's occupant or, with `last`, its latest one.
  TableUser getTableUserItem(int table, int chair, bool last = false) const;
  int GetTableID() const { return bConnectMatch ? _matchTableID : _wTableID; }
  // The kind of the table that the current join is at.
  TableKind tableKind() const;
  // Whether the open table has a hand in play.
  bool isHandInPlay() const;
  int GetMeChairID() const { return keepsSeat() ? _matchMyChairID : _wChairID; }
  static bool IsAllowPlazzScoreChange() { return true; }

  // The scenes feed the users of a game start or a replay through these too.
  void onSocketUserEnter(const pb::tagUserInfoHead_3_100& head);
  void onSocketUserEnter(TableUserItem entering);
  void onSocketUserScore(const pb::CMDGRMobileUserScore_3_101& update);
  void onSocketUserStatus(const pb::CMDGRUserStatus_3_102& update);
  void onRemoveUser(std::uint32_t userId, int chair);
  // Seats a user, or with null empties the seat.
  void onUpDataTableUser(int table, int chair, const TableUser& user);

  Handle<GameControl> gameControl;

  bool loginFinish = false;
  bool bReconnect = false;     // this join is a return after a lost link
  bool bConnectMatch = false;  // in a match
  bool bPickup = false;        // at a free table
  bool bMobileLogin = false;
  bool bSend100_1 = false;   // the snapshot has been asked for at this table
  bool bSendRePick = false;  // the player's next stand-up is for another free table, not to leave
  std::optional<PersonalTableInfo> roomInfo;

  // The joined match and its progress.
  std::optional<RoomEntry> matchParam1;
  std::optional<MatchEntry> matchParam2;
  std::optional<MatchType> iMatchType;
  std::optional<MatchRuleInfo> MatchRule;
  std::optional<MatchRank> _10_19;
  std::optional<MatchRound> _10_22;
  std::vector<int> ToTaiinfo;  // players kept after each round
  std::optional<bool> bEliminate;
  std::optional<std::int64_t> endTime;  // of the last hand
  bool matchEndTold = false;            // the server has told the end of the match since the last join
  Handle<routes::MatchWaitOps> waitView;
  Handle<routes::MatchEliminateEndOps> EliminateEnd;
  Handle<routes::MatchInfoOps> MatchInfoView;

  std::optional<ComebackOffer> BackReward;
  std::int64_t CDTime = 0;                             // of the last chat line
  std::map<std::uint32_t, PlayerName> playerInfoList;  // the battle records' name cache

  std::map<std::uint32_t, TableUser> _UserList;
  int _wTableID = zq::INVALID_TABLE;
  int _wChairID = zq::INVALID_CHAIR;
  // The own seat in a match or at a free table, where standing up does not forget it.
  int _matchTableID = zq::INVALID_TABLE;
  int _matchMyChairID = zq::INVALID_CHAIR;

 private:
  friend GameRouter;
  using Seat = std::pair<int, int>;  // table and chair

  void onMessage(const NamedMessage& received) override;
  void onSilence() override;

  void login(const std::string& address, int port, LogonCallback logon);
  void forgetMatch();
  void sendPrepared(SharedMessage& message);

  bool keepsSeat() const { return bConnectMatch || bPickup; }
  void moveUser(const TableUser& user, int table, int chair);
  void moveMe(int table, int chair);
  void noteMySeat(int table, int chair) const;
  void onMyStatus(const TableUser& me, const TableUserItem& before);
  void onMeGone();
  // A free table answers a leave by its match status; elsewhere only the player's departure from the server does.
  bool isLeaving() const { return gameControl && gameControl->leaveGame && !bPickup; }
  void keepWaitingToLeave(const TableUserItem& me) const;
  void holdTheTableStill() const;
  void onMeStoodUp();
  void onOtherStatus(const TableUser& user, int table, const TableUserItem& before);

  std::unique_ptr<GameRouter> router_;
  LogonCallback loginCallback_;
  LogonCallback reloginCallback_;
  SharedMessage createRoomMsg_;
  SharedMessage sitDownMsg_;
  std::map<Seat, std::uint32_t> tableUserList_;
  std::map<Seat, std::uint32_t> matchEndUserList_;  // each seat's latest occupant
  Timer leaveWatch_;                                // from a request to leave until the server lets the player go
};

inline constexpr Service<GameSession> AllGameManager;

}  // namespace parlour
