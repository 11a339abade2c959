#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "client/app/Game/mj/TableScene.h"
#include "client/app/Game/mj/table/Card2d.h"
#include "client/app/Game/mj/table/HandTouch.h"
#include "client/app/Game/mj/table/HuHints.h"
#include "client/app/Game/mj/table/JingDisplay.h"
#include "client/app/Game/mj/table/MissingSuitPanel.h"
#include "client/app/Game/mj/table/OperationBar.h"
#include "client/app/Game/mj/table/SwapThree.h"
#include "client/app/Game/mj/table/TableButtons.h"
#include "client/app/Game/mj/table/TableCounters.h"
#include "client/app/Game/mj/table/TableEffects.h"
#include "client/app/Game/mj/table/TurnDial.h"
#include "client/app/Game/mj/table/WheelButton.h"

namespace parlour::mj {

// What keeps the Jiangxi table from showing its wild tiles, and the player from discarding.
enum class JingAction { Idle, StartOrWin, Showing };

// The table that both mahjong scenes show, built over the scene's layout. It keeps the tiles of the four seats in step
// with the play; everything else on the table is one of its parts. An operation given `kNoSeat` does nothing.
class MJGameView : public Node {
 public:
  MJGameView(TableScene& scene, Node* layout);

  // Between hands. It also hides the bar and the opening panels, and cuts a running swap short.
  void clearView();

  void initHandCard(int seat, Tiles tiles, Melds melds = {});
  void initHandCardWithCount(int seat, std::int64_t count, Melds melds = {});
  void initOutCard(int seat, Tiles tiles);
  void setQueValue(int seat, int suit);
  // Without a tile it only redraws the hand.
  void getCard(int seat, std::optional<TileValue> tile = {});
  // The server's word of a discard.
  void outCard(int seat, TileValue tile);
  // Shows the player's own discard ahead of the server's echo.
  void placeOwnDiscard(TileNode& tile);
  void oprateCard(int seat, WeaveItem meld);
  void oprateHuInfo(int seat, const HuResult& win);
  void hideCardPoint();
  // Plays a voice of this table, such as "Peng" or a tile's "1_5".
  void say(const std::string& call) const;

  // The cover that lies over the player's hand while the server plays for him. Showing it hides the bar.
  void showTrustee(bool shown);
  bool inTrustee() const { return tuoguanNode_->visible(); }

  void showPickUpPanel() { pickUp_->setVisible(true); }
  void hidePickUpPanel() { pickUp_->setVisible(false); }
  bool isVisiblePickUp() const { return pickUp_->visible(); }

  // In a replay `done` runs at once.
  void runStartAnimation(std::function<void()> done);
  // Cuts it short, so that its `done` never runs.
  void stopStartAnimation();
  // A cap of 0 is none.
  void playFeeAction(std::int64_t fee, int cap = 0);
  void updateWarfareGetExp(std::int64_t gained);

  TableScene& scene;
  Node* const node;  // the layout's "Panel_root"
  BySeat<Card2d*> card2d;

  bool canOperateCard = false;  // the player may discard
  int curPlayer = kNoSeat;
  JingAction bPlayJingAction = JingAction::Idle;
  bool bChiHu = false;  // a win has been shown and not yet paid
  // While the start animation runs, the scene holds some messages back here.
  bool playstartAction = false;
  std::vector<std::function<void()>> callbackArr;

  OperationBar bar{*this};
  SwapThree swap{*this};
  MissingSuitPanel que{*this};
  TableEffects effects{*this};
  HuHints hints{*this};
  JingDisplay jing{*this};
  TableCounters counters{*this};
  TurnDial dial{*this};
  WheelButton wheel{*this};
  TableButtons buttons{*this};
  HandTouch touch{*this};

 private:
  void removeLastOutCard(const WeaveItem& claim);
  void takeFromHand(int seat, const Tiles& tiles);
  void makeKong(int seat, WeaveItem kong);
  void takeWinningTile(const HuResult& win);
  Effect effectOfWinOnDiscard(const HuResult& win) const;
  void refreshResource();

  Node* tuoguanNode_;
  Node* pickUp_;
  int outCardPlayerIndex_ = kNoSeat;                  // whose discard may still be claimed
  std::optional<TileValue> placedDiscard_;            // shown at the touch, and not yet echoed
  std::optional<std::pair<int, TileValue>> wonTile_;  // the seat and tile of a win that nobody has drawn after
};

}  // namespace parlour::mj
