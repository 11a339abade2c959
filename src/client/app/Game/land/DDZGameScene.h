#pragma once

#include "client/app/Game/land/DDZGameView.h"
#include "client/app/Game/land/DDZMusicAgent.h"
#include "client/app/Game/land/DDZPlayerNode.h"
#include "client/app/Game/land/ReplayPlayer.h"
#include "client/app/Game/wait/WaitLayer.h"
#include "client/routes/Rooms.h"
#include "client/routes/TableScenes.h"
#include "proto/doudizhu.pb.h"

namespace parlour::pb {
class CMDGRCancelRequest_210_5;
class CMDGRPersonalTableTip_210_9;
class CMDGRRequestReply_210_6;
class CancelTableSync_210_17;
class CMDGRSUserChat_3_201;
class SUBGRBASEENSUREPARAMETER_11_262;
class SUBGRPLAYERBERESULT_11_264;
class SUBSDEFEATED_200_112;
class SUBSGOLDCHANGE_200_113;
class SUBSRECHARGE_200_111;
}  // namespace parlour::pb

namespace parlour::land {

// The Dou Di Zhu table, live or as a replay. It turns the server's chairs into seats and its messages into what the
// view and the seats show. Its handlers lie in four files: the table itself here, then a hand in DDZHand.cpp, snapshots
// in DDZRestore.cpp, and rooms, matches and money in DDZRoom.cpp.
class DDZGameScene : public ViewBase, public GameControl {
 public:
  explicit DDZGameScene(const routes::TableArgs& args);

  void onEnter() override;
  void onExit() override;

  void handleMsg(const std::string& name, const NetMessage& message) override;
  void onEventUserEnter(int chair, const TableUser& user) override;
  void onEventUserStatus(int chair, const TableUser& user) override;
  void onEventUserLeave(int chair) override;
  void clearView() override;
  void hideOtherPlayer() override;
  void showMingStartNode(bool shown) override { gameView.operators.showMingStartNode(shown); }
  int playerCount() const override { return GAME_PLAYER; }
  int SwitchViewChairID(int chair) const override { return seatOf(chair); }
  std::uint32_t userIdAtSeat(int seat) const override;

 private:
  enum Status { kCalling = 1, kPlaying, kGrabbing, kDoubling };
  using Numbers = google::protobuf::RepeatedField<int>;

  struct OpenCards {
    int wChairId, wCurrentUser;
  };

  Node* spreadRoot();
  void wireSideControls();
  void openSettings() const;
  void toggleRulePanel();
  std::vector<std::string> getRuleTable() const;

  bool isReplay() const { return replay_.has_value(); }
  int myChairID() const;
  Seat seatOf(int chair) const;
  // Null for a chair outside the table.
  PlayerNode* playerAt(int chair);
  const std::vector<TableUser>& getUserItems();
  void seatUser(int chair, const TableUser& user, std::optional<std::int64_t> score);
  void setStatus(int status);
  void clearTable();
  // The hand has ended, and the player has yet to leave its results.
  bool showsResults() const;
  Handle<WaitLayer> openWaitLayer();
  // The real cards among `count` positions of a list.
  static Cards cardsIn(const Numbers& list, int first = 0, int count = CARD_COUNT_MAX);
  static Cards getCardDataBy(int chair, const Numbers& hands) { return cardsIn(hands, chair * CARD_COUNT_MAX); }

  void gameStart(const pb::CMDSGameStart_200_100& start);
  void releaseDeal();
  void onCallScore(const pb::CMDSCallScore_200_101& call);
  void onQiang(const pb::SUBSQIANG_200_109& call);
  void onBankerInfo(const pb::CMDSBankerInfo_200_102& info);
  void onJiaBei(const pb::SUBSJIABEI_200_110& choice);
  void onOutCard(const pb::CMDSOutCard_200_103& play);
  void onPassCard(const pb::CMDSPassCard_200_104& pass);
  void onOpenCard(const pb::SUBSOPENCARD_200_113& opened);
  void onOpenOffer(const pb::SUBSOPENSENDMULTIPLE_200_114& offer);
  void onRecordCard(const pb::SUBSRECORDCARD_200_112& record);
  void onTrustee(const pb::CMDSTRUSTEE_200_108& trustee) { handleTrustee(trustee.wtrusteeuser(), trustee.btrustee()); }
  void onConclude(const pb::CMDSGameConclude_200_105& end);
  void handleTrustee(int chair, bool on);
  void showOperateNode(Seat seat, bool firstLead = false);
  void showOwnMultiple(const google::protobuf::RepeatedField<std::uint32_t>& multiples);
  void showResult();
  void stopHandTimers();

  void onSnapshot(const pb::SendGameScene_100_101& snapshot);
  void sceneFree(const pb::LandStatus& status);
  void sceneWaiting();
  void sceneCall(const pb::LandStatus& status);
  void scenePlay(const pb::LandStatus& status);
  void sceneQiang(const pb::LandStatus& status);
  void sceneJia(const pb::LandStatus& status);
  void restoreHand(const pb::LandStatus& status, Status phase);
  void restoreOpenHands(const pb::LandStatus& status);

  void onTableTip(const pb::CMDGRPersonalTableTip_210_9&);
  void onChat(const pb::CMDGRSUserChat_3_201& chat);
  void onDismissRequest(const pb::CMDGRCancelRequest_210_5& request);
  void onDismissReply(const pb::CMDGRRequestReply_210_6& reply);
  void onVoteSync(const pb::CancelTableSync_210_17& vote);
  void handleMatchEndReward(const pb::CMDGRMatchResult_10_9& result);
  void onRechargeWait(const pb::SUBSRECHARGE_200_111& wait);
  void onReliefOffer(const pb::SUBGRBASEENSUREPARAMETER_11_262& relief);
  void onReliefPaid(const pb::SUBGRPLAYERBERESULT_11_264& payment);
  void onDefeated(const pb::SUBSDEFEATED_200_112& outcome);
  void onGoldChange(const pb::SUBSGOLDCHANGE_200_113& change);
  static bool inEliminationMatch();
  static const std::map<int, std::string>& chatMsg();

  LandConfig gameConfig;
  std::optional<ReplayPlayer> replay_;
  Node* rootNode = spreadRoot();
  std::array<PlayerNode, GAME_PLAYER> player{{{rootNode->child("player_1"), kOwnSeat},
                                              {rootNode->child("player_2"), kRightSeat},
                                              {rootNode->child("player_3"), kLeftSeat}}};
  DDZGameView gameView;
  DDZMusicAgent musicAgent;
  Node* repickBtn = find("Button_RePick");
  Node* backBtn = find("Button_back");

  // By chair. It keeps the records of those who have left since, for the result popups.
  std::vector<TableUser> userItems;
  // The chair that calls first, until the deal has been released.
  std::optional<int> dispatchCards;
  std::optional<OpenCards> openCardData;
  HandResult GameEndData;
  Handle<routes::DismissOps> dismissView;
  // The player's own wait for gold is running.
  bool bPurse = false;
  // The top bar's multiple is still that of a finished hand.
  bool multipleIsSpent_ = false;
};

}  // namespace parlour::land
