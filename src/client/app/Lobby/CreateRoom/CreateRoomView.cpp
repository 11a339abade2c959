/*
 * Offers one tab per game, shows the chosen game's rules in a grid and orders a private room.
 * Pressing the create button saves the rules, records them in order_ and asks the login server for
 * a game server; the reply handler then builds the table request from order_ and sends it to that
 * server. The last tab and each game's rules are kept in GHost->store under keys that contain the
 * game kind, so the mahjong and Dou Di Zhu popups remember their choices separately.
 */
#include "client/app/Lobby/CreateRoom/RuleGrid.h"
#include "client/net/AllGameManager.h"
#include "client/net/LoginNetManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Common.h"
#include "client/routes/Rooms.h"
#include "client/services.h"
#include "proto/Correspond.pb.h"
#include "proto/PersonalTable.pb.h"

namespace parlour {
namespace {

constexpr int kFirstGameType = 1;
constexpr float kTabPitch = 95;
constexpr double kCreateLockSeconds = 5;
constexpr int kPeopleCount = 4;  // in every game: the server takes the real number from the rules

// Blood flow and Jiangxi are tabs of the mahjong popup, so a user who is in one of them goes back to mahjong.
GameKindID enterFamilyOf(std::optional<GameKindID> asked) {
  const auto isVariant = [](auto kind) { return kind == GameKindID::XLCH || kind == GameKindID::JXMJ; };
  // Besides returning mahjong, this changes the user's current game to it; the line below leaves
  // the current game alone. An absent request equals no kind and ends up as mahjong too.
  if (isVariant(asked) || isVariant(GlobalUserItem->dwGameID)) return GlobalUserItem->dwGameID = GameKindID::MJ;
  return asked && UserRecord::isLandGame(*asked) ? GameKindID::DDZ : GameKindID::MJ;
}

// Lets the player choose a game and its house rules, which are remembered, and has a private room made with them.
class CreateRoomView : public PopboxBaseView {
 public:
  explicit CreateRoomView(const routes::OptionalKindArgs& args)
      : PopboxBaseView("lobby/createroom/createRoomView.layout"), gameKind_(enterFamilyOf(args.kind)) {
    closeOnTap("closeBtn");
    // Dou Di Zhu has fewer rules, and a picture takes the place of the spare lines.
    find("Node_moreLines")->setVisible(!isLand());
    find("Node_landlords")->setVisible(isLand());
    // The tabs must exist before the stored game is looked up, as offeredGame() searches them and
    // not the whole configuration.
    addTabs();
    setUpCreateButton();
    const RuleGame* last = offeredGame(GHost->store.getInteger(tabKey(), kFirstGameType));
    // A stored game that has no tab now gives way to game type 1, which must have one because its
    // pointer is dereferenced. Calling createRuleView() and not selectTab() leaves the stored
    // choice untouched.
    createRuleView(last ? *last : *offeredGame(kFirstGameType));
    GDispatcher->subscribe<pb::CMDCSCreateTable_200_160>(this, &CreateRoomView::onCMDCSCreateTable_200_160);
  }

  void onEnter() override { elasticPop(find("main")); }

 private:
  struct Tab {
    const RuleGame* game;
    Sprite* button;
    Sprite* label;
  };

  // What the last press of the create button asked for.
  struct Order {
    GameKindID kind;
    int hands;
    std::string rules;
  };

  bool isLand() const { return gameKind_ == GameKindID::DDZ; }
  std::string tabKey() const { return fmt::format("NewCueGameType{}", toInt(gameKind_)); }
  std::string rulesKey(int gameType) const { return fmt::format("NewGameRule{}_{}", toInt(gameKind_), gameType); }

  const RuleGame* offeredGame(std::int64_t gameType) const {
    const auto tab = std::ranges::find(gameBtns_, gameType, [](const Tab& each) { return each.game->gameType; });
    return tab == gameBtns_.end() ? nullptr : tab->game;
  }

  void addTabs() {
    // With this setting the mahjong popup has a single tab, XZDD, and the rules stored for JXMJ
    // are dropped.
    const bool singleGame = GConfig->_bLine && !isLand();
    if (singleGame) GHost->store.remove(rulesKey(CreateConfig::JXMJ));
    for (const RuleGame& game : createConfig_.gameList) {
      if (!singleGame || game.gameType == CreateConfig::XZDD) addTab(game);
    }
  }

