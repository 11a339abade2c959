/*
 * Runs a table of Jiangxi mahjong by turning server messages into changes of the scene and its
 * game view. routePlay hands a message to its handler, which unpacks the fields for the common
 * MahjongScene steps or for gameView->jing, where the wild tiles are shown. A hand goes from
 * onGameStart through the opening to gameStart and startWildTiles, then through draws, offers and
 * claims to onWin and onGameEnd; scenePlay instead enters a running hand from a snapshot. The
 * handlers share gameStatus, by which onScoreChange decides whether a payment is shown. The
 * player's answers leave through the send methods.
 */
#include <fmt/core.h>

#include "client/app/Common/CreateConfig.h"
#include "client/app/Game/mj/scene/JiangxiRecords.h"
#include "client/app/Game/mj/scene/MahjongScene.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Mahjong.h"
#include "proto/GameServerProtobuf.pb.h"

namespace parlour::mj {
namespace {

constexpr TableTraits kJiangxi{.layout = "game/mj/JXMJGameLayer.layout",
                               .settlement = routes::JXMJGameEndView,
                               .pickUpResult = routes::JXMJGameEndView.path,
                               .goToRecharge = {200, 7},
                               .concede = {200, 6}};

constexpr int kThreePlayers = 8192, kTwoPlayers = 4096;  // bits of the rules

// The table of Jiangxi mahjong. Each hand turns up two pairs of wild tiles, which score before the play and after the
// win, and the server waits until the table has shown all that. The first win ends the hand.
class JXMJGameScene : public MahjongScene {
 public:
  explicit JXMJGameScene(const routes::TableArgs& args) : MahjongScene(kJiangxi, GameKindID::JXMJ, args) {}

  // In this and the next two methods the setter passed in is what names the message type as well
  // as the field to fill.
  void sendOutCardMsg(TileValue tile) override { sendWith(&pb::cNMOutCard_200_1::set_cbcarddata, tile); }
  void sendTrusteeMsg(bool trustee) override { sendWith(&pb::cNMTrustee_200_3::set_btrustee, trustee); }
  void sendClickArrowMsg(TileValue tile) override { sendWith(&pb::cNMClickArrow_200_8::set_cbcard, tile); }
  void sendActionMsg(int operation, TileValue tile, TilePair chow) override;

  std::vector<std::string> getRuleTable() const override;
  std::map<int, std::string> chatMsg() const override;

 private:
  bool routePlay(const std::string& name, const NetMessage& message, const BeforeRow& before) override;
  std::optional<int> playersOf(const GameConfig& config) const override;
  void tick() override;
  void adoptOwnChair() const;

  template <class Snapshot>
  void takeRules(const Snapshot& snapshot);
  void onFreeSnapshot(const pb::sNMStatusFree_100_101& free);
  void scenePlay(const pb::sNMStatusPlay_100_101& play);

  void onGameStart(const pb::sNMGameStart_200_100& start);
  void gameStart(const pb::sNMGameStart_200_100& start);
  void startWildTiles();
  void onUpperPair(const pb::sNMJingUp_200_110& pair);
  void onLowerPair(const pb::sNMJingDown_200_111& pair);
  void onJingScore(const pb::sNMJingScoreInfo_200_112& round) { gameView->jing.updateJingScore(jingScoreOf(round)); }
  // The banker may be named anew once the wild tiles are done, so the value from onGameStart is
  // not final.
  void onJingEnd(const pb::sNMOperaJingEnd_200_114& end) { wBankerUser = end.wbankeruser(); }

