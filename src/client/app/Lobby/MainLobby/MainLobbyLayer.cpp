/*
 * Builds the main lobby screen and keeps it current. The constructor sends the requests for
 * messages, activities and resource updates, then wires the layout's parts one group at a time.
 * Later changes arrive by three ways: a dispatcher event for the activity buttons, a timer of one
 * second for the offers, and the server's reply about the bound mobile number. That reply ends up
 * in bindSuccess_, which the reminder and the profile view share. Downloads advance through a
 * frame timer that starts when the screen is entered.
 */
#include "client/app/Common/CurrencyBar.h"
#include "client/app/Common/RankStrip.h"
#include "client/app/DataCenter.h"
#include "client/app/Lobby/Hall/HallParts.h"
#include "client/app/Lobby/Hall/MoreMenu.h"
#include "client/app/Lobby/LobbyService.h"
#include "client/app/Lobby/MainLobby/GameShelf.h"
#include "client/app/Lobby/MainLobby/MainLobbyAdverstisementItem.h"
#include "client/net/AllGameManager.h"
#include "client/net/LoginNetManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"
#include "client/routes/Shop.h"

namespace parlour {
namespace {

constexpr int kPosters = 3;
constexpr double kPosterSeconds = 3;

// The lobby above the game lobbies: a choice of the three games, beside posters that turn by themselves. It is the only
// screen that drives the download of resource updates.
class MainLobbyLayer : public ViewBase {
 public:
  MainLobbyLayer() : ViewBase("lobby/MainLobby/MainLobbyLayer.layout") {
    GlobalUserItem->dwGameID = GameKindID::MAIN;
    GLobbyService->reqMessageShow();
    GDataCenter->getActivityData().reqActivityParam();
    GDataCenter->getPlayerData().reqUpdateResource();

    initTopBar();
    initActivityButtons();
    add<GameShelf>(find("Panel_Game"));
    initPosters();
    RankStrip::initRankList(find("Panel_RankList"), GameKindID::MAIN);
    onTap("Panel_RankList", Sound::None, [] { openUI(routes::RankView); });
    initBottomBar();
    initBinding();
    scalefanchildren(find("Panel_root"), {"Image_Bg_Buttom"});
    every(1, [this] { refreshOffers(); });
  }

  void onEnter() override {
    stage().resources().loadSheet("common/prop/common_prop.plist");
    // The screen may be entered more than once. The check keeps a single timer, so that
    // CheckDownload is not called twice in a frame.
    if (!downloads_.active()) downloads_ = everyFrame([](float) { HotUpdateManager->CheckDownload(); });
  }

 private:
  void initTopBar() {
    AudioUtils->playMusic(kLobbyMusic);
    // bindSuccess_ is read at the press and not here, so the profile opens with whatever the
    // server has answered by then.
    hall::showPlayer(onPress("Panel_Player", Sound::OpenWindow,
                             [this] { openUI(routes::MyheadView, {.bindSuccess = bindSuccess_}); }));
    CurrencyBar::showBalances(find("Panel_Top"));
    CurrencyBar::linkToShop(find("Panel_Top"));
  }

  void initActivityButtons() {
    // These start hidden, and are shown by refreshActivityButtons or refreshOffers once there is
    // something behind them.
    const auto hidden = [this](std::string_view name, std::function<void()> action) {
      onTap(name, Sound::OpenWindow, std::move(action))->setVisible(false);
    };
    hidden("Button_LuckyTurntable", [] { openUI(routes::ActivityLotteryView); });
    hidden("Button_SignIn", [] { openUIByTap(routes::SigninView); });
    hidden("Button_Reward1", [] { openUI(routes::LuckyBackView); });
    hidden("Button_Reward0", [] { hall::pullOffer(OfferID::LimitedTime); });
    onTap("Button_RedPacket", Sound::OpenWindow, {});
    refreshActivityButtons();
    GDispatcher->subscribe(E_ACTIVITY_BUTTON_SHOW, this, &MainLobbyLayer::refreshActivityButtons);
  }

  // Sets both buttons either way, so that an event can also take back one that was shown.
  void refreshActivityButtons() {
    const auto& switches = GDataCenter->getActivityData().buttonShow;
    find("Button_LuckyTurntable")->setVisible(hall::isSet(switches, ActivityType::LuckyWheel));
    find("Button_SignIn")->setVisible(hall::isSet(switches, ActivityType::SignGift));
  }

  // Polled by the timer set in the constructor, as nothing here subscribes to changes of the
  // offers.
  void refreshOffers() {
    hall::showComeback(find("Button_Reward1"));
    find("Button_Reward0")->setVisible(LoginNetManager->LimitBuyGift.has_value());
  }

