/*
 * Builds the lobby view of one game kind and ties it to its route. The constructor settles the
 * kind first, then wires the player bar, the entries and the button bars, and then slides the four
 * panels in. Several steps read what an earlier one set, such as the kind, the strip's markers or
 * the laid-out positions, so their order matters. Afterwards the view runs on button handlers, a
 * tick each second and dispatcher events, with the activity strip and the "more" menu as child
 * nodes. In store review the tick, the events and the strip's switches are not started.
 */
#include <fmt/core.h>

#include "client/app/Common/CurrencyBar.h"
#include "client/app/Common/RankStrip.h"
#include "client/app/Common/TreasureRequests.h"
#include "client/app/DataCenter.h"
#include "client/app/Lobby/Hall/ActivityStrip.h"
#include "client/app/Lobby/Hall/GoldRoom.h"
#include "client/app/Lobby/Hall/GuideSpots.h"
#include "client/app/Lobby/Hall/HallParts.h"
#include "client/app/Lobby/Hall/MoreMenu.h"
#include "client/app/Lobby/Hall/TreasureCountdown.h"
#include "client/app/Lobby/LobbyService.h"
#include "client/app/help/Sheets.h"
#include "client/net/AllGameManager.h"
#include "client/net/LoginNetManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"
#include "client/routes/Common.h"
#include "client/routes/Rooms.h"
#include "client/routes/Shop.h"
#include "client/services.h"

namespace parlour {
namespace {

constexpr double kBarSlideSeconds = 0.6;
constexpr double kSideSlideSeconds = 0.5;
constexpr int kFirstGoldLevel = 1;

const char* layoutFile() {
  // Store review goes before bQuick: with both set, the audit layout is loaded.
  if (GConfig->G_IOSAudit) return "lobby/gameLobby/GameLobbyLayer_audit.layout";
  return GConfig->bQuick ? "lobby/gameLobby/GameLobbyLayer_quick.layout" : "lobby/gameLobby/GameLobbyLayer.layout";
}

// Every kind but DDZ and FISH falls back to the mahjong panel, so entry() gets a panel name for
// any kind.
std::string_view panelOf(GameKindID kind) {
  if (kind == GameKindID::DDZ) return "Panel_Game_DDZ";
  return kind == GameKindID::FISH ? "Panel_Game_Fish" : "Panel_Game_MJ";
}

void logOut() {
  if (GConfig->bQuick) {
    GHost->bridges.android_quick_logout();  // its answer brings back the login view
  } else {
    LoginNetManager->logOut();
  }
}

void confirmLogout() {
  const auto box = askYesNo("您确定要退出到登录选择界面么？", logOut);
  if (!box) return;
  box->setNoSprite("common/common/Word_againplay.png");
  box->setYesSprite("common/common/Word_Rest.png");
}

// Puts the panel at its start place at once, hidden, and lets the action show it and move it in.
// Whoever needs the laid-out position must read it before this call.
void slideIn(Node* panel, Vec2 from, Vec2 to, double seconds) {
  panel->setVisible(false);
  panel->setPosition(from);
  panel->runAction(act::sequence({act::show(), act::moveTo(seconds, to, ease::backIn)}));
}

// The hub of one game kind, from which every table, match, shop and activity is reached. In store review it shows no
// activities, dots or ranks.
class GameLobbyLayer : public ViewBase, public routes::GameLobbyOps, public hall::GuideSpots {
 public:
  explicit GameLobbyLayer(const routes::KindArgs& args) : ViewBase(layoutFile()) {
    preferUpdatedResources();
    preloadSheets(sheetsOf(GameKindID::MJ), this);
    AudioUtils->playMusic(kLobbyMusic);
    // The two variants share the mahjong lobby. JXMJ, for example, is entered as MJ, so the later
    // tests for MJ give it the mahjong background and the help button.
    const bool isVariant = args.kind == GameKindID::XLCH || args.kind == GameKindID::JXMJ;
    enter(isVariant ? GameKindID::MJ : args.kind);
    topRow_->setX(getEndposx(topRow_->x()));
    // The markers must move before the strip is laid out, since its buttons copy their positions.
    // startIndicators() already does so.
    followLeftPanel();

    if (GConfig->G_IOSAudit) {
      GDataCenter->getPlayerData().reqUpdateResource();
    } else {
      startIndicators();
    }
    // MAIN becomes mahjong after the indicators have started, but before the entries, the help
    // button and the background are chosen by kind.
    if (gameKind_ == GameKindID::MAIN) enter(GameKindID::MJ);

    initPlayerBar();
    initEntries();
    initTopBar();
    initBottomBar();
    initMorePanel();
    initHost();
    // Must come before slidePanelsIn(), which moves the panels to their start places at once. Read
    // later, these positions would lie off the screen.
    noteGuidePositions();
    // initOffer() hides Button_LimitedTime without telling the strip, so the gap is closed here.
    // In store review this is also the first time that the strip is laid out.
    strip_->relayoutActivityBtns();
    slidePanelsIn();
    UIManager->showMarquee();
    scalefanchildren(root_, {"Image_Bg_Buttom"});

    AllGameManager->leaveTables();
    AllGameManager->_UserList.clear();
    GDataCenter->getWarfareData().reqWarfareInfo();
    dressForKind();
  }

