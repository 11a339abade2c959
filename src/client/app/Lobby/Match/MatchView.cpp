/*
 * Runs the match hall, where the player picks a game and then sees its matches. The game in
 * gameID_ and the tab in curSel_ decide which rows updateListView builds, so a change of either
 * must be followed by a rebuild. The constructor sets the game before anything is drawn from it,
 * and sends its requests only after the widgets have subscribed. Builds with one game go straight
 * to the list of matches.
 */
#include "client/app/Common/RankStrip.h"
#include "client/app/Data/HeadIcon.h"
#include "client/app/DataCenter.h"
#include "client/app/Lobby/Match/GameMatchItemNode.h"
#include "client/app/Lobby/Match/MatchPurse.h"
#include "client/app/Lobby/Match/SeasonPanel.h"
#include "client/net/AllGameManager.h"
#include "client/net/LoginNetManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Rooms.h"
#include "client/routes/Shop.h"

namespace parlour {
namespace {

using enum GameKindID;

// Indexed by tab - 1: tab 1 lists the rooms of node 3, tab 2 those of node 1 and tab 3 those of
// node 2.
constexpr int kNodeOfTab[] = {3, 1, 2};
constexpr Size kRowSize{804, 130};
constexpr Size kHeadSize{76, 76}, kChangedHeadSize{84, 84};

constexpr std::pair<const char*, GameKindID> kGameButtons[] = {
    {"Button_XLCH", XLCH}, {"Button_XZDD", MJ}, {"Button_JQQD", JXMJ}, {"Button_1", HLDDZ}, {"Button_3", DDZ}};

std::string_view titleOf(GameKindID kind) {
  switch (kind) {
    case MJ: return "word_xz";
    case XLCH: return "word_xl";
    case JXMJ: return "word_jx";
    default: return "MJ_Match_Title";
  }
}

// These builds have no choice of game.
bool offersOneGame() { return GConfig->G_IOSAudit || GConfig->_bLine; }

// The match hall. It has two faces, the choice of a game and that game's matches under three tabs.
class MatchView : public ViewBase, public routes::MatchOps {
 public:
  explicit MatchView(const routes::OptionalKindArgs& args) : ViewBase("lobby/matchView/MatchView.layout") {
    // Under _bLine a request for JXMJ becomes MJ. Without a kind in the arguments the game already
    // in GlobalUserItem is kept.
    setGame(GConfig->_bLine && args.kind == JXMJ ? MJ : args.kind.value_or(GlobalUserItem->dwGameID));
    setUpBars();
    setUpChoice();
    setUpTabs();
    showChoice(true);
    updateListView();
    // Comes after showChoice(true), because it turns the view to the other face.
    if (offersOneGame()) narrowToOneGame();
    fitScreen();

    GDispatcher->subscribe(E_MJ_PLAYER_INFO_CHANGED, this, &MatchView::onPlayerInfoChanged);
    // The purse and the season panel subscribed during the set-up above, so the answers to these
    // requests find their listeners.
    GDataCenter->getPlayerData().reqUpdateResource();
    if (!GConfig->_bLine) GDataCenter->getWarfareData().reqWarfareInfo();
    stage().resources().loadSheet("lobby/warfare/WarfarePlist.plist");
    AllGameManager->leaveTables();
  }

  void updateListView() override {
    listView_->removeAllItems();
    // A match gets a row when its wServerID is that of a match room of the current game and tab.
    // One room can give several rows or none, and rows follow the order of the rooms first.
    for (const RoomEntry& room : LoginNetManager->_RoomList) {
      if (room.wKindID != gameID_ || !room.isMatchServer() || room.wNodeID != kNodeOfTab[curSel_ - 1]) continue;
      for (const MatchEntry& match : LoginNetManager->_MatchList) {
        if (match.wServerID != room.wServerID) continue;
        Node* cell = listView_->pushItem(std::make_unique<Panel>(kRowSize));
        cell->add<GameMatchItemNode>(room, match)->setPosition(kRowSize.center());
      }
    }
  }

 private:
  // Both copies change together: the list is filtered by gameID_, while goBack opens the lobby
  // with dwGameID.
  void setGame(GameKindID kind) { gameID_ = GlobalUserItem->dwGameID = kind; }

