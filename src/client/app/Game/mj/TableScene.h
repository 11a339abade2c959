#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/app/Game/mj/HandEnd.h"
#include "client/app/Game/mj/MJPlayerNode.h"
#include "client/app/Game/mj/Records.h"
#include "client/global.h"
#include "client/routes/GameControl.h"
#include "client/routes/ReplayData.h"

namespace parlour::mj {

class MJGameView;

// The values of `gameStatus`.
namespace phase {
inline constexpr int kWaiting = GameControl::kNotStarted;  // in Jiangxi also from the deal until play begins
inline constexpr int kSwap = 1;
inline constexpr int kMissingSuit = 2;
inline constexpr int kPlay = 3;
inline constexpr int kWon = 8;  // Jiangxi only
inline constexpr int kHandOver = GameControl::kHandOver;
}  // namespace phase

// The bits of `wPlayRule` that change what the table shows.
namespace rule {
inline constexpr int kSwapThree = 2;       // Sichuan
inline constexpr int kCallTransfer = 512;  // Sichuan
inline constexpr int kMines = 8;           // Jiangxi: the lower wild tiles turn up after the win
inline constexpr int kMirror = 128;        // Jiangxi: there are no lower wild tiles
}  // namespace rule

// A result popup that has a wheel button of its own.
class WheelInResult {
 public:
  virtual void updateZhuanPanNum(const WheelCounter& counter) = 0;

 protected:
  ~WheelInResult() = default;
};

// What the table view, the seats and the result popups need of the scene that owns them, Sichuan or Jiangxi.
class TableScene : public GameControl {
 public:
  virtual void sendReadyMsg() = 0;
  // Clears the table for what comes next, also while the results of the last hand are still shown over it.
  virtual void clearTable() = 0;
  virtual void sendOutCardMsg(TileValue tile) = 0;
  virtual void sendActionMsg(int operation, TileValue tile, TilePair chow = {}) = 0;
  virtual void sendTrusteeMsg(bool trustee) = 0;
  virtual void sendExitMsg(bool force = false) = 0;
  virtual void sendDismissMsg() = 0;
  // Asks which tiles win after discarding this one, or with 0 as the hand stands.
  virtual void sendClickArrowMsg(TileValue tile) = 0;
  virtual std::vector<std::string> getRuleTable() const = 0;
  virtual std::map<int, std::string> chatMsg() const = 0;
  // Goes on with a replay that was paused or held.
  virtual void gameReplay() = 0;
  // Passes the counter on to an open result popup.
  virtual void showWheelInResult(const WheelCounter& counter) = 0;

  // Sichuan only.
  virtual void sendHuanMsg(const Tiles& /*three*/) {}
  virtual void sendQueMsg(int /*suit*/) {}
  virtual void huanAnimationEnd() {}
  virtual void openScoreFlow() {}

  // A replay is neither at a match nor at a free table, whatever the session remembers of an earlier one.
  bool atMatch() const;
  bool atPickup() const;
  bool isJiangxi() const { return kind == GameKindID::JXMJ; }
  bool isBloodFlow() const { return kind == GameKindID::XLCH; }
  bool hasRule(int bit) const { return (gameConfig.wPlayRule & bit) != 0; }
  // In chair order.
  std::vector<int> seatsInPlay() const;
  // Null for a chair outside the table.
  MJPlayerNode* playerAt(int chair) const;

  // These two are set before the view is built.
  GameKindID kind = GameKindID::MJ;
  bool isReplay = false;

  MJGameView* gameView = nullptr;
  BySeat<std::unique_ptr<MJPlayerNode>> player;
  Handle<Widget> RePickBtn;
  Handle<Widget> StartGameBtn;

  GameConfig gameConfig;
  std::optional<int> wBankerUser;
  int dwOperateTime = 0;    // seconds for a turn
  bool bShowHuTip = false;  // win badges may show; not while a settlement is open
  bool bPurse = false;      // the player has yet to decide whether to recharge
  bool gameisend = false;   // the hand is over and the others may have left
  bool bSend200_4 = false;  // the server knows that the wild tiles of this hand have been shown

  ScoreFlow gameStream;                  // of the running hand
  std::shared_ptr<HandEnd> GameEndData;  // of the last hand; null until one has ended

  double speed = 1;    // seconds for a step of a replay
  bool isPlay = true;  // the viewer has not paused it
};

}  // namespace parlour::mj