  // The profile view gets the flag when it is next opened. False leaves the button as it is,
  // because the server's switch decides whether it shows.
  void setBindSuccess(bool bound) override {
    bindSuccess_ = bound;
    if (bound) strip_->setActivityBtnShow("Button_BindGift", false);
  }

 private:
  // Sets the view's kind and the shared one together. hall::enterGoldRoom() later writes the
  // shared one alone, so choices within this view go by gameKind_.
  void enter(GameKindID kind) { GlobalUserItem->dwGameID = gameKind_ = kind; }

  Node* childOr(std::string_view name, std::string_view fallback) const {
    Node* found = root_->findChild(name);
    return found ? found : root_->child(fallback);
  }

  // The activity strip stands beside the rank panel, and so comes in from the edge as far as the panel does.
  void followLeftPanel() {
    // slidePanelsIn() brings the left panel to this same x. If it is 40, a marker at 100 moves to
    // 140.
    const float inward = getEndposx(0);
    // Stops at the first missing number, so the markers must be numbered from 1 without a gap. The
    // shift is added to the present x, and a second run would add it again.
    for (int place = 1; Node* marker = root_->findChild(fmt::format("btn_pos_{}", place)); ++place) {
      marker->setX(marker->x() + inward);
    }
  }

  void startIndicators() {
    // Comes first because it hides the strip's buttons, and would hide again one that the treasure
    // countdown had shown.
    strip_->start();
    add<hall::TreasureCountdown>(find<Widget>("Button_Treasure"),
                                 [this] { strip_->setActivityBtnShow("Button_Treasure", true); });
    hall::followMailbox(find("Button_Mail"));
    GDispatcher->subscribe(E_LOBBY_TASK_RED_POINT_CHANGED, this, &GameLobbyLayer::refreshTaskDot);
    // The event reports later changes, so the present count is drawn by hand once.
    refreshTaskDot();
    // Even for kind 0 the arrow opens the ranking of a game, since that lobby becomes the mahjong one.
    RankStrip::initRankList(find("Panel_RankList"), gameKind_ == GameKindID::MAIN ? GameKindID::MJ : gameKind_);

    GLobbyService->reqMessageShow();
    GDataCenter->getActivityData().reqActivityParam();
    GDataCenter->getPlayerData().reqUpdateResource();
    // The comeback button shows minutes and seconds, so it has to be redrawn each second. The same
    // tick notices when the limited-time offer appears or goes.
    every(1, [this] { refreshOffers(); });
    treasure::reqFreeActive();
    strip_->reqInviteState();
  }