  void setUpBars() {
    onTap("Button_Back", Sound::Replace, [this] { goBack(); });
    MatchPurse::setUp(*this);
    onTap("Button_Exchange", Sound::OpenWindow, [] { openUI(routes::ExchangeShopView); });
    LobbyUtils::updateHeadIcon(find<Sprite>("Panel_Bottom/Image_Head"), {}, kHeadSize);
    setText("Text_Name", Utils::ellipsize(GlobalUserItem->szNickName));
  }

  void setUpChoice() {
    // Chosen once, by the game the hall opens with. showMatchesOf does not touch these two panels.
    find("Panel_right")->setVisible(gameID_ != DDZ);
    find("Panel_right_DDZ")->setVisible(gameID_ == DDZ);
    for (const auto& [button, kind] : kGameButtons) {
      onPress(
          button, Sound::Replace, [this, kind = kind] { showMatchesOf(kind); }, Press::Shrink);
    }
    onPress(
        "Button_2", Sound::None, [] { showFlyTips("敬请期待"); }, Press::Shrink);
    SeasonPanel::setUp(find<Widget>("Panel_Rank"), find<Widget>("Panel_warfare"));
    RankStrip::initRankList(find("Panel_RankList"));
  }

  void setUpTabs() {
    for (int tab = 1; tab <= std::ssize(kNodeOfTab); ++tab) {
      onPress(fmt::format("Button_Tab{}", tab), Sound::None, [this, tab] { selectTab(tab); });
    }
    drawTabs();
  }

  void narrowToOneGame() {
    if (GConfig->G_IOSAudit) {
      AudioUtils->playClick();
      // Without the other two buttons curSel_ stays 1, so only the first tab's matches are listed.
      for (const char* name : {"Button_Tab2", "Button_Tab3", "Text_tip"}) find(name)->setVisible(false);
    }
    find("Panel_warfare")->setVisible(false);
    showMatchesOf(MJ);
  }

  void fitScreen() {
    scalefanchildren(find("Panel_root"), {"Panel_Top", "Panel_SelMatch", "Image_Floor"});
    scalefanchildren(find("Panel_SelMatch"));
    pinToEdge(find("Panel_RankList"));
  }

  void selectTab(int tab) {
    // A tap on the current tab neither clicks nor rebuilds the list. The buttons carry Sound::None
    // so that the click can be left to this method.
    if (tab == curSel_) return;
    AudioUtils->playClick();
    curSel_ = tab;
    updateListView();
    drawTabs();
  }

  void drawTabs() {
    for (int tab = 1; tab <= std::ssize(kNodeOfTab); ++tab) {
      // With tab 2 selected the pictures are "tabbar_no1.png", "tabbar_2.png" and
      // "tabbar_no3.png".
      find<Sprite>(fmt::format("Button_Tab{}", tab))
          ->setImage(fmt::format("lobby/matchView/tabbar_{}{}.png", tab == curSel_ ? "" : "no", tab));
    }
  }

  void showChoice(bool choosing) {
    find("Panel_SelMatch")->setVisible(choosing);
    find("Panel_JoinMatch")->setVisible(!choosing);
    refreshTitle(choosing ? MAIN : gameID_);
  }

  void refreshTitle(GameKindID kind) {
    find<Sprite>("Image_title")->setImage(fmt::format("lobby/matchView/{}.png", titleOf(kind)));
  }

  void showMatchesOf(GameKindID kind) {
    // The game must be set first, since showChoice takes the title from gameID_ and updateListView
    // filters by it.
    setGame(kind);
    showChoice(false);
    updateListView();
  }

  void goBack() {
    // From a game's matches the first tap leads back to the choice and the next one leaves. With a
    // single game there is no choice to return to, so the hall closes at once.
    if (!offersOneGame() && !find("Panel_SelMatch")->visible()) return showChoice(true);
    close();
    if (!getView(routes::GameLobbyLayer)) openUI(routes::GameLobbyLayer, {GlobalUserItem->dwGameID});
  }

  void onPlayerInfoChanged(const PlayerProfile& profile) {
    LobbyUtils::updateHeadIcon(find<Sprite>("Panel_Bottom/Image_Head"), profile.UserInfo.szHeadURL, kChangedHeadSize);
    setText("Text_Name", profile.UserInfo.szNickName);
  }

  GameKindID gameID_{};
  int curSel_ = 1;
  // Looked up after ViewBase is constructed and before the constructor's body, which already fills
  // the list.
  ListView* listView_ = find<ListView>("ListView");
};

const RegisterView<MatchView> registration(routes::MatchView);

}  // namespace
}  // namespace parlour