  // Pages count from 0 and the layout's buttons from 1: page 0 is Button_AD1.
  Sprite* indicator(int page) const { return find<Sprite>(fmt::format("Button_AD{}", page + 1)); }

  void initPosters() {
    for (int page = 0; page < kPosters; ++page) {
      posters_->pushItem(std::make_unique<MainLobbyAdverstisementItem>(page));
      indicator(page)->onTap([this, page] {
        if (page == posters_->currentPage()) return;
        AudioUtils->playOpenPage();
        posters_->scrollToPage(page);
      });
    }
    // The marks follow the page view's own turns, so the handlers that scroll need not set them.
    posters_->onTurn([this](int page) { markPage(page); });
    // No page has turned yet, so the first mark is set by hand.
    markPage(0);
    every(kPosterSeconds, [this] {
      // While a finger holds the posters the turn is left out, and the next chance comes three
      // seconds later. The remainder wraps round: after page 2 comes (2 + 1) % 3 = 0.
      if (!posters_->dragging()) posters_->scrollToPage((posters_->currentPage() + 1) % kPosters);
    });
  }

  void markPage(int current) {
    for (int page = 0; page < kPosters; ++page) {
      indicator(page)->setImage(page == current ? "lobby/MainLobby/Advertisement_selmode.png"
                                                : "lobby/MainLobby/Advertisement_noselmode.png");
    }
  }

  // Closes the more menu before it opens the view, so the menu is not left open behind it. The
  // parameter is a plain function pointer, so only lambdas without captures fit.
  Widget* onService(std::string_view name, Sound sound, void (*open)()) {
    return onPress(name, sound, [this, open] {
      more_->close();
      open();
    });
  }

  void initBottomBar() {
    onPress("Button_More", Sound::OpenWindow, [this] { more_->toggle(); });
    onService("Button_Share", Sound::OpenWindow, [] { openUI(routes::ShareView); });
    onService("Button_Feedback", Sound::OpenWindow, [] { openUI(routes::SuggestionView); });
    onService("Button_Task", Sound::OpenWindow, [] { openUI(routes::TaskView); });
    onService("Button_Knapsack", Sound::Package, [] { openUI(routes::PackageView, {GameKindID::MAIN}); });
    onService("Button_Activity", Sound::OpenWindow, [] { openUI(routes::ActivityView); });
    onService("Button_Setting", Sound::OpenWindow, [] { hall::openSettings([] { LoginNetManager->logOut(); }); });
    hall::followMailbox(onService("Button_Mail", Sound::OpenWindow, [] { openUI(routes::MessageView); }));
    hall::animateShop(onService("Button_Exchange", Sound::OpenWindow, [] { openUI(routes::ExchangeShopView); }));
  }

  void initBinding() {
    // The layout may lack the reminder, hence tryFind here and in onBindingState. It stays hidden
    // until a reply says that no number is bound.
    if (tryFind("Image_binding")) {
      onTap("Image_binding", Sound::OpenWindow, [] { openUI(routes::BindingView); })->setVisible(false);
    }
    // After a login by mobile number nothing is asked, and bindSuccess_ keeps its initial true.
    if (AllGameManager->bMobileLogin) return;
    GLobbyService->reqIsBindedMobile(this, [this](const Json& reply) { onBindingState(reply["data"]); });
  }

  void onBindingState(const Json& state) {
    // A reply without a data object changes nothing, so the last known state stands.
    if (!state.isObject()) return;
    bindSuccess_ = state["is_binded_mobile"].boolean(true);
    if (bindSuccess_) GlobalUserItem->szMobilePhone = state["binded_mobile"].text();
    if (Node* reminder = tryFind("Image_binding")) reminder->setVisible(!bindSuccess_);
    // The profile got its copy of the state when it opened; if it is open as the reply arrives, it
    // must be told.
    if (const auto profile = getUI(routes::MyheadView)) profile->updateBind(bindSuccess_);
  }

  // True until the server says otherwise, so the player is not urged to bind before the answer is
  // known.
  bool bindSuccess_ = true;
  Timer downloads_;
  // This and more_ are set after ViewBase has been constructed with the layout and before the
  // constructor's body runs, so the init methods can use them.
  PageView* posters_ = find<PageView>("PageView_Advertisement");
  hall::MoreMenu* more_ = add<hall::MoreMenu>(
      find("Image_more"), find<Sprite>("Button_More"),
      hall::MoreMenu::Icons{"lobby/MainLobby/Button_More_Up.png", "lobby/MainLobby/Button_More_Down.png"});
};

const RegisterView<MainLobbyLayer> registration(routes::MainLobbyLayer);

}  // namespace
}  // namespace parlour
