#pragma once

// The popups that every area uses: the message box, the rewards popup and the busy indicator.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/app/UIManager.h"

namespace parlour {

class Json;

struct RewardEntry {
  int id = 0;  // a CurrencyType or a prop id
  std::int64_t num = 0;

  bool operator==(const RewardEntry&) const = default;
};

struct ObtainRewardData {
  std::vector<RewardEntry> currencyArray;
  std::vector<RewardEntry> propArray;
};

// From a reward list of the HTTP API; nothing when there is no list.
std::optional<ObtainRewardData> convertToObtainRewardData(const Json& rewards);

namespace routes {

struct TipsArgs {
  std::string msg;
  bool isYesNoConfirm = false;  // Cancel beside OK
  bool bNoClose = false;        // no buttons: only the opener closes the box
  bool aways = false;           // a button runs its action and leaves the box open
  // Given here, these act as `setOnYes` and `setOnNo`.
  std::function<void()> onYes;
  std::function<void()> onNo;
};

class TipsOps : public ViewOps {
 public:
  // The action runs before the box closes, and may open another box.
  virtual void setOnYes(std::function<void()> action) = 0;
  virtual void setOnNo(std::function<void()> action) = 0;
  // Only the texts of "Text_exchange_go" and "Text_exchange_later" have a label; others change nothing.
  virtual void setYesText(const std::string& text) = 0;
  virtual void setNoText(const std::string& text) = 0;
  virtual void setYesSprite(const std::string& frame) = 0;
  virtual void setNoSprite(const std::string& frame) = 0;
  // Counts down in a last line of the message, and closes unanswered at 0.
  virtual void closeAfter(int seconds) = 0;
};

class ObtainRewardsOps : public ViewOps {
 public:
  // Runs when the player confirms, just before the popup closes.
  virtual void setOnClose(std::function<void()> action) = 0;
  virtual void setViewData(const ObtainRewardData& rewards) = 0;
};

inline constexpr Route<TipsArgs, TipsOps> TipsView{"app.Lobby.TipsView"};
inline constexpr Route<ObtainRewardData, ObtainRewardsOps> ObtainRewardsView{"app.Lobby.ObtainRewardsView"};
inline constexpr Route<> LoadingView{"app.Lobby.LoadingView"};

}  // namespace routes

// The message box with OK alone, and with OK and Cancel. The box may outlive its opener, so an action that touches
// the opener is wrapped with `guarded`.
Handle<routes::TipsOps> showTips(std::string text, std::function<void()> onOk = {});
Handle<routes::TipsOps> askYesNo(std::string text, std::function<void()> onYes, std::function<void()> onNo = {});

// The busy indicator. It blocks the screen, and after 10 seconds declares the network lost.
namespace Loading {

inline constexpr double kTimeOutSeconds = 10;

// Replaces an open indicator, so that the 10 seconds begin again.
void show(bool invisible = false);
void hide();
bool isShowing();
// Declares the network lost, as the indicator does when its time runs out: it closes the login link, stops the game
// link's heartbeat and offers the way back to the login.
void giveUp();

}  // namespace Loading

}  // namespace parlour
