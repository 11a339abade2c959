/*
 * Runs the shop screen: a menu switches between three pages, and tabs choose what the exchange and
 * recharge pages list. The constructor settles the starting currency, subscribes, wires the nodes
 * and shows a page; the lists fill later, when the catalogue and the packages arrive. Goods come
 * from shopData_ by tab, packages from gearsOf by currencyType_. Menu and balance taps go through
 * switchPage, tab taps through switchTab, and both end in fillRows. Differences between builds are
 * applied once, on top of the common wiring.
 */
#include "client/app/DataCenter.h"
#include "client/app/Lobby/LobbyService.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/app/Lobby/Shop/ExchangeItem.h"
#include "client/app/Lobby/Shop/ExchangeRow.h"
#include "client/app/Lobby/Shop/RechargeItem.h"
#include "client/app/Lobby/Shop/ShopRoutes.h"
#include "client/app/Lobby/Shop/ShopTab.h"
#include "client/packages/mvc/mvc.h"

namespace parlour {
namespace {

using Tab = ExchangeShopTabType;
// The values are stored as tags on the menu entries and turned back into a Page at the tap.
enum class Page { Exchange = 1, Tickets, Recharge };

// A page's nodes: its entry in the menu, its panel and its currency bar.
struct PageNodes {
  Page page;
  const char *entry, *panel, *bar;
};

// Some names occur both in the menu and among the panels, so entries are looked up from menu_ and
// panels from root_.
constexpr PageNodes kPages[] = {{Page::Exchange, "Panel_DuiHuan", "Panel_Exchange", "Panel_1"},
                                {Page::Tickets, "Panel_CanSaiQuan", "Panel_CanSaiQuan", "Panel_2"},
                                {Page::Recharge, "Panel_Recharge", "Panel_Recharge", "Panel_3"}};

constexpr std::pair<Tab, const char*> kTabs[] = {{Tab::SHIWU, "Panel_SHYP"},        {Tab::EXPERIENCE, "Panel_SSSM"},
                                                 {Tab::VIDEO, "Panel_YYYP"},        {Tab::HUAFEI, "Panel_HF"},
                                                 {Tab::ROOMCARD, "Panel_RoomCard"}, {Tab::GOLD, "Panel_Gold"}};

// Where a tap on a balance leads.
struct Jump {
  const char* area;
  Page page;
  std::optional<Tab> tab = {};
};

// A jump without a tab opens the one its page remembers, if the page has tabs.
constexpr Jump kJumps[] = {{"Panel_1/Image_ZoDouBg", Page::Recharge, Tab::GOLD},
                           {"Panel_2/Image_ZoDouBg", Page::Recharge, Tab::GOLD},
                           {"Panel_2/Image_GoldBg", Page::Exchange},
                           {"Panel_2/Image_RoomCardBg", Page::Tickets},
                           {"Panel_3/Image_ZoDouBg", Page::Recharge, Tab::GOLD},
                           {"Panel_3/Image_GoldBg", Page::Exchange},
                           {"Panel_3/Image_RoomCardBg", Page::Recharge, Tab::ROOMCARD}};

// Not every build sells every currency.
std::optional<CurrencyType> soldInThisBuild(std::optional<CurrencyType> wanted) {
  // This step comes first because the next rule builds on its result: an audit build of the second
  // brand, opened without a currency, goes from nothing to MATCHTICKET and then to GOLD.
  if (GConfig->G_IOSAudit && (!wanted || wanted == CurrencyType::ROOMCARD)) wanted = CurrencyType::MATCHTICKET;
  if (GConfig->isSecondBrand()) return wanted == CurrencyType::MATCHTICKET ? CurrencyType::GOLD : wanted;
  return GConfig->bQuick && wanted == CurrencyType::ROOMCARD ? CurrencyType::GOLD : wanted;
}

// An empty currency equals none of the values compared here and so leads to the exchange page.
Page pageOf(std::optional<CurrencyType> currency) {
  if (currency == CurrencyType::MATCHTICKET) return Page::Tickets;
  return currency == CurrencyType::GOLD || currency == CurrencyType::ROOMCARD ? Page::Recharge : Page::Exchange;
}

// The goods of one product type, in the order in which they are listed.
struct Shelf {
  std::string product_type_name;  // not shown: the tabs' labels are pictures
  std::vector<ExchangeGoods> goods;
};

std::map<Tab, Shelf> constructShopData(const Json& catalogue) {
  std::map<Tab, Shelf> shelves;
  for (const Json& row : catalogue.items()) {
    Shelf& shelf = shelves[Tab{row["product_type_id"].int32()}];
    if (shelf.goods.empty()) shelf.product_type_name = row["product_type_name"].text();
    shelf.goods.push_back({row["id"].integer(), row["name"].text(), row["img_url"].text(), row["sort"].number(),
                           CurrencyType{row["currency_type_id"].int32()}, row["currency_num"].number()});
  }
  // Higher sort values come first, and the stable sort keeps equal ones in the order of the reply:
  // 5, 9, 5 becomes 9 and then the two fives as they came.
  for (auto& [tab, shelf] : shelves) std::ranges::stable_sort(shelf.goods, std::greater(), &ExchangeGoods::sort);
  return shelves;
}

// Hides the last of a bar's three slots and moves the other two up into its place.
void dropRoomCardSlot(const Node& bar) {
  for (const std::string_view pattern : {"Image_{}Bg", "Image_{}", "Text_{}"}) {
    const auto slot = [&](const char* name) { return bar.child(fmt::format(fmt::runtime(pattern), name)); };
    // ZoDou has to read Gold's x before Gold moves. From 100, 300 and 500 they end at 300 and 500;
    // in the reverse order both would land on 500.
    slot("ZoDou")->setX(slot("Gold")->x());
    slot("Gold")->setX(slot("RoomCard")->x());
    slot("RoomCard")->setVisible(false);
  }
}

// Where currencies are spent on goods and bought for money: three pages behind a menu, each with its own balances.
class ExchangeShopView : public ViewBase {
 public:
  explicit ExchangeShopView(const routes::ExchangeShopArgs& args)
      : ViewBase(GConfig->G_IOSAudit ? "lobby/Shop/ExchangeShopView_audit.layout"
                                     : "lobby/Shop/ExchangeShopView.layout") {
    // These choices come before initView, whose markTabs reads selectTid2_. Without a wanted
    // currency both fall back to room cards.
    const auto wanted = soldInThisBuild(args.tab);
    currencyType_ = wanted.value_or(CurrencyType::ROOMCARD);
    selectTid2_ = wanted == CurrencyType::GOLD ? Tab::GOLD : Tab::ROOMCARD;

    // The subscriptions precede the requests below, so that no answer can arrive unheard.
    GDispatcher->subscribe(E_LOBBY_RECHARGE_CHANGED, this, &ExchangeShopView::reloadData);
    GDispatcher->subscribe(E_RECHARGE_SUCCESS, this, [] { confirmPurchase(lobbyText("Text_Recharge_Success")); });
    GDispatcher->subscribe(E_USER_RESOURCE_UPDATED, this, &ExchangeShopView::refreshResource);
    GDataCenter->getPlayerData().reqUpdateResource();
    setZOrder(kShopZOrder);
    initView();
    // Only sets what is visible, with no sound and no list. The package list is filled by
    // reloadData when E_LOBBY_RECHARGE_CHANGED comes.
    showPage(pageOf(wanted));
    GLobbyService->reqExchangeShowList(this, HttpClient::decoding([this](const Json& reply) { onCatalogue(reply); }));
    GDataCenter->getPlayerData().reqRechargeInfo();
  }

