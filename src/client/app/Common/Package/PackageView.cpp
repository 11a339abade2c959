/*
 * Shows the player's props for one game kind in a grid four cells wide, with a panel about the
 * selected one. The entries in `prop->info` are joined with their parameters, filtered and sorted
 * by `propsOf`, and `updateItem` rebuilds the grid from the result. A change of menu or filter
 * first redraws the buttons and then the grid, and selecting a cell moves one shared mark onto it
 * and fills the panel. The panel's button leads to `openChests`, which either sends the request
 * itself or opens a window to choose a number.
 */
#include "client/app/Common/Package/OpenChest.h"
#include "client/app/Common/prop.h"
#include "client/app/DataCenter.h"
#include "client/app/Lobby/Activity/SideTab.h"
#include "client/app/Lobby/Activity/StaggeredRow.h"
#include "client/app/Lobby/Activity/parts.h"
#include "client/app/Lobby/LobbyBase.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"
#include "client/routes/Shop.h"

namespace parlour::activities {
namespace {

constexpr int kColumns = 4;
constexpr float kCellPitch = 186;
constexpr float kGridWidth = 742;
constexpr int kMostChestsAtOnce = 99;
constexpr double kUseLockSeconds = 0.5;
// Plays two parts: it is what `filterOf` gives for `MAIN`, and the `wGameKind` a prop must have to
// appear under "Button_Other".
constexpr int kOtherKind = 1;

struct Filter {
  const char* button;
  int kind;
  const char* word;
  // When false, the button is shown only if `offersAllFilters` holds.
  bool inEveryBuild;
};

constexpr Filter kFilters[] = {
    {"Button_MJ", toInt(GameKindID::MJ), "majiang", true},
    {"Button_DDZ", toInt(GameKindID::DDZ), "doudizhu", false},
    {"Button_Fish", toInt(GameKindID::FISH), "buyu", false},
    {"Button_Other", kOtherKind, "qita", true},
};

// Turns the kind a screen was opened for into a kind that props are filed under, so that variants
// share a filter: `HLDDZ` gives the number of `DDZ`, and both `XLCH` and `JXMJ` give that of `MJ`.
// A kind without a case keeps its own number.
int filterOf(GameKindID kind) {
  switch (kind) {
    case GameKindID::MAIN: return kOtherKind;
    case GameKindID::HLDDZ: return toInt(GameKindID::DDZ);
    case GameKindID::XLCH:
    case GameKindID::JXMJ: return toInt(GameKindID::MJ);
    default: return toInt(kind);
  }
}

bool offersAllFilters() { return !GConfig->_bLine && !GConfig->bQuick; }

// Holds copies rather than pointers, because click handlers and delayed fills keep a `HeldProp`
// after the vector it came from is gone.
struct HeldProp {
  PropParameter param;
  PackEntry entry;
};

// In the order of the grid.
std::vector<HeldProp> propsOf(int filter) {
  std::vector<HeldProp> held;
  // With no backpack information yet, the grid is simply empty.
  if (!prop->info) return held;
  for (const PackEntry& entry : *prop->info) {
    const PropParameter* param = prop->getparam(entry.wPropID);
    // An entry without known parameters is left out, since neither its game nor its sort place can
    // be told.
    if (param && param->wGameKind == filter) held.push_back({*param, entry});
  }
  // The sort is stable, so props with the same `wPackSortID` keep the order they have in
  // `prop->info`.
  std::ranges::stable_sort(held, {}, [](const HeldProp& each) { return each.param.wPackSortID; });
  return held;
}

// One cell of the grid.
class PackageItemView : public StaggeredRow {
 public:
  PackageItemView() : StaggeredRow(*loadLayout("common/Package/PackageItemNode.layout")->child("Panel_root")) {}