  // The offer on a draw holds the actions, the drawn tile and the kongs. Chows are added in
  // onOffer and in scenePlay, not here.
  void onSendCard(const pb::sNMSendCard_200_102& draw) {
    drawTile(draw.wcurrentuser(), offerOf(draw.cbactionmask(), draw.cbcarddata(), draw.gangcardresult()));
  }
  void onOffer(const pb::sNMOperateNotify_200_103& notice);
  void onClaim(const pb::sNMOperateResult_200_104& result);
  void onWin(const pb::sNMChiHu_200_107& win);
  void onScoreChange(const pb::sNMScoreChange_200_109& change);
  void onArrows(const pb::sNMKeHuArrow_200_131& arrows) { showArrows(tilesOf(arrows.cbcarddata())); }
  void onHint(const pb::sNMKeHuData_200_132& hint) {
    gameView->hints.showHuCards(hintOf(hint.cbkehucount(), hint.kehudatalist()));
  }
  void onGameEnd(const pb::sNMGameEnd_200_105& end);
};

// In a match the players of a table come with its deal. What the session knows of one holds over what the deal says.
void enterMatchPlayer(const pb::tagUserInfoHead_3_100& entry) {
  GameSession& session = *AllGameManager;
  const TableUser fresh = std::make_shared<TableUserItem>(TableUserItem{.dwUserID = entry.dwuserid(),
                                                                        .dwGameID = entry.dwgameid(),
                                                                        .wFaceID = entry.wfaceid(),
                                                                        .dwCustomID = entry.dwcustomid(),
                                                                        .cbGender = entry.cbgender(),
                                                                        .szNickName = entry.sznickname(),
                                                                        .szThirdPartyUrl = entry.szheadurl(),
                                                                        .wTableID = session.GetTableID(),
                                                                        .wChairID = entry.wchairid()});
  // The seat gets the fresh record first. The lookup by user id then decides which record enters:
  // the session's own if there is one, otherwise the one built from the deal.
  session.onUpDataTableUser(fresh->wTableID, fresh->wChairID, fresh);
  const TableUser known = session.GetUserItem(fresh->dwUserID);
  session.onSocketUserEnter(known ? *known : *fresh);
}

// Only what speaks of the player alone keeps the held seats: the offer on a discard, the arrows and the help towards
// a win.
bool JXMJGameScene::routePlay(const std::string& name, const NetMessage& message, const BeforeRow& before) {
  // Built once and shared by all scenes of this class, so it holds member pointers and gets the
  // scene with each call. A new handler has to be listed here to be reached, under the group that
  // fits what it does to the seats.
  static const SeatTable<JXMJGameScene> kRoutes{
      {Seats::MayChange,
       {&JXMJGameScene::onFreeSnapshot, &JXMJGameScene::scenePlay, &JXMJGameScene::onGameStart,
        &JXMJGameScene::onUpperPair, &JXMJGameScene::onLowerPair, &JXMJGameScene::onJingScore,
        &JXMJGameScene::onJingEnd, &JXMJGameScene::onOutCard<pb::sNMOutCard_200_101>, &JXMJGameScene::onSendCard,
        &JXMJGameScene::onClaim, &JXMJGameScene::onWin, &JXMJGameScene::onScoreChange,
        &JXMJGameScene::onTrustee<pb::sNMTrustee_200_106>, &JXMJGameScene::onGameEnd,
        &JXMJGameScene::onRecharge<pb::sNMSubRecharge_200_129>,
        &JXMJGameScene::onDefeated<pb::sNMSubSdefeated_200_130>}},
      {Seats::Kept, {&JXMJGameScene::onOffer, &JXMJGameScene::onArrows, &JXMJGameScene::onHint}},
  };
  return kRoutes.route(*this, name, message, before);
}

// Both chow tiles are sent whatever the operation is, so `chow` must hold values even when the
// answer is not a chow. The kong chooser closes once an answer has gone out.
void JXMJGameScene::sendActionMsg(int operation, TileValue tile, TilePair chow) {
  pb::cNMOperateCard_200_2 answer;
  answer.set_cboperatecode(operation);
  answer.set_cboperatecard(tile);
  answer.set_cbweaveitem1(chow[0]);
  answer.set_cbweaveitem2(chow[1]);
  AllGameManager->send(answer);
  gameView->bar.hideKongChooser();
}

std::optional<int> JXMJGameScene::playersOf(const GameConfig& config) const {
  // Three players win if both bits are set, as in 12288 = 8192 + 4096. With neither bit the rules
  // name no count, and the caller gets nullopt.
  if ((config.wPlayRule & kThreePlayers) != 0) return 3;
  if ((config.wPlayRule & kTwoPlayers) != 0) return 2;
  return std::nullopt;
}

std::vector<std::string> JXMJGameScene::getRuleTable() const {
  std::vector<std::string> rules = CreateConfig201().getRule(gameConfig.wPlayRule);
  // The number of hands is not part of the list from getRule, so it is put in front as a line of
  // its own.
  rules.insert(rules.begin(), fmt::format("{}局", gameConfig.wPlayCountRule));
  return rules;
}

// There is no seventh phrase.
std::map<int, std::string> JXMJGameScene::chatMsg() const {
  return {{1, "快点啦，时间很宝贵的！"},  {2, "一路屁胡，走向胜利！"},     {3, "上碰下自摸，大家要小心嗷！"},
          {4, "好汉不胡头三把！"},        {5, "先胡不算胡，后胡金满桌。"}, {6, "呀，打错了怎么办"},
          {8, "很高兴能和大家一起打牌呀"}};
}

void JXMJGameScene::tick() {
  MahjongScene::tick();
  gameView->jing.putTilesAtRest();
}

// The player's own record knows of a new chair before the session does.
void JXMJGameScene::adoptOwnChair() const {
  // Changes the session, not the scene, which is why it can be const. It runs before seats are
  // laid out in scenePlay and in onGameStart, and again in gameStart. A replay keeps its chair,
  // and without an own record there is nothing to adopt.
  const TableUser me = AllGameManager->GetMeUserItem();
  if (isReplay || !me) return;
  AllGameManager->_wChairID = me->wChairID;
  if (atMatch()) AllGameManager->_matchMyChairID = me->wChairID;
}

// The part that both snapshots share. The old view is cleared before the new rules are set, and
// the rules must be there before scenePlay walks the chairs, because playersOf reads the player
// count from them.
template <class Snapshot>
void JXMJGameScene::takeRules(const Snapshot& snapshot) {
  clearView();
  configure(jiangxiConfigOf(snapshot));
  dwOperateTime = saturatedCast<int>(snapshot.cbtimeoperate());
}

void JXMJGameScene::onFreeSnapshot(const pb::sNMStatusFree_100_101& free) {
  takeRules(free);
  // The lambda refers to `free` itself, so it is good only while this handler runs.
  sceneFree(free.whadplaycount(), [&](int chair) { return valueAt(free.lusertmpscore(), chair); });
}

void JXMJGameScene::scenePlay(const pb::sNMStatusPlay_100_101& play) {
  adoptOwnChair();
  takeRules(play);
  beginRestore();
  gameStatus = phase::kPlay;
  leftCardCount_ = play.cbleftcardcount();
  wBankerUser = play.wbankeruser();
  gameView->jing.setJingInfo(pairOf(play.cbmagic_cardup()), pairOf(play.cbmagic_carddown()));
  // The snapshot was taken before the wild tiles were dealt with. The server waits for the table
  // to show them, so the showing is started here again.
  if (!play.boperaedjing()) gameView->jing.runShangJingAction();

  for (int chair = 0; chair < playerCount(); ++chair) {
    ChairState state{.score = valueAt(play.lplayersscore(), chair),
                     .hand = handOf(play.cbcarddata(), chair),
                     .handSize = valueAt(play.cbcardcount(), chair),
                     .melds = meldsOf(play.weaveitemarray(), chair),
                     .discards = discardsOf(play.cbdiscardcard(), chair),
                     .trustee = valueAt(play.mbtrustee(), chair),
                     .status = valueAt(play.bdefeatplayer(), chair) ? SeatStatus::Conceded : SeatStatus::None};
    // A seated player's chair is restored at once. For an empty one the state waits with a
    // callback, which asks for the user anew because there is none yet.
    if (const TableUser user = userAt(chair)) {
      restoreChair(chair, *user, state);
      continue;
    }
    // The state is moved into the callback, so nothing in this round of the loop may use it
    // afterwards.
    layWhenSeated(chair, [this, chair, state = std::move(state)] { restoreChair(chair, *userAt(chair), state); });
  }
  // Whose turn it is and what is offered go into startData_ before the turn is opened:
  // openRestoredTurn itself is given just the countdown and the drawn tile.
  startData_ = {play.wcurrentuser(), withChows(offerOf(play.cbactionmask(), play.cbactioncard(), play.gangcardresult()),
                                               play.seatcarditem())};
  openRestoredTurn(play.cbcountdown(), play.cbsendcarddata());
  restoreMarks(play.woutcarduser(), play.cboutcarddata());
  showCounters();
  showGameCount();
}

void JXMJGameScene::onGameStart(const pb::sNMGameStart_200_100& start) {
  bSend200_4 = false;
  adoptOwnChair();
  prepareDeal();
  if (atMatch()) {
    // The players of a match are entered before the opening, so that the deal finds them in their
    // seats.
    for (const auto& entry : start.cbuserinfo()) enterMatchPlayer(entry);
  }
  wBankerUser = start.wbankeruser();
  leftCardCount_ = start.cbleftcardcount();
  gameView->bPlayJingAction = JingAction::StartOrWin;
  // The first callback keeps its own copy of the message, so it does not depend on how long the
  // caller keeps the original.
  playOpening([this, start] { gameStart(start); }, [this] { startWildTiles(); });
}

void JXMJGameScene::gameStart(const pb::sNMGameStart_200_100& start) {
  // With this status onScoreChange does not count the hand as in play yet, as its test asks for a
  // status above kWaiting.
  gameStatus = phase::kWaiting;
  // A replay has its rules in the recording, and they must be set before the hands are dealt.
  if (isReplay) configure(replay_->data().sGameconfig);
  adoptOwnChair();
  if (start.lservicescore() > 0) gameView->playFeeAction(start.lservicescore());
  dealHands({start.wcurrentuser(), offerOf(start.cbuseraction(), 0, start.gangcardresult())}, start.wbankeruser(),
            [&](int chair) { return handOf(start.cbcarddata(), chair); });
  // Comes after dealHands, so that the hand is locked whatever the deal has set: the wild tiles
  // are still to be shown.
  gameView->canOperateCard = false;
}

// In a replay the recorded pairs start it.
void JXMJGameScene::startWildTiles() {
  gameView->bPlayJingAction = JingAction::Idle;
  if (isReplay) return;
  // With this rule the score display is refreshed without a round's data, and the showing of the
  // pairs is not started.
  if (hasRule(rule::kMirror)) return gameView->jing.updateJingScore();
  gameView->jing.runShangJingAction();
}

void JXMJGameScene::onUpperPair(const pb::sNMJingUp_200_110& pair) {
  gameView->jing.setJingTag(TilePair{pair.cbjingcard(), pair.cbjingcard1()});
  gameView->jing.runShangJingAction();
  // The upper pair is known from here on, so the player's own hand is drawn again. The lower pair
  // does not lead to this.
  gameView->card2d[kBottom]->showHandCards(HandSort::KeepDrawnApart);
}

void JXMJGameScene::onLowerPair(const pb::sNMJingDown_200_111& pair) {
  // The message carries the lower pair alone, so nullopt takes the place of the upper one.
  gameView->jing.setJingTag(std::nullopt, TilePair{pair.cbjingcard(), pair.cbjingcard1()});
  gameView->jing.runShangJingAction();
}

void JXMJGameScene::onOffer(const pb::sNMOperateNotify_200_103& notice) {
  offer(withChows(offerOf(notice.cbactionmask(), notice.cbactioncard(), notice.gangcardresult()),
                  notice.tageatcarditem()));
}

void JXMJGameScene::onClaim(const pb::sNMOperateResult_200_104& result) {
  WeaveItem meld = claimOf(result);
  // The tiles of the meld are filled in from the message here, before claim lays it.
  meld.cbEatCards = tilesOf(result.cbweaveitem());
  claim(meld);
}

void JXMJGameScene::onWin(const pb::sNMChiHu_200_107& win) {
  // The chair comes from the server and is checked before it changes the status or picks a seat of
  // the view.
  if (!isAtTable(win.wchihuuser(), "a win")) return;
  gameStatus = phase::kWon;
  gameView->oprateHuInfo(
      SwitchViewChairID(win.wchihuuser()),
      {.wChiHuUser = win.wchihuuser(), .wProviderUser = win.wprovideruser(), .cbChiHuCard = win.cbchihucard()});
}

// Outside the play only the payment for a win is shown; the end of the hand sets the totals anyway.
void JXMJGameScene::onScoreChange(const pb::sNMScoreChange_200_109& change) {
  const bool inPlay = gameStatus > phase::kWaiting && gameStatus < phase::kWon;
  // The exchange clears the flag as it reads it, so one win lets one payment through and a second
  // is ignored until the flag is set again. During play the flag is not touched.
  if (!inPlay && !std::exchange(gameView->bChiHu, false)) return;
  for (int chair = 0; chair < playerCount(); ++chair)
    playerAt(chair)->updateScore(valueAt(change.lchangescore(), chair));
}

void JXMJGameScene::onGameEnd(const pb::sNMGameEnd_200_105& end) {
  // Comes first, because the loop below reads the chairs' tiles from GameEndData.
  closeHand(handEndOf(end), share(end));
  std::vector<TableUser> users;
  for (int chair = 0; chair < playerCount(); ++chair) {
    users.push_back(showTotal(chair, true));
    Card2d& area = *gameView->card2d[SwitchViewChairID(chair)];
    // The chair alone does not prove a win: wwinorder can be 0 with no winner, and chair 0 would
    // then be given a winning tile. It is set before showHandCards draws the area.
    if (chair == end.wwinorder() && end.dwchihuright() > 0) area.huCard = {end.cbchihucarddata()};
    area.handCards = GameEndData->chairs[chair].cbCardData;
    area.showHandCards(HandSort::KeepDrawnApart, {.faceUp = true});
  }
  leadOn(std::move(users));
}

// Registers the scene for its route when the program starts. The class is local to this namespace,
// so it is reached through the route and not by name.
const RegisterView<JXMJGameScene> registration(routes::JXMJGameScene);

}  // namespace
}  // namespace parlour::mj
