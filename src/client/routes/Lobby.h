/*
 * Names each lobby view and binds it to the arguments that it is opened with and the operations
 * that its opener may call. The constants hold no view and no state. Opener and view share the
 * argument structs and `ViewOps` interfaces declared here, so a change to one of these must suit
 * both sides.
 */
#pragma once

// The lobby screens and their own popups.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "client/app/UIManager.h"
#include "client/global.h"

namespace parlour::routes {

struct KindArgs {
  GameKindID kind = GameKindID::MJ;
};

// Without a kind, the view works with the kind that the user has entered.
struct OptionalKindArgs {
  std::optional<GameKindID> kind;
};

// Separate from `KindArgs` for its default: left unset, the kind here is FISH, not MJ.
struct GoldLobbyArgs {
  GameKindID kind = GameKindID::FISH;
};

class GameLobbyOps : public ViewOps {
 public:
  virtual void setBindSuccess(bool bound) = 0;
};

class SettingOps : public ViewOps {
 public:
  // Shows the exit button; the label chooses its look.
  virtual void initOutButton(const std::string& label, std::function<void()> action) = 0;
};

class ReceiveOkOps : public ViewOps {
 public:
  virtual void setText(const std::string& text) = 0;
  virtual void setIcon(const std::string& frame) = 0;
  // An empty optional is distinct from 0, so an amount of zero can still be passed.
  virtual void setNumber(std::optional<std::int64_t> amount) = 0;
};

inline constexpr Route<KindArgs, GameLobbyOps> GameLobbyLayer{"app.Lobby.GameLobbyLayer"};
inline constexpr Route<GoldLobbyArgs> GoldGameLobbyLayer{"app.Lobby.GoldGameLobbyLayer"};
inline constexpr Route<> MainLobbyLayer{"app.Lobby.MainLobbyLayer"};

// `NoArgs` fills the first place because the operations come second.
inline constexpr Route<NoArgs, SettingOps> SettingView{"app.Lobby.SettingView"};
inline constexpr Route<OptionalKindArgs> RankView{"app.Lobby.RankView"};
inline constexpr Route<> JoinRoomView{"app.Lobby.JoinRoomView"};
inline constexpr Route<> ShareView{"app.Lobby.ShareView"};
inline constexpr Route<> SuggestionView{"app.Lobby.SuggestionView"};
inline constexpr Route<> HelpView{"app.Lobby.HelpView"};
inline constexpr Route<> ProbabilityInfoView{"app.Lobby.ProbabilityInfoView"};
inline constexpr Route<NoArgs, ReceiveOkOps> ReceiveOkView{"app.Lobby.ReceiveOkView"};
inline constexpr Route<> InviteView{"app.Lobby.Invite.InviteView"};
inline constexpr Route<> guide{"app.Lobby.guide"};

}  // namespace parlour::routes
