/*
 * Binds the views for rooms, matches, chat and dismissal to their argument types and operations. A
 * caller opens a route with its struct, and later news, such as new player counts, goes to the
 * open view through its operations. The structs hold entries and texts by value, while a scene
 * travels as a `Handle` and a hand's message as a shared pointer.
 */
#pragma once

// Private rooms, free tables, matches and records, and the popups that all tables share.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "client/routes/HandResult.h"
#include "client/routes/Lobby.h"
#include "client/routes/ServerLists.h"

namespace parlour::pb {
// Forward declarations suffice for the references and pointers below; a caller that builds or
// reads these messages needs their full definitions.
class CMDGRMatchNum_10_4;
class CMDGRMatchResult_10_9;
class CMDGRMatchTimeRank_10_19;
}  // namespace parlour::pb

namespace parlour::routes {

inline constexpr Route<OptionalKindArgs> CreateRoomView{"app.Lobby.CreateRoomView"};
inline constexpr Route<KindArgs> FreeTableLayer{"app.Lobby.FreeTable.FreeTableLayer"};
inline constexpr Route<> BattleRecordView{"app.Lobby.BattleRecordView"};

class MatchOps : public ViewOps {
 public:
  virtual void updateListView() = 0;
};

struct MatchInfoArgs {
  RoomEntry room;
  MatchEntry match;
};

class MatchInfoOps : public ViewOps {
 public:
  // Has an empty body, so a view may leave it out; the other two must be defined.
  virtual void updateMatchRule() {}
  virtual void showBtn() = 0;
  virtual void updatePlayer(const pb::CMDGRMatchNum_10_4& counts) = 0;
};

class MatchWaitOps : public ViewOps {
 public:
  virtual void updateListView() = 0;
  virtual void updatePlayerNum(const std::string& text) = 0;
  virtual void updateTime() = 0;
};

enum class EliminatePanel { Waiting, Promoted, Eliminated, Final, Rank };

class MatchEliminateEndOps : public ViewOps {
 public:
  // Only the rank panel reads the message.
  virtual void updatePanel(EliminatePanel panel, const pb::CMDGRMatchTimeRank_10_19* rank = nullptr) = 0;
  // Takes the same scene and record as `HandResult`; the shared pointer lets the view keep the
  // message after the call.
  virtual void setGameEndData(Handle<GameControl> scene, std::shared_ptr<const NetMessage> record) = 0;
};

class MatchEndRewardOps : public ViewOps {
 public:
  virtual void setData(const pb::CMDGRMatchResult_10_9& result) = 0;
};

inline constexpr Route<OptionalKindArgs, MatchOps> MatchView{"app.Lobby.MatchView"};
inline constexpr Route<MatchInfoArgs, MatchInfoOps> MatchInfoView{"app.Lobby.MatchInfoView"};
inline constexpr Route<NoArgs, MatchWaitOps> MatchWaitView{"app.Lobby.MatchWaitView"};
inline constexpr Route<NoArgs, MatchEliminateEndOps> MatchEliminateEndView{"app.Lobby.MatchEliminateEndView"};
// The hand comes with the opening, the match result separately through `setData`.
inline constexpr Route<HandResult, MatchEndRewardOps> MatchEndRewardLayer{"app.Lobby.MatchEndRewardLayer"};

struct ChatArgs {
  Handle<GameControl> scene;
  std::map<int, std::string> chatMsg;  // the phrases, by the index that is sent
};

struct DismissArgs {
  std::uint32_t dwUserID = 0;  // who asks
  std::uint32_t dwTableID = 0;
  std::uint32_t dwChairID = 0;
  std::uint32_t dwCurTime = 0;  // seconds left
  // Tables with another number of players must set this.
  int playerCount = 4;
};

class DismissOps : public ViewOps {
 public:
  virtual void updateStatus(std::uint32_t dwUserID, bool cbAgree) = 0;
};

enum class NoticeButtons { None, Ok, OkAndCancel };

struct NoticeArgs {
  std::string text;
  NoticeButtons buttons = NoticeButtons::Ok;
  // Both stay empty unless given, and calling an empty `std::function` throws, so test before
  // calling.
  std::function<void()> onOk;
  std::function<void()> onCancel;
};

inline constexpr Route<ChatArgs> ChatView{"app.Common.ChatView"};
inline constexpr Route<DismissArgs, DismissOps> DismissView{"app.Common.DismissView"};
inline constexpr Route<NoticeArgs> NoticeView{"app.Common.NoticeView"};

}  // namespace parlour::routes
