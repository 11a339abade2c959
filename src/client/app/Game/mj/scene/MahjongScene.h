#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "client/app/Game/mj/MJGameView.h"
#include "client/app/Game/mj/scene/DismissVote.h"
#include "client/app/Game/mj/scene/HeldSeats.h"
#include "client/app/Game/mj/scene/MatchPanels.h"
#include "client/app/Game/mj/scene/MoneyFlow.h"
#include "client/app/Game/mj/scene/PickUpControls.h"
#include "client/app/Game/mj/scene/ReplayStepper.h"
#include "client/app/Game/mj/scene/WaitingRoom.h"
#include "client/net/AllGameManager.h"
#include "client/packages/mvc/ViewBase.h"
#include "client/routes/TableScenes.h"

namespace parlour::pb {
class CMDCMSystemMessage_100_200;
class CMDGRPersonalTableTip_210_9;
class CMDGRSUserChat_3_201;
class sActionWait_200_125;
class sFLOWRECORD_200_109;
class sUserAction_200_126;
}  // namespace parlour::pb

namespace parlour::mj {

// Where the two games differ in no more than a name.
struct TableTraits {
  std::string_view layout;
  Route<HandResult> settlement;
  std::string_view pickUpResult;  // the popup that ends a hand at a free table
  Command goToRecharge;
  Command concede;
};

// What the Sichuan and the Jiangxi table do alike: it seats the users, carries out the moves that the server reports,
// and leads from the end of a hand to whatever follows it. A game adds the decoding of its messages, its deal and its
// phases. Messages apply as they come, in any phase; a chair outside the table has no seat and changes nothing.
class MahjongScene : public ViewBase, public TableScene {
 public:
  void onCreate() override;
  void onEnter() override;
  void onDestroy() override;

  void handleMsg(const std::string& name, const NetMessage& message) override;
  void onEventUserEnter(int chair, const TableUser& user) override;
  void onEventUserStatus(int chair, const TableUser& user) override;
  void onEventUserLeave(int chair) override;
  void clearView() override;
  void clearTable() override;
  void hideOtherPlayer() override;
  void showPickUpPanel() override;
  void useZhuanPan() override { gameView->wheel.useZhuanPan(); }
  int playerCount() const override { return PLAYER_COUNT_; }
  int SwitchViewChairID(int chair) const override;
  std::uint32_t userIdAtSeat(int seat) const override;

  void sendReadyMsg() override;
  void sendExitMsg(bool force = false) override;
  void sendDismissMsg() override;
  void gameReplay() override;
  void showWheelInResult(const WheelCounter& counter) override;

  int myChairID() const;
  // The session's record of whoever sits there.
  TableUser userAt(int chair) const;
  // Without users, which leaves it to the popup to find them.
  HandResult lastHand() { return {.scene = {this, lifetime()}, .record = endMessage_, .isReplay = isReplay}; }

  const TableTraits traits;
  Node* const root;  // the layout's "Panel_root"

 protected:
  // Who moves first after a deal or a snapshot, and what the player is offered.
  struct Turn {
    int wCurrentUser = zq::INVALID_CHAIR;
    Offer offer;
  };

  // One chair of a snapshot.
  struct ChairState {
    std::int64_t score = 0;
    Tiles hand;  // known only for the player
    int handSize = 0;
    Melds melds;
    Tiles discards;
    bool trustee = false;
    SeatStatus status = SeatStatus::None;
  };

  using Hands = std::function<Tiles(int chair)>;
  using Scores = std::function<std::int64_t(int chair)>;

  MahjongScene(const TableTraits& gameTraits, GameKindID gameKind, const routes::TableArgs& args);

  // False for a message that is not the game's own; `before` runs first for one that is, with what its row says.
  virtual bool routePlay(const std::string& name, const NetMessage& message, const BeforeRow& before) = 0;
  // None where the rules leave the count as it is.
  virtual std::optional<int> playersOf(const GameConfig& config) const = 0;
  // What the waiting room says of the rules.
  virtual std::vector<std::string> ruleLine() const { return getRuleTable(); }
  virtual void tick();

  void configure(const GameConfig& config);
  void showGameCount();

