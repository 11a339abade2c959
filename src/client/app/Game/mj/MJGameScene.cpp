/*
 * Runs the Sichuan table from the server's messages: routePlay hands each one to its handler,
 * which moves gameStatus and the view on, while the send methods carry the player's choices back.
 * A new hand passes through onGameStart, the opening animation and gameStart, and the missing
 * suits open the first turn unless the hand starts in play. onSnapshot rebuilds these phases in
 * the middle of a hand, so it has to leave the same state as the live path. The server counts by
 * chair and the view by seat. onGameEnd closes the hand and leads on, at a gold table by way of a
 * result view.
 */
#include <fmt/core.h>

#include <bit>
#include <memory>

#include "client/app/Common/CreateConfig.h"
#include "client/app/Game/mj/scene/MahjongScene.h"
#include "client/app/Game/mj/scene/SichuanRecords.h"
#include "client/net/Records.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"
#include "client/routes/Mahjong.h"
#include "proto/GameServerProtobuf.pb.h"

namespace parlour::mj {
namespace {

constexpr TableTraits kSichuan{.layout = "game/mj/MJGameLayer.layout",
                               .settlement = routes::MJGameEndView,
                               .pickUpResult = routes::MJGameEndNode.path,
                               .goToRecharge = {200, 10},
                               .concede = {200, 9}};

// Indexed by wSubGameID, so the order is fixed by the server's numbering: entry 2 is the table
// that kThreePlayers names and entry 4 that of kTwoPlayers.
constexpr const char* kSubGames[] = {"血战到底", "血流成河", "三人两房", "推倒胡", "两人两房"};
constexpr int kThreePlayers = 2, kTwoPlayers = 4;  // the sub-games with two suits
constexpr int kSuitChosen = 1, kSwapChosen = 2;
constexpr double kSecondsBeforeOpenHands = 1;
// Counted from the same moment as the one second before the open hands, so the hands lie open for
// about two seconds before the gold result appears.
constexpr double kSecondsBeforeGoldResult = 3;

// The usual caps have their names in the room configuration. A cap at another multiple reads like them when the
// multiple is a power of two (a 番 doubles it), and as the multiple itself otherwise.
std::string capName(std::int64_t cap) {
  if (std::string named = CreateConfig201().fanName(cap); !named.empty()) return named;
  const auto multiple = static_cast<std::uint64_t>(cap);
  // A power of two has a single bit, and its position is the number of doublings: a cap of 8 is
  // binary 1000 and reads 3番, while 6 has two bits and falls through to 6倍. The test for cap > 1
  // keeps 1 from reading 0番, and keeps out the most negative number, which as unsigned has a
  // single bit too.
  if (cap > 1 && std::has_single_bit(multiple)) return fmt::format("{}番", std::countr_zero(multiple));
  return fmt::format("{}倍", cap);
}

// The table of Sichuan mahjong, in blood battle and blood flow. A hand may open with the swap of three tiles, then has
// everybody name a missing suit, and goes on after a win until the server ends it.
class MJGameScene : public MahjongScene {
 public:
  explicit MJGameScene(const routes::TableArgs& args)
      : MahjongScene(kSichuan, GlobalUserItem->dwGameID == GameKindID::XLCH ? GameKindID::XLCH : GameKindID::MJ, args) {
  }

  void sendOutCardMsg(TileValue tile) override { sendWith(&pb::cOutCard_200_1::set_cbcarddata, tile); }
  void sendTrusteeMsg(bool trustee) override { sendWith(&pb::cTrustee_200_4::set_btrustee, trustee); }
  void sendClickArrowMsg(TileValue tile) override { sendWith(&pb::cClickArrow_200_8::set_cbcard, tile); }
  void sendQueMsg(int suit) override { sendWith(&pb::cDingQue_200_5::set_cbhuasecode, suit); }
  void sendActionMsg(int operation, TileValue tile, TilePair) override;
  void sendHuanMsg(const Tiles& three) override;