 private:
  void initView() {
    onPress("Button_Back", Sound::CloseWindow, [this] { close(); });
    fitScreen();
    initMenu();
    for (const auto& [tab, name] : kTabs) onTap(name, Sound::None, [this, tab = tab] { switchTab(tab); });
    markTabs();
    initBars();
    // Both adjustments change what initMenu has set up, and showPage reads the entries' tags, so
    // they belong between the two.
    if (GConfig->bQuick) sellOnlyGold();
    if (GConfig->isSecondBrand()) sellNoTickets();
  }

  void fitScreen() {
    // Measured once, before the menu itself moves, so that all three nodes shift by the same
    // distance.
    const float inward = getEndposx(menu_->x()) - menu_->x();
    for (Node* node : {menu_, find("Button_Back"), find("Image_title")}) node->setX(node->x() + inward);
    scalefanchildren(root_, {"Panel_Top"});
    scalefanchildren(find("Panel_Top"));
  }

  void initMenu() {
    for (const PageNodes& nodes : kPages) {
      auto* entry = menu_->child<Widget>(nodes.entry);
      entry->setTag(toInt(nodes.page));
      // The page is read from the tag at the tap, not captured, which lets sellNoTickets give the
      // entry another page afterwards.
      entry->onTap([this, entry] { switchPage(Page{entry->tag()}); });
    }
    onPress("Panel_DuiHuanAddress", Sound::OpenWindow, [] { openUI(routes::ExchangeAddressView); });
    onPress("Panel_DuiHuanRecord", Sound::OpenWindow, [] { openUI(routes::ExchangeRecordView); });
    onPress("Panel_DuiHuanInfo", Sound::OpenWindow, [] { openUI(routes::ExchangeDescView); });
  }

