/*
 * Shows the free tables of one game and seats the player at the one tapped. The chosen kind is
 * held in the layer and in GlobalUserItem->dwGameID, which the back button and the logon read, so
 * setGame writes both. The constructor sets the game before it builds the menu, which depends on
 * it, and the tiles follow after a short delay. Switching tabs redoes the tiles and the tab
 * pictures from the room and match lists held by LoginNetManager.
 */
#include "client/app/Common/CreateConfig.h"
#include "client/app/DataCenter.h"
#include "client/app/Lobby/FreeTable/FreeTableItem.h"
#include "client/net/AllGameManager.h"
#include "client/net/LoginNetManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Rooms.h"
#include "client/routes/Shop.h"

namespace parlour {
namespace {

constexpr int kLevels = 6;
constexpr double kStripDelay = 0.1;
constexpr Size kCell{285, 412};
constexpr float kPitch = 290;
// Up to as many tiles as fit in the list's width on the design screen are centred in it.
constexpr float kCentredWithin = 1134;

// Joining needs both entries. They are copies, so a tile does not depend on the server lists
// staying as they were.
struct FreeTable {
  RoomEntry room;
  MatchEntry match;
};

// By level. A free table is a match without a fee.
std::vector<FreeTable> freeTablesOf(GameKindID kind) {
  std::vector<FreeTable> tables;
  for (const RoomEntry& room : LoginNetManager->_RoomList) {
    if (room.wKindID != kind || !room.isMatchServer() || room.wServerLevel < 1 || room.wServerLevel > kLevels) continue;
    // The two lists are joined by server id. A room whose server has no free table gets no tile.
    const auto match = std::ranges::find_if(LoginNetManager->_MatchList, [&](const MatchEntry& entry) {
      return entry.wServerID == room.wServerID && entry.isFreeTable();
    });
    if (match != LoginNetManager->_MatchList.end()) tables.push_back({room, *match});
  }
  // Several rooms may share a level; they keep the order of the room list.
  std::ranges::stable_sort(tables, {}, [](const FreeTable& table) { return table.room.wServerLevel; });
  return tables;
}

// On the design screen the list of tiles runs off the screen's right edge; it keeps doing so on a wider screen, so that
// the room it gains shows more tiles whole instead of cutting one in the middle of the screen.
void runToTheRightEdge(ListView& list, float stretch) {
  // `x` is the list's centre. Say the design screen is 1000 wide and the list 900 at x 600: the
  // overhang is 50. On a screen of 1200 with stretch 1.2, left is 720 - 450 = 270 and right is
  // 1250, so the width becomes 980. The centre belongs at 760, and is divided by 1.2 because the
  // stretch is applied to it again.
  const float overhang = list.x() + list.width() / 2 - kDesignSize.width;
  const float left = list.x() * stretch - list.width() / 2;
  const float right = stage().size().width + overhang;
  list.setSize({right - left, list.height()});
  list.setX((left + right) / 2 / stretch);
}

void join(const FreeTable& table) {
  AllGameManager->bReconnect = false;
  // The callback reads dwGameID when it runs, not when the tile is tapped, and at once calls the
  // function that logonTo returns.
  AllGameManager->joinMatch(table.room, table.match, [] { GameSession::logonTo(GlobalUserItem->dwGameID)(); });
}

// The screen of a game's free tables: one tile for each level, which seats the player at once.
class FreeTableLayer : public ViewBase {
 public:
  explicit FreeTableLayer(const routes::KindArgs& args) : ViewBase("lobby/FreeTable/FreeTableLayer.layout") {
    // With `_bLine` set, JXMJ is shown as MJ. Both menus are hidden in that mode, so there are no
    // tabs to switch with.
    setGame(GConfig->_bLine && args.kind == GameKindID::JXMJ ? GameKindID::MJ : args.kind);
    setUpTopBar();
    setUpMenu();
    scalefanchildren(find("Panel_root"), {"Panel_Top"});
    scalefanchildren(find("Panel_Top"));
    pinToEdge(find("Panel_money"));
    runToTheRightEdge(*listView_, scalezhengx());
    find("Panel_root")->after(kStripDelay, [this] { updateListView(); });

    AllGameManager->leaveTables();
    // Subscribed before the request is made, so that the update it brings is not missed.
    GDispatcher->subscribe(E_USER_RESOURCE_UPDATED, this, &FreeTableLayer::refreshResource);
    GDataCenter->getPlayerData().reqUpdateResource();
  }

 private:
  void setGame(GameKindID kind) { gameID_ = GlobalUserItem->dwGameID = kind; }