  void addTab(const RuleGame& game) {
    auto* button = find("Node_game")->add<Sprite>("common/common/anniudi_weixuan.png");
    button->setName(game.gameName);
    // Tabs run downwards by the number already added: for a button 100 high, the third sits at y =
    // -50 - 2 * 95 = -240. This has to come before the push_back() below.
    button->setPosition(
        {button->width() / 2, -button->height() / 2 - kTabPitch * static_cast<float>(gameBtns_.size())});
    auto* label = button->add<Sprite>();
    label->setPosition(button->size().center() + Vec2{-5, 2});
    if (game.res.empty()) label->add<Text>(game.gameName, TextStyle{.fontSize = 32});
    // The handler and the Tab entry both refer to the game inside createConfig_.gameList, which
    // must therefore stay in place while the popup lives.
    parlour::onPress(
        button, Sound::Click, [this, &game] { selectTab(game); }, Press::Shrink);
    gameBtns_.push_back({&game, button, label});
  }

  void setUpCreateButton() {
    const bool land = GlobalUserItem->isLandGame();
    // The layout has a create button for each look; the one that doesn't match the user's current
    // game is hidden.
    find(land ? "Image_create" : "Image_createDDZ")->setVisible(false);
    auto* button = find<Widget>(land ? "Image_createDDZ" : "Image_create");
    parlour::onPress(button, Sound::Click, [this, button] {
      // Locked for 5 seconds, so that a quick second tap does not send another order.
      disableButtonNChildren(button, kCreateLockSeconds);
      sureBtnCall();
    });
  }

  void selectTab(const RuleGame& game) {
    createRuleView(game);
    GHost->store.setInteger(tabKey(), game.gameType);
  }

  void createRuleView(const RuleGame& game) {
    curGame_ = &game;
    Node* area = find("Node_rule");
    // This drops the grid that grid_ points to, so grid_ is given its replacement right after.
    area->removeAllChildren();
    grid_ = area->add<RuleGrid>(createConfig_, game, GHost->store.getString(rulesKey(game.gameType)));
    updateRuleBtn();
  }

  void updateRuleBtn() {
    for (const Tab& tab : gameBtns_) {
      const bool current = tab.game == curGame_;
      tab.button->setImage(current ? "common/common/anniudi_xuanzhong.png" : "common/common/anniudi_weixuan.png");
      // The flag serves as an index: 0 is the plain label picture, 1 the chosen one. A game
      // without pictures has a text on its label instead.
      tab.label->setImage(valueAt(tab.game->res, current));
    }
  }

  void sureBtnCall() {
    GameRuleString rules = grid_->rules();
    // Game types count from 1 and sub from 0, so type 1 is sent as 0.
    if (isLand()) rules.sub = curGame_->gameType - 1;
    GHost->store.setString(rulesKey(curGame_->gameType), rules.text());
    GHost->store.flush();

    // Happy Dou Di Zhu has servers of its own, but is entered as Dou Di Zhu.
    order_ = isLand() ? Order{GameKindID::DDZ, rules.rounds, rules.withoutRounds()}
                      : Order{curGame_->kind, rules.rounds, rules.text()};
    // order_ is filled before the request goes out, because the reply handler ignores replies
    // while it is empty. The lookup below uses the tab's own kind, which for Dou Di Zhu tabs may
    // differ from order_->kind.
    GlobalUserItem->dwGameID = order_->kind;
    pb::CMDCSCreateTable_200_161 lookup;
    lookup.set_kindid(toInt(curGame_->kind));
    LoginNetManager->send(lookup);
  }

  void onCMDCSCreateTable_200_160(const pb::CMDCSCreateTable_200_160& server) {
    if (!order_) return;
    // Port 0 means that no server is free; the player gets a message and no table is requested.
    if (server.port() == 0) return showFlyTips("找不到空闲服务器");
    pb::CreateTable_210_1 table;
    table.set_lcellscore(1);
    table.set_dwdrawcountlimit(order_->hands);
    table.set_dwdrawtimelimit(0);
    table.set_wjoingamepeoplecount(kPeopleCount);
    table.set_dwroomtax(0);
    table.set_szpassword(GConfig->ROOM_PASSWORD);
    table.set_cbgamerule(order_->rules);
    AllGameManager->createRoom(server.host(), server.port(), GameSession::logonTo(order_->kind), share(table));
    Loading::show();
  }

  const GameKindID gameKind_;
  // Initialised from gameKind_, so it has to stay declared after it.
  const CreateConfig& createConfig_ = createConfigOf(gameKind_);
  std::vector<Tab> gameBtns_;
  const RuleGame* curGame_ = nullptr;
  RuleGrid* grid_ = nullptr;
  std::optional<Order> order_;
};

const RegisterView<CreateRoomView> registration(routes::CreateRoomView);

}  // namespace
}  // namespace parlour