  void refreshTaskDot() {
    const int count = GDataCenter->getTaskData().getRedPointCount();
    // A count of 0 hides both the dot and its number. A count of 120 shows them with the text
    // "99+".
    for (const char* part : {"Button_Task/dot", "Button_Task/num"}) find(part)->setVisible(count > 0);
    setText("Button_Task/num", hall::dotCount(count));
  }

  void refreshOffers() {
    // The layout may lack this button. The call is still needed then, as it also closes the view
    // of an offer that has run out.
    hall::showComeback(topRow_->findChild("Button_Return"));
    strip_->setActivityBtnShow("Button_LimitedTime", LoginNetManager->LimitBuyGift.has_value());
  }

  void initPlayerBar() {
    hall::showPlayer(find("Panel_Player"));
    if (GConfig->G_IOSAudit) return;
    const auto openProfile = [this] {
      // bindSuccess_ is read at the press, so a binding made after the lobby opened still reaches
      // the profile view.
      openUI(routes::MyheadView, {.bindSuccess = bindSuccess_, .display = routes::ProfileDisplay::WithBinding});
    };
    onPress("Image_role_girl", Sound::OpenWindow, openProfile, Press::Shrink);
    onPress("Panel_Player", Sound::OpenWindow, openProfile);
  }

  // The panels of the kinds use the same button names, so the search has to go through the panel
  // of the current kind.
  Widget* entry(std::string_view name) const { return right_->child(panelOf(gameKind_))->child<Widget>(name); }

  void initEntries() {
    for (const char* panel : {"Panel_Game_MJ", "Panel_Game_DDZ", "Panel_Game_Fish"}) {
      // panelOf() returns a string_view, so this compares the text and not the pointers.
      right_->child(panel)->setVisible(panel == panelOf(gameKind_));
    }
    const auto wire = [this](std::string_view name, Sound sound, void (GameLobbyLayer::*action)()) {
      // The qualifier is needed: the view's own onPress, which takes a name, hides the free
      // function that takes a widget.
      parlour::onPress(entry(name), sound, std::bind_front(action, this), Press::Shrink);
    };
    wire("Button_Free", Sound::Replace, &GameLobbyLayer::onFreeTables);
    wire("Button_Match", Sound::Replace, &GameLobbyLayer::onMatch);
    wire("Button_Create", Sound::OpenWindow, &GameLobbyLayer::onCreateRoom);
    wire("Button_Join", Sound::OpenWindow, &GameLobbyLayer::onJoinRoom);
  }

  bool isFishing() const { return gameKind_ == GameKindID::FISH; }

  // Fishing has no room views here: match, create and join all lead to its first-level gold room.
  // False means that there is no such room and nothing was sent.
  static bool joinGame() {
    return hall::enterGoldRoom(
        LoginNetManager->getRoomByKindIDAndLevel(GameKindID::FISH, zq::GAME_GENRE_GOLD, kFirstGoldLevel));
  }

  void onFreeTables() {
    // A kind other than DDZ opens mahjong tables, fishing included. For the second brand these are
    // the tables of JXMJ.
    const GameKindID mahjong = GConfig->isSecondBrand() ? GameKindID::JXMJ : GameKindID::MJ;
    openUI(routes::FreeTableLayer, {gameKind_ == GameKindID::DDZ ? gameKind_ : mahjong});
  }

  void onMatch() {
    Loading::show();
    if (!isFishing()) {
      switchUI(routes::MatchView);
    } else if (!joinGame()) {
      // Without a room nothing was sent, so no answer could end the wait. On the other paths the
      // loading cover stays up when this method returns.
      Loading::hide();
    }
  }

  void onCreateRoom() {
    if (isFishing()) {
      joinGame();
    } else {
      openUI(routes::CreateRoomView, {gameKind_});
    }
  }

  void onJoinRoom() {
    if (isFishing()) {
      joinGame();
    } else {
      openUI(routes::JoinRoomView);
    }
  }

