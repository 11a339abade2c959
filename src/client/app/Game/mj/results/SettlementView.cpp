/*
 * Builds the settlement popup from the hand that the scene holds, and rebuilds it in place for the
 * totals. The constructor gathers users, record and rules, and onCreate runs initview, which fills
 * the rows, binds the buttons and then calls finishPage. The page is not stored but derived from
 * the record, so setting showBigEnd and running initview again is the whole step from the last
 * hand to the totals. Derived classes supply the tiles and the hand count and can replace the main
 * button, the counters and the final page.
 */
#include "client/app/Game/mj/results/SettlementView.h"

#include "client/app/Common/CreateConfig.h"
#include "client/app/DataCenter.h"
#include "client/app/Game/mj/table/TileNode.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/events.h"
#include "client/net/AllGameManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Rooms.h"
#include "client/services.h"

namespace parlour::mj {
namespace {

constexpr const char* kLayout = "game/mj/MJGameEndView.layout";
constexpr const char* kConfirm = "common/common/Word_Confirm_White.png";
constexpr Color kLostText{208, 215, 235};
constexpr float kLostTitleY = 233;
constexpr double kSecondsBetweenShares = 3;
constexpr int kToAFriend = 0;

// A match's result makes the session forget its users, but the seats still know them.
TableUserItem userAt(int chair, const HandResult& hand, const TableScene& scene) {
  // The result's own users come first. If it has a list with a blank entry for this chair, the
  // seat is asked and not the session.
  if (chair < std::ssize(hand.users) && hand.users[chair]) return *hand.users[chair];
  const TableUser known = AllGameManager->getTableUserItem(AllGameManager->GetTableID(), chair, true);
  // The session counts only when the result brought no users at all, and never for a replay, whose
  // players need not be those of the current session.
  if (known && hand.users.empty() && !hand.isReplay) return *known;
  const MJPlayerNode* seat = scene.playerAt(chair);
  // With no seat or no info the item is blank, and showPlayer then leaves the head alone.
  return seat && seat->info ? *seat->info : TableUserItem{};
}

void openLobby() { switchUI(routes::GameLobbyLayer, {GameKindID::MJ}); }

}  // namespace

// scene_ is declared first and so is ready when the other members read it. record_ is never null:
// without a finished hand it is an empty one. Otherwise it is shared with the scene, so showBigEnd
// set here is seen there too.
SettlementView::SettlementView(const HandResult& hand)
    : PopboxBaseView(kLayout),
      scene_(sceneOf(hand)),
      record_(scene_ && scene_->GameEndData ? scene_->GameEndData : std::make_shared<HandEnd>()),
      config_(scene_ ? scene_->gameConfig : GameConfig{}),
      atMatch_(scene_ && scene_->atMatch()),
      isReplay_(hand.isReplay) {
  // One user is pushed for each chair in turn, so an index in users_ is a chair number. The own
  // chair is the one that the scene turns to the bottom of the screen, which is also right for a
  // replay watched from another seat.
  for (int chair = 0; scene_ && scene_->GameEndData && chair < scene_->playerCount(); ++chair) {
    users_.push_back(userAt(chair, hand, *scene_));
    if (scene_->SwitchViewChairID(chair) == kBottom) ownChair_ = chair;
  }
}

void SettlementView::onCreate() {
  // The subscription stands before initview, which requests the share state, so that the listener
  // is in place by then.
  if (GConfig->isSecondBrand())
    GDispatcher->subscribe(E_PLAYER_INFO_SHARE_CHANGED, this, &SettlementView::onShareState);
  initview();
}

SettlementView::Page SettlementView::page() const {
  // showBigEnd matters only once bFinish is 1. Until it is set, a finished room still shows its
  // last hand.
  return record_->bFinish != 1 ? Page::Hand : record_->showBigEnd ? Page::Final : Page::LastHand;
}

void SettlementView::initview() {
  if (scene_) scene_->bShowHuTip = false;
  std::string rules;
  for (const std::string& name : CreateConfig201().getRule(config_.wPlayRule)) rules += name + " ";
  setText("Text_Rule", rules);

  page() == Page::Final ? showFinalResult() : showHandResult();
  bindMainButton(page());
  // This has to follow bindMainButton, which may have set another image on the same sprite.
  if (atMatch_ && AllGameManager->iMatchType == MatchType::Elimination) find<Sprite>("Image_ok")->setImage(kConfirm);
  bindShareButton();
  finishPage(page());
  // This follows the binding of the buttons because it hides the share and main buttons and puts
  // Button_Back in their place.
  if (isReplay_) showReplayButton();
  if (GConfig->isSecondBrand()) GDataCenter->getPlayerData().reqPersonalShare();
}

// The buttons.

void SettlementView::setMainButton(std::string_view label, std::function<void()> action) {
  if (!label.empty()) find<Sprite>("Image_ok")->setImage(label);
  onTap("Button_ok", Sound::Click, std::move(action));
}

void SettlementView::bindMainButton(Page page) {
  // At a match the button just closes the popup. Sending ready, disconnecting and turning to the
  // totals belong to the room pages below.
  if (atMatch_) {
    return setMainButton(page == Page::LastHand ? kConfirm : "", [this, page] {
      // initview has cleared this flag, and at a match only leaving the last hand's page sets it
      // again.
      if (scene_ && page == Page::LastHand) scene_->bShowHuTip = true;
      close();
    });
  }
  switch (page) {
    case Page::Hand:
      return setMainButton("", [this] {
        // The scene may have gone while the popup was open, so the handle is tested at the tap.
        // The table is cleared before the ready message so that the next hand starts on an empty
        // one.
        if (scene_) {
          scene_->clearTable();
          scene_->sendReadyMsg();
        }
        close();
      });
    case Page::LastHand:
      scene_->sceneNode().stopAllActions();
      // This runs while the page is being built, not at the tap, so whatever follows must do
      // without the connection. A replay leaves it as it is.
      if (!isReplay_) AllGameManager->disconnect();
      return setMainButton("common/common/Word_FniallyGrade.png", [this] {
        // The flag comes first because initview picks the page by it. The layout is loaded anew
        // since the hand page has changed its images, colours and positions, and initview then
        // binds the new buttons.
        record_->showBigEnd = true;
        layout()->removeAllChildren();
        layout()->addChild(loadLayout(kLayout));
        initview();
      });
    case Page::Final:
      find("Image_GameFinish")->setVisible(true);
      return setMainButton("common/common/Word_Return_yellow.png", [] {
        openLobby();
        AllGameManager->disconnect();
      });
  }
}

void SettlementView::showReplayButton() {
  find("Button_share")->setVisible(false);
  find("Button_ok")->setVisible(false);
  Widget* back = onTap("Button_Back", Sound::CloseWindow, [] {
    openLobby();
    openUI(routes::BattleRecordView);
  });
  back->setVisible(true);
  back->setX(0);
}

void SettlementView::bindShareButton() {
  if (GConfig->bQuick) {
    find("Button_share")->setVisible(false);
    find("Button_ok")->setX(0);
  } else if (GConfig->isSecondBrand()) {
    onLockedTap("Button_share", Sound::Click, kSecondsBetweenShares, [this] { shareScreen(); });
  } else {
    onTap("Button_share", Sound::Click, [] { LobbyUtils::wxShareToFriend({.text = "青禾四川麻将，下载夺IPhone"}); });
  }
}

void SettlementView::shareScreen() {
  // The daily share is requested only from the totals of a room that has played all its hands, say
  // 8 of 8. isShared_ starts as true, so nothing is requested until a state of not shared has
  // arrived.
  const bool playedOut = page() == Page::Final && config_.wHadPlayCount == config_.wPlayCountRule;
  if (playedOut && !isShared_) GDataCenter->getPlayerData().reqDailyFirstShare();
  find("Image_share_bubble")->setVisible(false);
  Node* cover = find("Panel_share");
  cover->setVisible(GHost->device.getTargetPlatform() == host::Platform::Android);
  // The bubble is hidden before the capture, and the cover, shown on Android only, is taken away
  // whatever the outcome. The callback is tied to the cover because the answer may come after the
  // page has gone.
  LobbyUtils::capAndShareTowx(kToAFriend, guarded(cover, [cover](bool) { cover->setVisible(false); }));
}

void SettlementView::onShareState(bool shared) {
  isShared_ = shared;
  // The state is kept on every page, but the bubble belongs to the totals of a room, where it
  // shows as long as nothing has been shared.
  if (page() == Page::Final && !atMatch_) find("Image_share_bubble")->setVisible(!shared);
}

// The rows.

void SettlementView::showHandResult() {
  int rowsTaken = 1;
  for (int chair = 0; chair < std::ssize(users_); ++chair) {
    // The own player takes the top row and the others follow in chair order. With own chair 2 of
    // four, chairs 0, 1, 2 and 3 go to player_2, player_3, player_1 and player_4.
    setPlayerInfo(rowAt(chair == ownChair_ ? 0 : rowsTaken++), chair);
  }
  setText("Text_game_count", handCount(config_));
  find("Text_game_count")->setVisible(!atMatch_);
  // The layout as loaded suits a gain or 0, so only a loss repaints it.
  if (!hasLost()) return;

  for (const char* half : {"Image_bg_L", "Image_bg_R"}) find<Sprite>(half)->setImage(tableImage("db2"));
  find<Sprite>("Image_title")->setImage(tableImage("biaoti22"));
  find("Image_title")->setY(kLostTitleY);
  find<Text>("Text_Rule")->setTextColor(kLostText);
}

void SettlementView::setPlayerInfo(Node* row, int chair) {
  showPlayer(row, chair);
  const MJPlayerNode* seat = scene_->playerAt(chair);
  row->child("Image_Zhuang")->setVisible(seat && seat->isBanker());
  showScore(row, "Text_score", resultOf(chair).lGameScore);
  showHand(row, chair);
  if (chair == ownChair_) showOwnRow(row, hasLost());
  // This asks about the own player's loss, not that of the row's player: the text of all rows must
  // suit the background, which changes as a whole.
  if (!hasLost()) return;
  for (const char* text : {"Text_name", "Text_Pa", "Text_hu", "Text_fan"})
    findIn<Text>(row, text)->setTextColor(kLostText);
}

void SettlementView::showFinalResult() {
  find<Sprite>("Image_title")->setImage("common/common/Word_Game_Over.png");
  find("Text_Rule")->setVisible(false);
  // Unlike on a hand's page, rows here follow the chairs, and the own player is found by the row's
  // background alone.
  for (int chair = 0; chair < std::ssize(users_); ++chair) setEndPlayerInfo(rowAt(chair), chair);
}

std::vector<int> SettlementView::counters(const ActionCensus& census) const {
  return {census.wZiMoCount, census.wJiePaoCount, census.wDianPaoCount, census.wAnGangCount, census.wMingGangCount};
}

void SettlementView::setEndPlayerInfo(Node* row, int chair) {
  const ChairResult& result = resultOf(chair);
  showPlayer(row, chair);
  int number = 0;
  // The first count goes to Panel_Num_1, the second to Panel_Num_2 and so on. A class that returns
  // a longer list from counters needs as many panels in its layout, while panels beyond the list
  // are not touched.
  for (const int count : counters(result.paiJuActionCensus)) {
    Node* counter = row->child("Panel_Num_" + std::to_string(++number));
    counter->setVisible(true);
    counter->child<Label>("Text_Num_" + std::to_string(number))->setText(std::to_string(count));
  }
  showScore(row, "Text_end_score", result.lUserTmpScore);
  if (chair == ownChair_) showOwnRow(row, result.lUserTmpScore < 0);
}

void SettlementView::showPlayer(Node* row, int chair) {
  const TableUserItem& user = users_[chair];
  // At a match the other players appear under an alias and keep the layout's head picture. Both
  // must be withheld together, or the head would give the name away.
  const bool masked = atMatch_ && chair != ownChair_;
  row->setVisible(true);
  row->child<Label>("Text_name")->setText(masked ? MJPlayerNode::kMatchAlias : Utils::ellipsize(user.szNickName));
  if (!masked && user.dwUserID != 0) showHead(findIn<Sprite>(row, "Image_head"), user);
}

void SettlementView::showOwnRow(Node* row, bool lost) {
  for (const char* half : {"Image_l", "Image_l_0"}) {
    row->child<Sprite>(half)->setImage(tableImage(lost ? "zijidilan2" : "zijidilan"));
  }
}

}  // namespace parlour::mj