  void setData(const HeldProp& held) {
    // The delay grows with the tag, 0.15 for the first cell and 0.3 for the fourth, so the tag has
    // to be set before this is called. The captures are copies because `held` may be gone when the
    // function runs.
    fill(tag() * 0.05 + 0.1, [this, param = held.param, entry = held.entry] {
      setText("Text_Name", param.szName + suffixOf(param.wPropType));
      // A count takes precedence over a remaining time. If the count is 0 and the time is 0 or 1,
      // the text is not touched.
      if (entry.wPropCount > 0) {
        setText("Text_Num", fmt::format("还剩 {} 个", entry.wPropCount));
      } else if (entry.dwRemainTime > 1) {
        setText("Text_Num", fmt::format("还剩 {} 结束", entry.dwRemainTime));
      }
      find<Sprite>("Image_Icon")->setImage(Props::res(param.wPropID), Sizing::Natural);
    });
  }

  void setOnClick(std::function<void()> action) { item()->onTap(std::move(action)); }

  // Takes the mark from wherever it hangs. The position is set after the move because it is
  // relative to the new parent.
  void wear(Node* mark) {
    mark->reparent(item());
    mark->setPosition(item()->size().center());
  }

 private:
  static const char* suffixOf(int propType) {
    if (propType == PropParameter::kCountable) return "(个)";
    return propType == PropParameter::kTimed ? "(限时)" : "";
  }
};

// The backpack: the player's props of one game in a grid, and a panel about the selected one, where chests are opened.
class PackageView : public LobbyBase, public routes::PackageOps {
 public:
  explicit PackageView(const routes::KindArgs& args)
      : LobbyBase(themedLayout("common/Package/PackageNode"), "Panel_root", Start::Visible),
        selGameID_(filterOf(args.kind)) {
    closeOnTap("Button_Close");
    // "Button_DDZ" is hidden in this case, so "Button_Other" moves up into its place.
    if (!offersAllFilters()) find("Button_Other")->setPosition(find("Button_DDZ")->position());
    for (const Filter& filter : kFilters) {
      // Capturing `filter` by reference works because `kFilters` has static storage and outlasts
      // the view.
      onPress(
          filter.button, Sound::None, [this, &filter] { selectFilter(filter.kind); }, Press::Shrink);
    }
    onTap("Button_Item", Sound::None, [this] { selectMenu(Menu::Items); });
    onTap("Button_Expression", Sound::None, [this] { selectMenu(Menu::Expressions); });
    onPress("Image_toShop", Sound::OpenWindow, [this] {
      close();
      openUI(routes::ExchangeShopView);
    });
    showChoices();
    updateItem();
  }

  void onEnter() override {
    show();
    // The backpack is requested on the first entry only; `exchange` returns the old flag while
    // setting it.
    if (!std::exchange(entered_, true)) Props::reqBackpack();
  }

  void updateItem() override {
    // This must come before the cells are removed: the mark hangs on the selected cell and would
    // be removed along with it.
    clearSelection();
    grid_->removeAllChildren();
    // The expressions menu lists no props, so it shows the "Text_NoItem" notice.
    const auto held = myMenu_ == Menu::Items ? propsOf(selGameID_) : std::vector<HeldProp>();
    find("Text_NoItem")->setVisible(held.empty());
    // Rounds up to whole rows: 5 props give (5 + 3) / 4 = 2 rows, and none give 0.
    const int rows = (static_cast<int>(held.size()) + kColumns - 1) / kColumns;
    // The height has to be set before any cell is added, because `addCell` measures down from it.
    grid_->setInnerSize({kGridWidth, kCellPitch * static_cast<float>(rows)});

    // What is remembered is a place and not a prop: with 3 remembered, whichever prop is now third
    // gets selected.
    const bool remembered = prop->info && hasIndex(*prop->info, selItemTag_ - 1);
    const int selected = remembered ? selItemTag_ : 1;
    for (int tag = 1; const HeldProp& each : held) {
      PackageItemView* cell = addCell(each, tag);
      if (tag++ == selected) select(cell, each);
    }
  }

 private:
  enum class Menu { Items = 1, Expressions };

  void selectMenu(Menu menu) {
    // Tapping the menu already chosen does nothing, so the grid is not rebuilt and no sound plays.
    // `selectFilter` treats its kinds the same way.
    if (std::exchange(myMenu_, menu) == menu) return;
    showChoices();
    updateItem();
    AudioUtils->playPackage();
  }