  void initTopBar() {
    CurrencyBar::showBalances(top_);
    CurrencyBar::linkToShop(top_);
    onPress("Button_back", Sound::Replace, [] { switchUI(routes::GameLobbyLayer, {GameKindID::MJ}); });
    onTap("Button_SignIn", Sound::OpenWindow, [] { openUIByTap(routes::SigninView); });
    parlour::onTap(tryFind<Widget>("Button_RedPacket"), Sound::OpenWindow, {});
    initOffer("Button_Return", [] { openUIByTap(routes::LuckyBackView); });
    initOffer("Button_LimitedTime", [] {
      hall::pullOffer(OfferID::LimitedTime);
      UIManager->sdopen = true;
    });
  }

  // An offer's button starts hidden and is shown by refreshOffers() once there is an offer. In
  // store review that tick does not run, so the button stays hidden. A layout without the button
  // is passed over.
  void initOffer(std::string_view name, std::function<void()> action) {
    if (tryFind(name)) onTap(name, Sound::OpenWindow, std::move(action))->setVisible(false);
  }

  // An action that first folds the "more" panel in.
  std::function<void()> folding(std::function<void()> action) {
    // The returned function owns the action. Folding in a panel that is already closed just sets
    // the same state again, so buttons outside the panel can use this too.
    return [this, action = std::move(action)] {
      more_->close();
      action();
    };
  }

  void openBackpack() const { openUI(routes::PackageView, {gameKind_}); }

  void initBottomBar() {
    onPress("Button_More", Sound::OpenWindow, [this] { more_->toggle(); })->setVisible(!GConfig->G_IOSAudit);
    onPress("Button_Task", Sound::OpenWindow, folding([] { openUI(routes::TaskView); }));
    onPress("Button_Mail", Sound::OpenWindow, folding([] { openUI(routes::MessageView); }));
    // The handlers of hall::followMailbox() show it when there is unread mail. In store review
    // they are not subscribed.
    find("Button_Mail/Image_RedPoint")->setVisible(false);
    // Outside bQuick this button shares, and the backpack is reached through Button_Share, which
    // initMorePanel() wires to it.
    onPress("Button_Knapsack", Sound::Package, [this] {
      if (GConfig->bQuick) return openBackpack();
      openUI(routes::ShareView);
    });
    onPress("Button_Battle", Sound::Package, [] { openUI(routes::BattleRecordView); });
    onPress("Button_Activity", Sound::OpenWindow, folding([] { openUI(routes::ActivityView); }));
    hall::animateShop(onPress("Button_Exchange", Sound::OpenWindow, folding([] { openUI(routes::ExchangeShopView); })));
  }

  void initMorePanel() {
    // Store review hides Button_More and with it the way into the panel, so the settings button is
    // taken from the bottom bar there.
    onPress(GConfig->G_IOSAudit ? "Panel_Bottom/Button_Setting" : "Image_more/Button_Setting", Sound::OpenWindow,
            folding([] { hall::openSettings(confirmLogout); }));
    onPress("Button_Share", Sound::Package, folding([this] { openBackpack(); }));
    onPress("Button_Feedback", Sound::Package, [] { openUI(routes::SuggestionView); });
    onTap("Button_Help", Sound::Package, [] { openUI(routes::HelpView); })->setVisible(gameKind_ == GameKindID::MJ);
  }

  void initHost() {
    const bool animated = GConfig->hasAnalytics() || GConfig->bQuick;
    // The still picture and the animated figure stand in for each other, so one of them is shown.
    find("Image_role_girl")->setVisible(!animated);
    if (!animated) return;
    Node* place = find("Node_pos");
    place->setX(place->x() - 40);
    auto* figure = place->add<Armature>("game/mj/animation/meizi/boy_dongzuo.json");
    const auto play = [figure](const char* movement, double seconds) {
      // The call starts a movement and the delay holds the sequence while it plays. Three idles of
      // 5.333 seconds and one idle2 of 2.4 make a round of about 18.4 seconds.
      return act::sequence({act::call([=] { figure->play(movement, false); }), act::delay(seconds)});
    };
    figure->runAction(act::forever(act::sequence({act::repeat(play("idle", 5.333), 3), play("idle2", 2.4)})));
  }