  void initBars() {
    // In an audit build the balances lead nowhere, and the third slot of the second bar gets a
    // ticket picture to match the number that refreshResource writes there.
    if (GConfig->G_IOSAudit) {
      return find<Sprite>("Panel_2/Image_RoomCard")->setImage("common/common/Icon_Ticket_Signal.png");
    }
    for (const Jump& jump : kJumps) {
      onTap(jump.area, Sound::None, [this, jump] {
        // switchPage already lists the page's remembered tab; switchTab then replaces it by the
        // wanted one.
        switchPage(jump.page);
        if (jump.tab) switchTab(*jump.tab);
      });
    }
  }

  void sellOnlyGold() {
    constexpr float kYWithoutTabs = 430;
    Node* panel = root_->child("Panel_Recharge");
    for (const char* name : {"Image_MenuBg", "Panel_RoomCard", "Panel_Gold"}) panel->child(name)->setVisible(false);
    panel->setY(kYWithoutTabs);
    menu_->child<Sprite>("Panel_Recharge/Image_Name")->setImage("lobby/Shop/yeqianwenzi_weixuan6.png", Sizing::Natural);
    // Only these two bars have room cards in their third slot; the one in Panel_1 shows call
    // tickets and stays.
    for (const char* bar : {"Panel_2", "Panel_3"}) dropRoomCardSlot(*find(bar));
  }

  // The second entry of the menu takes over from the third.
  void sellNoTickets() {
    menu_->child("Panel_Recharge")->setVisible(false);
    Node* entry = menu_->child("Panel_CanSaiQuan");
    entry->child<Sprite>("Image_Name")->setImage("lobby/Shop/zuobianyeqian_chongzhi.png", Sizing::Natural);
    // With this tag the entry opens the recharge page, and showPage highlights it there.
    entry->setTag(toInt(Page::Recharge));
  }

  void showPage(Page page) {
    for (const PageNodes& nodes : kPages) {
      const Node* entry = menu_->child(nodes.entry);
      // The highlight follows the tag while panel and bar follow the table, since a retagged entry
      // no longer stands for the page in its own row.
      entry->child("Image_Sel")->setVisible(entry->tag() == toInt(page));
      root_->child(nodes.panel)->setVisible(nodes.page == page);
      find(nodes.bar)->setVisible(nodes.page == page);
    }
  }