  std::vector<std::string> getRuleTable() const override;
  std::map<int, std::string> chatMsg() const override;
  void huanAnimationEnd() override;
  // Leaves isEnd unset; showGoldResult later turns this same view into the final result if it is
  // still open.
  void openScoreFlow() override { openUI(routes::MJGameEndNode, {.hand = lastHand()}); }

 private:
  bool routePlay(const std::string& name, const NetMessage& message, const BeforeRow& before) override;
  std::optional<int> playersOf(const GameConfig& config) const override;
  std::vector<std::string> ruleLine() const override;
  // Works because the sub-games that fix the number of players are just the two with two suits.
  // One that fixed the number and kept three suits would need a test of its own here.
  bool hasTwoSuits() const { return playersOf(gameConfig).has_value(); }

  void onSnapshot(const pb::gameStatus_100_101& snapshot);
  template <class Status>
  void takeRules(const Status& status);
  void scenePlay(const pb::tagStatusPlay& play);
  int phaseOf(const pb::tagStatusPlay& play) const;
  // False when nobody sits there yet.
  bool restoreSeat(const pb::tagStatusPlay& play, int chair);
  void restoreLateSeat(const pb::tagStatusPlay& play, int chair);
  void restoreWins(int chair, const std::vector<Win>& wins);
  void restoreSwap(const pb::tagStatusPlay& play);
  void restoreSuitChoice(const pb::tagStatusPlay& play);

  void onGameStart(const pb::sGameStart_200_100& start);
  void gameStart(const pb::sGameStart_200_100& start);
  // The banker's turn, with the deal's own offer, when the opening has ended.
  void beginFirstTurn();
  void openSwap(const Tiles& suggested);
  void openSuitChoice();
  // No seat is given because everybody chooses at the same time.
  void countDownForAll() { gameView->dial.setCurPlayer(kNoSeat, dwDingQueTime_); }
  void onChoice(const pb::sGameNotify_200_122& notice);
  void onSwap(const pb::sHuanSanZhang_200_121& swap);
  void onMissingSuits(const pb::sDIGNQUE_200_120& suits);
  void showMissingSuits(const WireTiles& suits, bool inPlace);

  void onSendCard(const pb::sSendCard_200_102& draw) {
    drawTile(draw.wcurrentuser(), offerOf(draw.cbactionmask(), draw.cbcarddata(), draw.gangcardresult()));
  }
  void onOffer(const pb::sOperateNotify_200_104& notice) {
    offer(offerOf(notice.cbactionmask(), notice.cbactioncard()));
  }
  void onClaim(const pb::sOperateResult_200_105& result) { claim(claimOf(result)); }
  void onWin(const pb::sChiHu_200_108& win);
  void onArrows(const pb::sKeHuArrow_200_123& arrows);
  void onHint(const pb::sKeHuData_200_124& hints);
  void onContestPoints(const pb::CSFreeTreasureAddScoreResult_10_201& points);

  void onGameEnd(const pb::sGameEnd_200_106& end);
  void layHandOpen(int chair);
  void showGoldResult(const HandResult& hand);