  void selectFilter(int kind) {
    if (std::exchange(selGameID_, kind) == kind) return;
    showChoices();
    updateItem();
    AudioUtils->playOpenWindow();
  }

  void showChoices() {
    const auto tabImage = [this](Menu menu) {
      return menu == myMenu_ ? "common/common/Bg_Button_Angle.png" : "common/common/Bg_Btn_Yellow_Square.png";
    };
    find<Sprite>("Button_Item")->setImage(tabImage(Menu::Items));
    find<Sprite>("Button_Expression")->setImage(tabImage(Menu::Expressions));
    for (const Filter& filter : kFilters) {
      const bool selected = filter.kind == selGameID_;
      Sprite* button = find<Sprite>(filter.button);
      // The filters apply to items only, so they disappear altogether under the expressions menu.
      button->setVisible(myMenu_ == Menu::Items && (filter.inEveryBuild || offersAllFilters()));
      button->setImage(SideTab::background(selected));
      button->child<Sprite>("Image_text")
          ->setImage(fmt::format("common/common/Word_{}_{}.png", filter.word, selected ? 2 : 1));
    }
  }

  PackageItemView* addCell(const HeldProp& held, int tag) {
    // Tags count from 1 and fill the rows from left to right: tag 6 lands in column 1 of row 1,
    // both counted from 0.
    const int column = (tag - 1) % kColumns, row = (tag - 1) / kColumns;
    auto* cell = grid_->add<PackageItemView>();
    cell->setTag(tag);
    // Rows run down from the top while y grows upwards. With two rows the height is 372, so tag 6
    // is centred at x 186 * 1.5 = 279 and y 372 - 279 = 93.
    cell->setPosition({kCellPitch * (column + 0.5), grid_->innerSize().height - kCellPitch * (row + 0.5)});
    cell->setData(held);
    cell->setOnClick([this, cell, held] { select(cell, held); });
    return cell;
  }

  // The mark outlives the cells.
  void clearSelection() {
    info_->setVisible(false);
    // Back under the view itself, the mark is no longer a child of any cell.
    mark_->reparent(this);
    mark_->setVisible(false);
  }

  void select(PackageItemView* cell, const HeldProp& held) {
    selItemTag_ = cell->tag();
    cell->wear(mark_);
    mark_->setVisible(true);

    info_->setVisible(true);
    setText("Text_icon_desc", held.param.szPropDesc.value_or(held.param.szName));
    info_->child<Sprite>("Image_icon")->setImage(Props::res(held.param.wPropID), Sizing::Natural);
    // Bound anew at each selection, so that the handler carries the prop now shown. The button is
    // visible only for chests.
    Widget* use = onPress("Image_use", Sound::Click, [this, held] { openChests(held); });
    use->setVisible(held.param.wPropType == PropParameter::kChest);
  }

  void openChests(const HeldProp& chests) {
    // Locked for half a second before anything is sent, so that a quick second tap does not open
    // another chest.
    disableButtonNChildren(find<Widget>("Image_use"), kUseLockSeconds);
    const int id = chests.param.wPropID, count = chests.entry.wPropCount;
    // With a single chest there is no number to choose, so the request goes out at once. Otherwise
    // the window gets the real count and a capped maximum: 250 chests give `num` 250 and `maxNum`
    // 99.
    if (count <= 1) return GDataCenter->getPlayerData().reqOpenChest(id);
    openUI(kOpenChestView, {.id = id,
                            .name = chests.param.szName,
                            .num = count,
                            .maxNum = std::min(count, kMostChestsAtOnce),
                            .res = Props::res(id)});
  }

  int selGameID_;
  Menu myMenu_ = Menu::Items;
  int selItemTag_ = 0;  // the selected cell's place, from 1
  bool entered_ = false;
  // These initializers run before the constructor's body, whose call of `updateItem` already uses
  // all three nodes.
  ScrollView* grid_ = find<ScrollView>("ScrollView");
  Node* info_ = find("Panel_info");
  Node* mark_ = add<Sprite>("common/Package/item_selected.png");
};

const RegisterView<PackageView> registration(routes::PackageView);

}  // namespace
}  // namespace parlour::activities