  void noteGuidePositions() {
    const auto entryAt = [this](const char* name) { return entry(name)->worldPosition(); };
    const auto below = [this](const char* name) { return Vec2{bottom_->child(name)->worldPosition().x, 0}; };
    const Vec2 match = entryAt("Button_Match");
    // The order must be the one that GuideSpots describes, as the guide finds a spot by its index.
    // Create and join take their x from the match entry: with match at 600 they get 450 and 720.
    guidePos = {entryAt("Button_Free"),
                Vec2{match.x, match.y - 10},
                Vec2{match.x - 150, entryAt("Button_Create").y + 8},
                Vec2{match.x + 120, entryAt("Button_Join").y + 8},
                below("Button_Battle"),
                below("Button_Mail"),
                below("Button_Task"),
                below("Button_Activity")};
  }

  void slidePanelsIn() {
    const Size screen = root_->size();
    // With these anchors x means a panel's outer edge, so one panel width is enough to hide it. On
    // a screen 1280 wide, a right panel of 300 starts with its right edge at 1580 and its left
    // edge at 1280.
    left_->setAnchor({0, 0.5});
    right_->setAnchor({1, 0.5});
    slideIn(top_, {top_->x(), screen.height + top_->height()}, {top_->x(), screen.height}, kBarSlideSeconds);
    slideIn(bottom_, {bottom_->x(), -bottom_->height()}, {bottom_->x(), 0}, kBarSlideSeconds);
    slideIn(left_, {-left_->width(), left_->y()}, {getEndposx(0), left_->y()}, kSideSlideSeconds);
    slideIn(right_, {screen.width + right_->width(), right_->y()}, {getEndposx(screen.width), right_->y()},
            kSideSlideSeconds);
  }

  void dressForKind() {
    if (gameKind_ == GameKindID::MJ) find<Sprite>("bg")->setImage("lobby/gameLobby/Bg_Lobby_MJ.jpg");
    if (gameKind_ != GameKindID::DDZ) return;
    find<Sprite>("bg")->setImage("lobby/gameLobby/Bg_Lobby_DDZ.png");
    for (const Node* bar : {bottom_, find("Image_more")}) {
      for (const Node* button : bar->children()) {
        // A child without this base picture is passed over.
        if (auto* base = button->findChild<Sprite>("Image_di")) base->setImage("lobby/MainLobby/btn_ddzdown.png");
      }
    }
  }

  GameKindID gameKind_ = GameKindID::MJ;
  bool bindSuccess_ = false;
  // Members are initialized in this order, after ViewBase has loaded the layout. root_ must stay
  // ahead of the panels, and bottom_ ahead of more_.
  Node* root_ = find("Panel_root");
  Node* top_ = root_->child("Panel_Top");
  Node* left_ = root_->child("Panel_Left");
  Node* right_ = root_->child("Panel_Right");
  Node* bottom_ = root_->child("Panel_Bottom");
  // The row may stand directly under the root or inside Panel_Top, and the rest of the class need
  // not know which.
  Node* topRow_ = childOr("Panel_Button_Top", "Panel_Top/Panel_Button");
  hall::ActivityStrip* strip_ = add<hall::ActivityStrip>(root_);
  hall::MoreMenu* more_ = bottom_->add<hall::MoreMenu>(
      find("Image_more"), find<Sprite>("Button_More/Image_icon"),
      hall::MoreMenu::Icons{"lobby/MainLobby/Icon_More_up.png", "lobby/MainLobby/Icon_More_Down.png"});
};

const RegisterView<GameLobbyLayer> registration(routes::GameLobbyLayer);

}  // namespace
}  // namespace parlour