  int queTips_ = kNone;  // the suit that the server suggests doing without
  // Limits the swap and the suit choice alike. Only a snapshot sets it, and later hands count down
  // from the value last received.
  std::int64_t dwDingQueTime_ = 0;
};

// Only what speaks of the player alone keeps the held seats: the offer on a discard, the arrows, the help towards a
// win and his contest points.
bool MJGameScene::routePlay(const std::string& name, const NetMessage& message, const BeforeRow& before) {
  // A handler's parameter type decides which message it gets. Since the scene is passed to route
  // and not stored, one table built at the first call serves later scenes too.
  static const SeatTable<MJGameScene> kRoutes{
      {Seats::MayChange,
       {&MJGameScene::onSnapshot, &MJGameScene::onGameStart, &MJGameScene::onChoice, &MJGameScene::onSwap,
        &MJGameScene::onMissingSuits, &MJGameScene::onOutCard<pb::sOutCard_200_101>, &MJGameScene::onSendCard,
        &MJGameScene::onClaim, &MJGameScene::onWin, &MJGameScene::onTrustee<pb::sTrustee_200_107>,
        &MJGameScene::onGameEnd, &MJGameScene::onRecharge<pb::SUBSRECHARGE_200_111>,
        &MJGameScene::onDefeated<pb::SUBSDEFEATED_200_112>}},
      {Seats::Kept,
       {&MJGameScene::onOffer, &MJGameScene::onArrows, &MJGameScene::onHint, &MJGameScene::onContestPoints}},
  };
  return kRoutes.route(*this, name, message, before);
}

void MJGameScene::sendActionMsg(int operation, TileValue tile, TilePair) {
  pb::cOperateCard_200_3 answer;
  answer.set_cboperatecode(operation);
  answer.set_cboperatecard(tile);
  AllGameManager->send(answer);
  gameView->bar.hideKongChooser();
}

// Needs three tiles: at throws on a shorter list, and a fourth would be left out without a word.
void MJGameScene::sendHuanMsg(const Tiles& three) {
  pb::cHuanSanZhang_200_7 swap;
  swap.set_cbcard1(three.at(0));
  swap.set_cbcard2(three.at(1));
  swap.set_cbcard3(three.at(2));
  AllGameManager->send(swap);
}

std::optional<int> MJGameScene::playersOf(const GameConfig& config) const {
  if (config.wSubGameID == kThreePlayers) return 3;
  if (config.wSubGameID == kTwoPlayers) return 2;
  return std::nullopt;
}

std::vector<std::string> MJGameScene::getRuleTable() const {
  std::vector<std::string> rules = CreateConfig201().getRule(gameConfig.wPlayRule);
  // Each insert goes to the front, so the later one stands first: the number of rounds, then the
  // cap, then the play rules.
  rules.insert(rules.begin(), capName(gameConfig.wMaxFanRule));
  rules.insert(rules.begin(), fmt::format("{}局", gameConfig.wPlayCountRule));
  return rules;
}

std::vector<std::string> MJGameScene::ruleLine() const {
  std::vector<std::string> rules = getRuleTable();
  if (const char* subGame = valueAt(kSubGames, gameConfig.wSubGameID)) rules.insert(rules.begin(), subGame);
  return rules;
}

std::map<int, std::string> MJGameScene::chatMsg() const {
  return {{1, "唉，搞紧撒，紧到悬啥子"},     {2, "不要杠了，钱都遭你娃杠完了"},       {3, "催啥子嘛，让我再想一下"},
          {4, "搞个铲铲哦，咋个又点炮了"},   {5, "你们太要不得了，咋只晓得按到我割"}, {6, "输家不开口，赢家不许走"},
          {7, "速度些撒，又少打两盘了"},     {8, "下叫咯，好生点打，遭得凶我不管哈"}, {9, "小心点哈，上碰下自扣"},
          {10, "这一天不打麻将，手就痒得慌"}};
}

void MJGameScene::onSnapshot(const pb::gameStatus_100_101& snapshot) {
  clearView();
  if (const auto* free = elementAt(snapshot.sstatusfree(), 0)) {
    takeRules(*free);
    // The lambda points into the message, so sceneFree has to read the scores before it returns.
    sceneFree(free->whadplaycount(), [free](int chair) { return valueAt(free->lusertmpscore(), chair); });
  } else if (const auto* play = elementAt(snapshot.sstatusplay(), 0)) {
    takeRules(*play);
    scenePlay(*play);
  }
}

template <class Status>
void MJGameScene::takeRules(const Status& status) {
  // Has to come before scenePlay, whose choice of phase asks hasTwoSuits and so depends on
  // gameConfig.
  configure(recordOf(valueAt(status.gameconfig(), 0)));
  dwOperateTime = saturatedCast<int>(status.dwoperatetime());
  dwDingQueTime_ = status.dwdingquetime();
}

void MJGameScene::scenePlay(const pb::tagStatusPlay& play) {
  beginRestore();
  gameisend = false;
  gameStream = flowOf(play.tagflowrecord());
  gameStatus = phaseOf(play);
  leftCardCount_ = play.cbleftcardcount();
  queTips_ = play.cbdingquetips();
  wBankerUser = play.wbankeruser();
  // openRestoredTurn gets only the time and the drawn tile; whose turn it is and what he may do is
  // left here for it.
  startData_ = {play.wcurrentuser(), offerOf(play.cbactionmask(), play.cbactioncard(), play.gangcardresult())};
  std::shared_ptr<const pb::tagStatusPlay> held;
  for (int chair = 0; chair < playerCount(); ++chair) {
    if (restoreSeat(play, chair)) continue;
    // The message is gone when this call returns, but a late seat may be filled long after. One
    // copy on the heap is made at the first empty chair and shared by the callbacks of all empty
    // chairs; a full table copies nothing.
    if (!held) held = std::make_shared<const pb::tagStatusPlay>(play);
    layWhenSeated(chair, [this, held, chair] { restoreLateSeat(*held, chair); });
  }

  if (gameStatus == phase::kSwap) {
    restoreSwap(play);
  } else if (gameStatus == phase::kMissingSuit) {
    restoreSuitChoice(play);
  } else {
    if (!hasTwoSuits()) showMissingSuits(play.cbdingque(), true);
    openRestoredTurn(dwOperateTime, play.cbsendcarddata());
  }
  // Last, because most redraws take the tile that a blood-flow winner has just drawn out of his hand.
  for (int chair = 0; chair < playerCount(); ++chair) restoreWins(chair, winsOf(play.chihuright(), chair));
  if (gameStatus == phase::kPlay) restoreMarks(play.woutcarduser(), play.cboutcarddata());
  showCounters();
  showGameCount();
}

// Derives the phase from what is still open. The swap is tested first, because while it lasts the
// suits are unnamed as well. With the swap rule on and cbhuansanzhang {1, 0, 1, 1}, chair 1 is
// pending and the phase is kSwap; with {1, 1, 1, 1} and one suit still kNone it is kMissingSuit,
// or kPlay at a table with two suits.
int MJGameScene::phaseOf(const pb::tagStatusPlay& play) const {
  bool swapPending = false, suitPending = false;
  for (int chair = 0; chair < playerCount(); ++chair) {
    // The test for an empty list keeps a record without swap data from counting everybody as
    // pending.
    swapPending |= !play.cbhuansanzhang().empty() && valueAt(play.cbhuansanzhang(), chair) <= 0;
    suitPending |= valueAt(play.cbdingque(), chair) == kNone;
  }
  if (swapPending && hasRule(rule::kSwapThree)) return phase::kSwap;
  return suitPending && !hasTwoSuits() ? phase::kMissingSuit : phase::kPlay;
}

// The tiles belong to the chair and can be read without a user. The user comes from the table, or
// from freeuserinfo for a player who has left; if both fail, the caller has to wait for somebody
// to sit down.
bool MJGameScene::restoreSeat(const pb::tagStatusPlay& play, int chair) {
  ChairState state{.score = valueAt(play.lusertmpscore(), chair),
                   .hand = handOf(play.cbcarddata(), chair),
                   .handSize = valueAt(play.cbcardcount(), chair),
                   .melds = meldsOf(play.weaveitemarray(), chair),
                   .discards = discardsOf(play.cbdiscardcard(), chair),
                   .trustee = valueAt(play.btrustee(), chair) > 0};
  TableUser user = userAt(chair);
  if (!user) {
    const auto gone = std::ranges::find(play.freeuserinfo(), chair, &pb::tagFreeUserInfo::wchairid);
    if (gone == play.freeuserinfo().end()) return false;
    user = std::make_shared<TableUserItem>(TableUserItem{.dwUserID = gone->dwuserid(),
                                                         .szNickName = gone->sznickname(),
                                                         .szThirdPartyUrl = gone->szheadurl(),
                                                         .wChairID = chair,
                                                         .cbUserStatus = gone->cbuserstatus(),
                                                         .lScore = gone->lscore()});
    state.status = SeatStatus::Left;
  }
  // Comes after Left so that a player who conceded and then went shows as Conceded.
  if (valueAt(play.bdefeatplayer(), chair)) state.status = SeatStatus::Conceded;
  restoreChair(chair, *user, state);
  return true;
}

// scenePlay has gone over the wins while this chair was still empty, so they are laid again here.
void MJGameScene::restoreLateSeat(const pb::tagStatusPlay& play, int chair) {
  if (restoreSeat(play, chair)) restoreWins(chair, winsOf(play.chihuright(), chair));
}

void MJGameScene::restoreWins(int chair, const std::vector<Win>& wins) {
  const int seat = SwitchViewChairID(chair);
  Card2d& area = *gameView->card2d[seat];
  // The hand can be empty because the seat has not been restored yet; restoreLateSeat comes back
  // for it.
  if (wins.empty() || area.handCards.empty()) return;
  area.huCard = {tilesOf(wins)};
  for (const Win& win : wins) {
    if (win.bIsMoreHu) area.diaphaneity.insert(win.chihuCardData);
  }
  // One icon stands for all wins of the seat, and the first win decides it: provider and winner on
  // the same chair is a self-drawn win.
  gameView->effects.showHuIcon(seat, wins.front().wProvideUser == chair ? Effect::SelfDrawn : Effect::Win);
  gameView->getCard(seat);
}

void MJGameScene::restoreSwap(const pb::tagStatusPlay& play) {
  for (int chair = 0; chair < playerCount(); ++chair) {
    const bool chosen = valueAt(play.cbhuansanzhang(), chair) > 0;
    playerAt(chair)->setHuanStatus(chosen ? Progress::Chosen : Progress::Choosing);
    if (!chosen && chair == myChairID()) openSwap(tilesOf(play.cbhuansantips()));
  }
  countDownForAll();
}

void MJGameScene::restoreSuitChoice(const pb::tagStatusPlay& play) {
  // Does not use openSuitChoice, which would show everybody as still choosing.
  for (int chair = 0; chair < playerCount(); ++chair) {
    const bool chosen = valueAt(play.cbdingque(), chair) != kNone;
    playerAt(chair)->setQueStatus(chosen ? Progress::Chosen : Progress::Choosing);
    if (!chosen && chair == myChairID()) gameView->que.showQue(true, queTips_);
  }
  countDownForAll();
}

void MJGameScene::onGameStart(const pb::sGameStart_200_100& start) {
  gameisend = false;
  prepareDeal();
  // The users of a recording are at no table of the session's.
  if (!isReplay) {
    for (const auto& user : start.cbuserinfo()) AllGameManager->onSocketUserEnter(user);
  }
  leftCardCount_ = start.cbleftcardcount();
  queTips_ = start.cbdingquetips();
  // The message is copied into the callback, because the opening can outlast the handler that
  // received it.
  playOpening([this, start] { gameStart(start); });
}

void MJGameScene::gameStart(const pb::sGameStart_200_100& start) {
  // The swap goes first, even with two suits. Without it two suits go straight to play, and
  // otherwise the suit choice opens the hand.
  gameStatus = hasRule(rule::kSwapThree) ? phase::kSwap : hasTwoSuits() ? phase::kPlay : phase::kMissingSuit;
  if (gameStatus == phase::kPlay && start.wcurrentuser() == myChairID()) gameView->canOperateCard = true;
  if (start.lservicescore() > 0) gameView->playFeeAction(start.lservicescore(), gameConfig.wMaxFanRule);
  // The offer at the deal names no tile, hence the 0. The hands are read through references to
  // this call, so dealHands must fetch them before it returns.
  dealHands({start.wcurrentuser(), offerOf(start.cbuseraction(), 0, start.gangcardresult())}, start.wbankeruser(),
            [&](int chair) { return handOf(start.cbcarddata(), chair); });
  if (isReplay) return;
  if (gameStatus == phase::kPlay) return afterOpening([this] { beginFirstTurn(); });

  if (gameStatus == phase::kSwap) {
    for (const int seat : seatsInPlay()) player[seat]->setHuanStatus(Progress::Choosing);
    openSwap(tilesOf(start.cbhuansantips()));
  } else {
    openSuitChoice();
  }
  // During the choices a touch on a tile must not discard it.
  gameView->canOperateCard = false;
  countDownForAll();
}

// Only a turn that nobody has played on meanwhile: a move during the opening has shown whose turn it is now.
void MJGameScene::beginFirstTurn() {
  if (gameStatus == phase::kPlay && !tilesPlayed()) openTurn(dwOperateTime);
}

void MJGameScene::openSwap(const Tiles& suggested) {
  gameView->swap.showHuan(true);
  gameView->swap.standHuanCards(suggested);
}

void MJGameScene::openSuitChoice() {
  gameView->swap.showHuan(false);
  gameView->que.showQue(true, queTips_);
  for (const int seat : seatsInPlay()) {
    player[seat]->setHuanStatus(Progress::Hidden);
    player[seat]->setQueStatus(Progress::Choosing);
  }
}

void MJGameScene::onChoice(const pb::sGameNotify_200_122& notice) {
  MJPlayerNode* seat = playerAt(notice.m_wchairid());
  if (!seat) return;
  const bool own = seat->lPos == kBottom;
  if (notice.m_notifytype() == kSuitChosen) {
    seat->setQueStatus(Progress::Chosen);
    if (own) gameView->que.showQue(false);
  } else if (notice.m_notifytype() == kSwapChosen) {
    seat->setHuanStatus(Progress::Chosen);
    if (own) return gameView->swap.showHuan(false);
    gameView->swap.removeHuanCards(seat->lPos);
  }
}

void MJGameScene::onSwap(const pb::sHuanSanZhang_200_121& swap) {
  queTips_ = swap.cbdingquetips();
  // Each direction has two faces of the die.
  const int direction = swap.cbsice() / 2 + swap.cbsice() % 2;
  // The direction is half the die rounded up: 1 and 2 give 1, 3 and 4 give 2, 5 and 6 give 3. The
  // phase stays kSwap until huanAnimationEnd.
  gameView->swap.huanEnd(tilesOf(swap.cbnewcard()), tilesOf(swap.cboldcard()), direction);
  countDownForAll();
}

// Even with two suits, only the server's word of the missing suits begins the play after a swap.
void MJGameScene::huanAnimationEnd() {
  if (!bStart) return;
  gameStatus = phase::kMissingSuit;
  if (!isReplay) openSuitChoice();
}

void MJGameScene::onMissingSuits(const pb::sDIGNQUE_200_120& suits) {
  showMissingSuits(suits.cbdingque(), false);
  gameStatus = phase::kPlay;
  if (!isReplay) openTurn(dwOperateTime, HandSort::Whole);
}

// Serves the live message and the restore, which differ just in inPlace for the icon. The suits
// are listed by chair, while the view wants the seat that lPos gives.
void MJGameScene::showMissingSuits(const WireTiles& suits, bool inPlace) {
  gameView->que.showQue(false);
  for (int chair = 0; chair < playerCount(); ++chair) {
    MJPlayerNode& seat = *playerAt(chair);
    seat.setQueIcon(valueAt(suits, chair), inPlace);
    seat.setQueStatus(Progress::Hidden);
    gameView->setQueValue(seat.lPos, valueAt(suits, chair));
  }
}

void MJGameScene::onWin(const pb::sChiHu_200_108& win) {
  // The winner of a blood battle is out of the hand, and the help towards a win has nothing more to tell him.
  if (win.wchihuuser() == myChairID() && !isBloodFlow()) gameView->hints.clear();
  // Only the first argument becomes a seat. Winner and provider stay chairs, and the view compares
  // them as such to tell a self-drawn win.
  gameView->oprateHuInfo(SwitchViewChairID(win.wchihuuser()), {.wChiHuUser = win.wchihuuser(),
                                                               .wProviderUser = win.wprovideruser(),
                                                               .cbChiHuCard = win.cbchihucard(),
                                                               .cbWinOrder = win.cbwinorder(),
                                                               .bIsMoreHu = win.bismorehu(),
                                                               .wHuType = win.whutype()});
}

void MJGameScene::onArrows(const pb::sKeHuArrow_200_123& arrows) {
  if (const auto* first = elementAt(arrows.kehuarrow(), 0)) showArrows(tilesOf(first->cbcarddata()));
}

void MJGameScene::onHint(const pb::sKeHuData_200_124& hints) {
  const auto* first = elementAt(hints.kehudata(), 0);
  // An empty message is passed on as nullopt, unlike empty arrows, which change nothing.
  gameView->hints.showHuCards(first ? std::optional(hintOf(first->cbkehucount(), first->kehudatalist()))
                                    : std::nullopt);
}

void MJGameScene::onContestPoints(const pb::CSFreeTreasureAddScoreResult_10_201& points) {
  if (points.dwuserid() == GlobalUserItem->dwUserID) showFlyTips(fmt::format("大奖赛积分 +{}", points.dwaddscore()));
}

void MJGameScene::onGameEnd(const pb::sGameEnd_200_106& end) {
  closeUI(routes::MyheadView);
  gameisend = true;
  const bool forGold = atPickup();
  // Stores the result that lastHand and layHandOpen read below, so it has to come first. The flag
  // is false only in blood flow away from a gold table.
  closeHand(handEndOf(end, forGold || !isBloodFlow()), share(end));

  HandResult hand = lastHand();
  for (int chair = 0; chair < playerCount(); ++chair) {
    // Gold has changed hands with every win and kong already.
    if (!forGold) playerAt(chair)->updateScore(GameEndData->chairs[chair].lGameScore);
    hand.users.push_back(showTotal(chair, forGold));
    layHandOpen(chair);
  }
  if (!forGold) return leadOn({});
  // The hand is copied into the callback, as the local one is gone after three seconds.
  after(kSecondsBeforeGoldResult, [this, hand] { showGoldResult(hand); });
}

void MJGameScene::layHandOpen(int chair) {
  const ChairResult& result = GameEndData->chairs[chair];
  Card2d* area = gameView->card2d[SwitchViewChairID(chair)];
  area->handCards = result.cbCardData;
  if (!result.wonTiles.empty()) area->handCards.push_back(Card2d::kWonTiles);
  area->after(kSecondsBeforeOpenHands, [area] { area->showHandCards(HandSort::KeepDrawnApart, {.faceUp = true}); });
}

void MJGameScene::showGoldResult(const HandResult& hand) {
  RePickBtn->setVisible(true);
  // The player may have opened the score flow meanwhile; then that view is turned into the final
  // result instead of a second one opening.
  if (const auto flow = getUI(routes::MJGameEndNode)) return flow->showGameEnd(hand);
  openUI(routes::MJGameEndNode, {.hand = hand, .isEnd = true});
}

// Its constructor runs at the start of the program and ties the route to the class. Nothing else
// leads here from outside, as the rest lies in an unnamed namespace.
const RegisterView<MJGameScene> registration(routes::MJGameScene);

}  // namespace
}  // namespace parlour::mj
