#pragma once

// Activities and offers, relief, the profile, tasks, the mailbox and the backpack.

#include <cstdint>
#include <functional>
#include <optional>

#include "client/routes/Lobby.h"
#include "engine/Json.h"

namespace parlour::routes {

struct LotteryArgs {
  bool atTable = false;  // each draw is also reported to the game server and counted off the table's button
};

inline constexpr Route<> ActivityView{"app.Lobby.ActivityView"};
inline constexpr Route<> ActivityBattleView{"app.Lobby.ActivityBattleView"};
inline constexpr Route<LotteryArgs> ActivityLotteryView{"app.Lobby.ActivityLotteryView"};
inline constexpr Route<> ActivityDuoBaoView{"app.Lobby.ActivityDuoBaoView"};
inline constexpr Route<> NewbieGiftView{"app.Lobby.Activity.NewbieGiftView"};
inline constexpr Route<> FirstRechargeView{"app.Lobby.FirstRechargeView"};
inline constexpr Route<> SigninView{"app.Lobby.SigninView"};
inline constexpr Route<> TaskView{"app.Lobby.TaskView"};
inline constexpr Route<> MessageView{"app.Lobby.MessageView"};
inline constexpr Route<> BindingView{"app.Lobby.BindingView"};

// The content of an offer push; when it is null, the view shows what the sessions have kept.
struct OfferArgs {
  Json content;
};

class LuckyBoxOps : public ViewOps {
 public:
  virtual void refreshData() = 0;
};

class NewActiveOps : public ViewOps {
 public:
  // Draws the view's entry of the login session's `newActive`.
  virtual void initData() = 0;
};

inline constexpr Route<OfferArgs, LuckyBoxOps> LuckyBoxView{"app.Lobby.LuckyBox.LuckyBoxView"};
inline constexpr Route<OfferArgs> LuckyBoxAwardView{"app.Lobby.LuckyBox.LuckyBoxAwardView"};
inline constexpr Route<OfferArgs> LuckyBackView{"app.Lobby.LuckyBox.LuckyBackView"};
inline constexpr Route<NoArgs, NewActiveOps> Activity_xsydhl{"app.Lobby.Activity_xsydhl"};
inline constexpr Route<NoArgs, NewActiveOps> Activity_xsdl{"app.Lobby.Activity_xsdl"};

class BankruptcyOps : public ViewOps {
 public:
  virtual void setData(std::int64_t amount, int ordinal, int allowed) = 0;
  virtual void setOnYes(std::function<void()> action) = 0;
  virtual void setOnNo(std::function<void()> action) = 0;
};

inline constexpr Route<NoArgs, BankruptcyOps> BankruptcyView{"app.Lobby.BankruptcyView"};

enum class ProfileDisplay { Plain, AtTable, WithBinding };

struct MyheadArgs {
  bool bindSuccess = false;
  std::optional<std::uint32_t> userId;  // none: the player's own profile
  ProfileDisplay display = ProfileDisplay::Plain;
};

class MyheadOps : public ViewOps {
 public:
  virtual void updateBind(bool bound) = 0;
  virtual void reqBinding() = 0;
};

inline constexpr Route<MyheadArgs, MyheadOps> MyheadView{"app.Lobby.PlayerInfo.MyheadView"};
inline constexpr Route<> EditHeadView{"app.Lobby.PlayerInfo.EditHeadView"};
inline constexpr Route<> EditNameView{"app.Lobby.PlayerInfo.EditNameView"};
inline constexpr Route<> BindGiftView{"app.Lobby.BindGiftView"};

class PackageOps : public ViewOps {
 public:
  virtual void updateItem() = 0;
};

// The tip stands beside the anchor. An id of 0 is none.
struct ItemviewArgs {
  Handle<Node> anchor;
  int currencyType = 0;
  int propId = 0;
};

inline constexpr Route<KindArgs, PackageOps> PackageView{"app.Common.PackageView"};
inline constexpr Route<ItemviewArgs> Itemview{"app.Common.Itemview"};

}  // namespace parlour::routes