  void setUpTopBar() {
    onTap("Button_Back", Sound::Replace, [this] {
      close();
      // This is the game of the tab chosen last, which need not be the one the screen was opened
      // with.
      openUI(routes::GameLobbyLayer, {GlobalUserItem->dwGameID});
    });
    const auto buyGold = [] { openUI(routes::ExchangeShopView, {CurrencyType::GOLD}); };
    onTap("Image_GoldBg", Sound::OpenWindow, buyGold);
    onPress("Image_addGold", Sound::OpenWindow, buyGold);
    onTap("Image_RoomCardBg", Sound::OpenWindow, [] { openUI(routes::ExchangeShopView); });
    for (const char* help : {"btn_help", "Image_12"}) onTap(help, Sound::OpenWindow, [] { openUI(routes::HelpView); });
  }

  void setUpMenu() {
    using enum GameKindID;
    const bool land = UserRecord::isLandGame(gameID_);
    find("Panel_Menu")->setVisible(!land && !GConfig->_bLine);
    find("Panel_MenuDDZ")->setVisible(land && !GConfig->_bLine);
    if (land) {
      addTabs({"Panel_JD", "Panel_HL"}, {DDZ, HLDDZ});
    } else {
      // The panels stay and the games behind them change: for the second brand Panel_XZ leads to
      // JXMJ, not MJ. A panel's name therefore does not tell its game, but its tag does.
      addTabs({"Panel_XZ", "Panel_XL", "Panel_JX"},
              GConfig->isSecondBrand() ? std::vector{JXMJ, MJ, XLCH} : std::vector{MJ, XLCH, JXMJ});
    }
    drawTabs();
  }

  // Panels and kinds are paired by position, so `kinds` must be at least as long as `panels`.
  void addTabs(const std::vector<std::string_view>& panels, const std::vector<GameKindID>& kinds) {
    for (std::size_t i = 0; i < panels.size(); ++i) {
      tabs_.push_back(onTap(panels[i], Sound::None, [this, kind = kinds[i]] { switchGame(kind); }));
      tabs_.back()->setTag(toInt(kinds[i]));
    }
  }

  // The labels are those of the creation popup's tabs.
  void drawTabs() {
    for (Node* tab : tabs_) {
      const GameKindID kind{tab->tag()};
      // The result of find is used unchecked, so a tab's kind has to be in the gameList of its own
      // config.
      const RuleGame& game = *std::ranges::find(createConfigOf(kind).gameList, kind, &RuleGame::kind);
      // The comparison serves as an index: picture 0 is for a tab that is not selected, 1 for the
      // selected one.
      tab->child<Sprite>("Image_Name")->setImage(game.res[kind == gameID_]);
      tab->child("Image_Sel")->setVisible(kind == gameID_);
    }
  }

  void switchGame(GameKindID kind) {
    // A tap on the current tab leaves the tiles alone, so they do not pop in again.
    if (kind == gameID_) return;
    AudioUtils->playOpenPage();
    setGame(kind);
    updateListView();
    drawTabs();
  }

  void updateListView() {
    const std::vector<FreeTable> tables = freeTablesOf(gameID_);
    const auto count = static_cast<float>(tables.size());
    // Three tiles leave 1134 - 855 = 279, so they stand side by side, shifted 139.5 to the right.
    // Four give -6, and from there on the tiles start at the left, 290 apart.
    const float spare = kCentredWithin - count * kCell.width;
    auto strip = std::make_unique<Panel>(Size{count * kPitch, kCell.height});
    for (int index = 0; index < std::ssize(tables); ++index) {
      const auto column = static_cast<float>(index);
      auto* cell = strip->add<Widget>();
      cell->setName(fmt::format("table_{}", index + 1));
      cell->setSize(kCell);
      cell->setPosition(kCell.center() + Vec2{spare >= 0 ? spare / 2 + kCell.width * column : kPitch * column, 0});
      cell->add<FreeTableItem>(gameID_, index + 1, tables[index].room)->setPosition(kCell.center());
      // The table is copied into the handler because `tables` is gone by the time of a tap. The
      // qualifier is needed because the view's own onTap hides the free function.
      parlour::onTap(cell, Sound::Replace, [table = tables[index]] { join(table); });
    }
    listView_->removeAllItems();
    listView_->pushItem(std::move(strip));
  }

  void refreshResource() {
    setText("Text_ZoDou", std::to_string(GlobalUserItem->lUserIngot));
    setText("Text_Gold", Utils::numWYExression(static_cast<double>(GlobalUserItem->lGold)));
    setText("Text_RoomCard", std::to_string(GlobalUserItem->lDiamonds));
  }

  GameKindID gameID_{};
  // Initialised after ViewBase has been given the layout and before the constructor's body, which
  // already resizes the list.
  ListView* listView_ = find<ListView>("ListView");
  std::vector<Node*> tabs_;  // each tagged with its game kind
};

// Constructing this object ties the view to its route, so the class can stay in the unnamed
// namespace.
const RegisterView<FreeTableLayer> registration(routes::FreeTableLayer);

}  // namespace
}  // namespace parlour