  // Snapshots.
  void sceneFree(int handsPlayed, const Scores& totals);
  void beginRestore();
  void restoreChair(int chair, TableUserItem& user, const ChairState& state);
  void showCounters();
  // Gives the turn as `openTurn` does. The tile that the player has just drawn stands apart, and in his own turn his
  // hand takes a discard also while a kong or a win is offered, as after a live draw.
  void openRestoredTurn(std::int64_t seconds, TileValue drawn);
  // The pointer over the latest discard, also at a seat that is held, and the hints that the player had before the
  // link was lost.
  void restoreMarks(int discarder, TileValue discard);
  void pointAtDiscard(int discarder, TileValue discard);
  // Holds the seat of a chair whose user is not known yet, to be laid from the snapshot when he comes (see `Seats`),
  // with the pointer where the restore put it.
  void layWhenSeated(int chair, std::function<void()> lay) { lateSeats_[chair] = {.lay = std::move(lay)}; }
  // The hand has moved on past the snapshot, whose held seats would show it as it was.
  void handMovedOn() { lateSeats_.clear(); }

  // The deal. `deal` runs at once, before the start animation, and `then` when it has ended, after the messages that
  // were held meanwhile.
  void prepareDeal();
  void playOpening(std::function<void()> deal, std::function<void()> then = {});
  // Runs the action at once, or when the start animation has ended. Only the deal's first turn, the system text, the
  // arrows and the offer in the player's own turn wait so; every other message is shown as it comes, also during the
  // animation.
  void afterOpening(std::function<void()> action);
  void dealHands(Turn first, int banker, const Hands& hands);
  // Offers what there is, and gives the turn to whoever has it.
  void openTurn(std::int64_t seconds, std::optional<HandSort> sort = {});

  // The play. A move of a chair that is not at the table is logged and changes nothing.
  bool isAtTable(int chair, std::string_view move) const;
  // Whether a tile lies discarded, melded or won since the deal.
  bool tilesPlayed() const;
  void discard(int chair, TileValue tile);
  void drawTile(int chair, const Offer& drawn);
  void claim(const WeaveItem& meld);
  void offer(const Offer& operations);
  void showArrows(Tiles marked);
  void setTrustee(int chair, bool trustee);

  // The end of a hand.
  void closeHand(HandEnd end, SharedMessage message);
  // Makes the chair's total the score of its seat and its user, and returns a copy of that user.
  TableUser showTotal(int chair, bool asGold);
  void leadOn(std::vector<TableUser> users);

  // For messages that have the same fields in both games.
  template <class Message>
  void onOutCard(const Message& move) {
    discard(move.woutcarduser(), move.cboutcarddata());
  }
  template <class Message>
  void onTrustee(const Message& change) {
    setTrustee(change.wchairid(), change.btrustee());
  }
  template <class Message>
  void onRecharge(const Message& notice) {
    money_.onOutOfGold(notice.wchairid(), notice.dwtimecount());
  }
  template <class Message>
  void onDefeated(const Message& notice) {
    money_.onDecided(notice.wchairid(), notice.lcurscore(), notice.bisdefeated());
  }
  template <class Message, class Value>
  static void sendWith(void (Message::*setField)(Value), std::type_identity_t<Value> value) {
    Message command;
    (command.*setField)(value);
    AllGameManager->send(command);
  }

  Turn startData_;
  int leftCardCount_ = 0;
  std::optional<ReplayStepper> replay_;

 private:
  Node* updateSubView(std::string_view name);
  void doshipei();
  void sceneReplay();
  void seatBetweenHands(int chair, TableUserItem& user, std::int64_t total);
  void markLeft(MJPlayerNode& seat, bool offerAnotherTable);
  void layLateSeat(int chair);

  void onRoomInfo(const pb::CMDGRPersonalTableTip_210_9& tip);
  void onSystemText(const pb::CMDCMSystemMessage_100_200& text);
  void onChat(const pb::CMDGRSUserChat_3_201& chat);
  void onOwnTurnOffer(const pb::sUserAction_200_126& action);
  void onActionWait(const pb::sActionWait_200_125& wait);
  void onFlowRecord(const pb::sFLOWRECORD_200_109& row);

  int PLAYER_COUNT_ = 4;
  // The hand has ended, and its tiles and results stay in view until the player moves on, even if the link is lost.
  bool resultOnShow_ = false;
  SharedMessage endMessage_;
  MoneyFlow money_{*this};
  DismissVote vote_{*this};
  std::optional<WaitingRoom> waitingRoom_;
  std::optional<MatchPanels> matchPanels_;
  std::optional<PickUpControls> pickUp_;
  struct LateSeat {
    std::function<void()> lay;
    std::optional<TileValue> pointedDiscard;  // the seat's latest discard, under the pointer of the restore
  };
  std::map<int, LateSeat> lateSeats_;  // by chair
};

}  // namespace parlour::mj
