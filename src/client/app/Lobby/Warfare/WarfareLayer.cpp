/*
 * Runs the older season screen: two permit panels above a scrolling row of level columns. The
 * constructor draws what is known, subscribes, and then calls enterSeason, whose reply arrives in
 * onInfoChanged. The first reply builds the table and glides to the player's level; later ones
 * reload it in place. Table cells read the shared season data when they are filled, so the view
 * itself keeps just the table and whether this is the first showing.
 */
#include "client/app/Common/CurrencyBar.h"
#include "client/app/Common/SeasonBadge.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/app/Lobby/Warfare/Ladder.h"
#include "client/app/Lobby/Warfare/Permit.h"
#include "client/app/Lobby/Warfare/SeasonRoutes.h"
#include "client/app/Lobby/Warfare/WarfareColumn.h"
#include "client/packages/mvc/mvc.h"

namespace parlour {
namespace {

// Cell size of the table, and the step by which showLadder works out where a level's column lies.
constexpr Size kColumnSize{150, 510};

struct PermitPanel {
  Authority permit;
  const char *name, *word, *price;
};

// The middle names are parts of picture names, the others are nodes of the layout. Selection, taps
// and prices all loop over this table.
constexpr PermitPanel kPermits[] = {{Authority::Common, "Image_bg_1", "jingyingban", "Panel_price_junior"},
                                    {Authority::Advance, "Image_bg_2", "jinjieban", "Panel_price_senior"}};

constexpr std::pair<const char*, Route<>> kLinks[] = {{"Image_guide", routes::LevelupGuideView},
                                                      {"Image_rank", routes::WarfareRankView},
                                                      {"Image_exp_exchange", routes::ExpExchangeView},
                                                      {"Image_exp_obtain", routes::ExpShopView}};

// The earlier form of the season screen, with both tracks in a row of columns. No screen leads here at present.
class WarfareLayer : public ViewBase {
 public:
  WarfareLayer() : ViewBase("lobby/warfare/WarfareLayer_v2.layout") {
    closeOnTap("Button_back", Sound::OpenWindow);
    CurrencyBar::showBalances(find("Panel_top"));
    CurrencyBar::linkToShop(find("Panel_top"));
    for (const auto& [name, route] : kLinks) onPress(name, Sound::OpenWindow, [route = route] { openUI(route); });
    for (const PermitPanel& panel : kPermits) {
      // The tap marks the panel in either case; checkAuthority adds the offer if the permit is
      // missing, and its result is not needed here.
      onTap(panel.name, Sound::Click, [this, permit = panel.permit] {
        selectPermit(permit);
        WarfareItem::checkAuthority(permit);
      });
    }
    selectPermit(Authority::Common);
    showPrices();
    showDates();
    ladder::showExperience(*layout());
    initdoshipei(find("Panel_root"));

    // Subscribed before enterSeason asks, so that the reply finds its handler in place.
    GDispatcher->subscribe(E_WARFARE_TIMEINFO_CHANGED, this, &WarfareLayer::showDates);
    GDispatcher->subscribe(E_WARFARE_INFO_CHANGED, this, &WarfareLayer::onInfoChanged);
    ladder::enterSeason();
  }

 private:
  void showDates() {
    constexpr std::array kSeasonNames = {"", "春季赛", "夏季赛", "秋季赛", "冬季赛"};
    const auto& times = ladder::season().seasonTimeInfo;
    if (!times) return;
    const auto day = [](std::int64_t time) { return Utils::formatTime("%m月%d日", time); };
    // The season number is the index into the names: 2 gives 夏季赛. The blank first entry lets the
    // numbers start at 1, and a number outside the list gives a blank too.
    setText("Text_season", valueAt(kSeasonNames, times->CSeasonNameID, ""));
    setText("Text_year", Utils::formatTime("%Y", times->StartTime));
    setText("Text_time", day(times->StartTime) + " ~ " + day(times->EndTime));
  }

  void selectPermit(Authority permit) {
    for (const PermitPanel& panel : kPermits) {
      // Look 2 is the selected one: choosing Common gives its panel icon_diban_2.png and
      // word_jingyingban_2.png, and the other panel the pictures ending in 1.
      const int look = panel.permit == permit ? 2 : 1;
      auto* background = find<Sprite>(panel.name);
      background->setImage(fmt::format("lobby/warfare/icon_diban_{}.png", look));
      background->child<Sprite>("Image_text")->setImage(fmt::format("lobby/warfare/word_{}_{}.png", panel.word, look));
    }
  }

  void showPrices() {
    for (const PermitPanel& panel : kPermits) {
      const PermitPrice price = priceOf(panel.permit);
      Node* tag = find(panel.price);
      // A price tag goes once its permit is held. As holds compares by rank, a higher permit hides
      // the tags of the lower ones too. The standing may change after a purchase, which is why
      // onInfoChanged calls this again.
      tag->setVisible(!ladder::holds(ladder::standing(), panel.permit));
      tag->child<Sprite>("Image_icon")
          ->setImage(price.currency ? LobbyUtils::getCurrencyIconPath(*price.currency) : "");
      tag->child<Label>("Text_price")->setText(price.label());
    }
  }

  void onInfoChanged() {
    const WarfareInfo info = ladder::standing();
    showPrices();
    ladder::showExperience(*layout(), info.lExp, info.dwNeedExp);
    WarfareItem::createTitle(info.iLeavel, find("Text_cur_title"));
    // The table waits for the first standing, because it needs the level to scroll to.
    table_ ? table_->reloadInPlace() : showLadder(info.iLeavel);
  }

  void showLadder(int level) {
    constexpr float kOwnColumnX = 602.5;
    constexpr double kGlideSeconds = 0.5;
    Node* area = find("Panel_scroll");
    table_ = area->add<TableView>(area->size(), Direction::Horizontal);
    table_->setSource({.cellSize = kColumnSize,
                       .count = [] { return static_cast<int>(ladder::season().param.size()); },
                       .fill = [this](Node& cell, int index) { fillColumn(cell, index); }});
    table_->reload();
    // Has to come after reload, whose cells are the ones to appear in turn. Cells filled later, by
    // scrolling or a new standing, show at once.
    firstShow_ = false;
    // Middle of the player's column, which is brought to kOwnColumnX. Level 10 lies at 9.5 * 150 =
    // 1425 and scrolls to 822.5; level 3 lies at 375, which would give a negative offset, so the
    // table stays at 0.
    const float ownColumn = (static_cast<float>(level) - 0.5f) * kColumnSize.width;
    table_->scrollTo(std::clamp(ownColumn - kOwnColumnX, 0.f, table_->scrollRange()), kGlideSeconds);
  }

  void fillColumn(Node& cell, int index) {
    // The table hands cells back for other levels, so the column is made once per cell and then
    // just given new data.
    if (cell.childCount() == 0) {
      Node* column = cell.add<WarfareItem::Column>(*find("WarfareItem"));
      column->setName("column");
      column->setPosition(kColumnSize.center());
    }
    // Table indexes start at 0 and the column's at 1, so row 0 is passed as 1. That number sets
    // the delay; the title comes from the row itself.
    cell.child<WarfareItem::Column>("column")->setData(index + 1, ladder::season().param.at(index), ladder::standing(),
                                                       firstShow_);
  }

  // Null until the first standing arrives, which onInfoChanged uses to tell the first call from
  // later ones.
  TableView* table_ = nullptr;
  bool firstShow_ = true;
};

const RegisterView<WarfareLayer> registration(routes::WarfareLayer);

}  // namespace
}  // namespace parlour