  void switchPage(Page page) {
    AudioUtils->playClick();
    showPage(page);
    // The tickets page has no tabs, so its packages are listed directly and the remembered tabs
    // stay as they are.
    if (page == Page::Tickets) return listGears(CurrencyType::MATCHTICKET);
    switchTab(page == Page::Recharge ? selectTid2_ : selectTid1_);
  }

  void switchTab(Tab tab) {
    AudioUtils->play(Sound::OpenPage);
    showContent(tab);
  }

  void showContent(Tab tab) {
    // Relies on the order of the enum: the goods tabs must not lie above HUAFEI, and ROOMCARD and
    // GOLD must.
    if (tab <= Tab::HUAFEI) {
      selectTid1_ = tab;
      // A tab without goods gets an empty shelf from the map's operator[], which clears the list.
      // The same happens before the catalogue has arrived.
      fillRows<ExchangeItem>(listOf("Panel_Exchange"), shopData_[tab].goods);
    } else {
      selectTid2_ = tab;
      // In a quick build selectTid2_ may still be ROOMCARD, its starting value, and gold is listed
      // all the same.
      listGears(tab == Tab::ROOMCARD && !GConfig->bQuick ? CurrencyType::ROOMCARD : CurrencyType::GOLD);
    }
    markTabs();
  }

  void markTabs() {
    // Two tabs are marked at a time, one for the exchange page and one for the recharge page.
    for (const auto& [tab, name] : kTabs) markShopTab(*find(name), tab, tab == selectTid1_ || tab == selectTid2_);
  }

  void listGears(CurrencyType currency) {
    currencyType_ = currency;
    reloadData();
  }

  // Serves both a change of currency and the arrival of new packages, so it takes the currency
  // from currencyType_ and not from the page in view.
  void reloadData() {
    const bool tickets = currencyType_ == CurrencyType::MATCHTICKET;
    fillRows<RechargeItem>(listOf(tickets ? "Panel_CanSaiQuan" : "Panel_Recharge"), gearsOf(currencyType_));
  }

  ListView& listOf(std::string_view panel) const { return *root_->child(panel)->child<ListView>("ListView"); }

  void onCatalogue(const Json& reply) {
    // Such a reply leaves shopData_ and the list untouched.
    if (!reply["data"].isArray()) return logWarning("The shop's catalogue came without a list of goods");
    shopData_ = constructShopData(reply["data"]);
    // Fills the exchange list even if another page is in view. Unlike switchTab it makes no sound,
    // and it changes neither the page nor currencyType_.
    showContent(Tab::SHIWU);
  }

  // The labels' names say nothing of what they show.
  void refreshResource() {
    const auto showBar = [this](const std::string& bar, CurrencyType second, CurrencyType third) {
      setText(bar + "/Text_ZoDou", Utils::numWYExression(static_cast<double>(GlobalUserItem->lGold)));
      setText(bar + "/Text_Gold", std::to_string(LobbyUtils::getCurrencyNumber(second)));
      setText(bar + "/Text_RoomCard", std::to_string(LobbyUtils::getCurrencyNumber(third)));
    };
    showBar("Panel_1", CurrencyType::ZOBEAN, CurrencyType::CALLTICKET);
    showBar("Panel_2", CurrencyType::ZOBEAN, GConfig->G_IOSAudit ? CurrencyType::MATCHTICKET : CurrencyType::ROOMCARD);
    showBar("Panel_3", CurrencyType::MATCHTICKET, CurrencyType::ROOMCARD);
  }

  Node* root_ = find("Panel_root");
  Node* menu_ = find("Panel_Left");
  Tab selectTid1_ = Tab::SHIWU;  // the exchange page remembers its tab
  // Has no initial value here; the constructor sets it, and currencyType_ too, before anything
  // reads them.
  Tab selectTid2_;               // and so does the recharge page
  CurrencyType currencyType_;    // whose packages are listed
  std::map<Tab, Shelf> shopData_;
};

const RegisterView<ExchangeShopView> registration(routes::ExchangeShopView);

}  // namespace
}  // namespace parlour
