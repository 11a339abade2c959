/*
 * Gives dispatchers and listeners one shared constant for each event, which ties its name at run
 * time to its payload type at compile time. The payload types are only declared, so including this
 * header does not bring in the data models behind them. Code that builds or reads such a payload
 * needs the full definition from elsewhere.
 */
#pragma once

// The events that travel through `GDispatcher`. A payload is only named here; whoever dispatches the event defines it.
// After an event without one, listeners read what changed from the data object.

#include <string_view>

namespace parlour {

// An empty type rather than void, so that generic code can create and pass a payload for these
// events as well.
struct NoPayload {};

// The payload appears in the type alone and is never stored. That is why incomplete types will do
// as arguments, and why a member of type Payload would break the constants below.
template <class Payload = NoPayload>
struct Event {
  // A view does not own its text. The constants here point to literals, which last for the whole
  // run; an event made from a temporary string would be left dangling.
  std::string_view name;
};

class Json;
struct ActivityReward;
struct AttachResult;
struct ExpExchangeResult;
struct PlayerProfile;
struct SeasonRanking;
struct TaskResult;
struct UpdateProgress;

// Sessions.
inline constexpr Event<> E_LOGIN_VALIDATE_FAILED{"E_LOGIN_VALIDATE_FAILED"};
inline constexpr Event<> E_RECHARGE_SUCCESS{"E_RECHARGE_SUCCESS"};
// It has the same type as the event above, so the compiler cannot notice if the two are mixed up.
inline constexpr Event<> E_FIRST_RECHARGE_SUCCESS{"E_FIRST_RECHARGE_SUCCESS"};

// The player.
inline constexpr Event<> E_USER_RESOURCE_UPDATED{"E_USER_RESOURCE_UPDATED"};
inline constexpr Event<> E_LOBBY_RECHARGE_CHANGED{"E_LOBBY_RECHARGE_CHANGED"};
inline constexpr Event<> E_IS_BIND_MOBILE_CHANGED{"E_IS_BIND_MOBILE_CHANGED"};
inline constexpr Event<> E_GET_GLOBAL_MESSAGE_MARQUEE{"E_GET_GLOBAL_MESSAGE_MARQUEE"};
inline constexpr Event<PlayerProfile> E_MJ_PLAYER_INFO_CHANGED{"E_MJ_PLAYER_INFO_CHANGED"};
inline constexpr Event<bool> E_PLAYER_INFO_SHARE_CHANGED{"E_PLAYER_INFO_SHARE_CHANGED"};

// Battle records.
inline constexpr Event<> E_LOBBY_BATTLE_RECORD_CHANGED{"E_LOBBY_BATTLE_RECORD_CHANGED"};
inline constexpr Event<> E_LOBBY_BATTLE_REPLAY_CHANGED{"E_LOBBY_BATTLE_REPLAY_CHANGED"};
inline constexpr Event<> E_LOBBY_BATTLE_PLAYERINFO_CHANGED{"E_LOBBY_BATTLE_PLAYERINFO_CHANGED"};

// The mailbox; a number is a mail's position.
inline constexpr Event<> E_LOBBY_MESSAGE_CHANGED{"E_LOBBY_MESSAGE_CHANGED"};
// A position is no lasting identity: it fits the order of the mails at the time of the event, so a
// listener should not keep it for later.
inline constexpr Event<int> E_LOBBY_MESSAGE_DELETED{"E_LOBBY_MESSAGE_DELETED"};
inline constexpr Event<int> E_LOBBY_MESSAGE_READED{"E_LOBBY_MESSAGE_READED"};
inline constexpr Event<AttachResult> E_LOBBY_MESSAGE_GETATTACH{"E_LOBBY_MESSAGE_GETATTACH"};

// Tasks.
inline constexpr Event<> E_LOBBY_TASK_INFO_CHANGED{"E_LOBBY_TASK_INFO_CHANGED"};
inline constexpr Event<TaskResult> E_LOBBY_TASK_GET_RESULT{"E_LOBBY_TASK_GET_RESULT"};
inline constexpr Event<int> E_LOBBY_TASK_RED_POINT_CHANGED{"E_LOBBY_TASK_RED_POINT_CHANGED"};
inline constexpr Event<> E_LOBBY_TASK_CDKEY_CHANGED{"E_LOBBY_TASK_CDKEY_CHANGED"};

// Activities.
inline constexpr Event<> E_ACTIVITY_LIST_CHANGED{"E_ACTIVITY_LIST_CHANGED"};
inline constexpr Event<> E_ACTIVITY_BATTLE_CHANGED{"E_ACTIVITY_BATTLE_CHANGED"};
inline constexpr Event<> E_ACTIVITY_LOTTERY_CHANGED{"E_ACTIVITY_LOTTERY_CHANGED"};
// Battle and lottery rewards share one payload type, so only the event itself tells them apart.
inline constexpr Event<ActivityReward> E_ACTIVITY_GET_BATTLE_REWARD{"E_ACTIVITY_GET_BATTLE_REWARD"};
inline constexpr Event<ActivityReward> E_ACTIVITY_GET_LOTTERY_REWARD{"E_ACTIVITY_GET_LOTTERY_REWARD"};
inline constexpr Event<bool> E_ACTIVITY_REDPOINT_BATTLE_CHANGED{"E_ACTIVITY_REDPOINT_BATTLE_CHANGED"};
inline constexpr Event<bool> E_ACTIVITY_REDPOINT_LOTTERY_CHANGED{"E_ACTIVITY_REDPOINT_LOTTERY_CHANGED"};
inline constexpr Event<> E_ACTIVITY_BUTTON_SHOW{"E_ACTIVITY_BUTTON_SHOW"};
inline constexpr Event<Json> E_ACTIVITY_FIRST_RECHARGE_INFO_CHANGED{"E_ACTIVITY_FIRST_RECHARGE_INFO_CHANGED"};
inline constexpr Event<Json> E_ACTIVITY_NEWBIE_GIFT_INFO_CHANGED{"E_ACTIVITY_NEWBIE_GIFT_INFO_CHANGED"};
// Unlike the two red point events above, it carries no flag, so a listener has to look up the
// state itself.
inline constexpr Event<> E_ACTIVITY_REDPOINT{"E_ACTIVITY_REDPOINT"};

// The season pass.
inline constexpr Event<> E_WARFARE_INFO_CHANGED{"E_WARFARE_INFO_CHANGED"};
inline constexpr Event<> E_WARFARE_EXPEXCHANGE_CHANGED{"E_WARFARE_EXPEXCHANGE_CHANGED"};
// The result travels only with this event; the one above has no payload.
inline constexpr Event<ExpExchangeResult> E_WARFARE_EXPEXCHANGE_SUCCESS{"E_WARFARE_EXPEXCHANGE_SUCCESS"};
inline constexpr Event<> E_WARFARE_EXPSHOP_CHANGED{"E_WARFARE_EXPSHOP_CHANGED"};
inline constexpr Event<> E_WARFARE_TIMEINFO_CHANGED{"E_WARFARE_TIMEINFO_CHANGED"};
inline constexpr Event<SeasonRanking> E_WARFARE_RANK_CHANGED{"E_WARFARE_RANK_CHANGED"};

// The resource update.
inline constexpr Event<UpdateProgress> UpdateProgess{"UpdateProgess"};

}  // namespace parlour
