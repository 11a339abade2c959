/*
 * Lists the finished games of the chosen tab, with a filter by game and a way into the rounds of
 * one record. data_ sends the requests and holds what came; its two events lead back here, where
 * loadRecords copies, filters and sorts the records into battleRecords_ for the table to draw. A
 * tab change throws away data and table and asks for the first page. If that request is turned
 * down, firstPageOwed_ remembers it and the next of those events repeats it.
 */
#include <span>

#include "client/app/DataCenter.h"
#include "client/app/Lobby/LobbyBase.h"
#include "client/app/Lobby/Record/BattleRecordUtils.h"
#include "client/app/Lobby/Record/BattleReplayView.h"
#include "client/app/Lobby/Record/RecordItems.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Rooms.h"

namespace parlour {
namespace {

using namespace BattleRecordUtils;
using enum BattleRecordType;

constexpr double kTabLockSeconds = 0.2, kFilterLockSeconds = 0.5;
constexpr GameKindID kAllGames = GameKindID::MAIN;

// A title's picture ends in 1 while its tab is selected, and in 2 otherwise.
struct Tab {
  BattleRecordType type;
  const char *node, *rowTemplate, *title, *landTitle;
};

// Friend must stay first: with bQuick set, the first entry is skipped and its node removed.
constexpr Tab kTabs[] = {{Friend, "Image_Tab_1", "FriendItem", "title_friend", "ddz_hyc_"},
                         {Free, "Image_Tab_2", "FreeItem", "title_free", "ddz_zyz_"},
                         {Match, "Image_Tab_3", "MatchItem", "title_match", "ddz_bsc_"}};

struct Filter {
  GameKindID kind;
  const char *resting, *selected;
};

constexpr Filter kMahjongFilters[] = {{kAllGames, "Button_All", "ButtonSel_All"},
                                      {GameKindID::JXMJ, "Button_JX", "ButtonSel_JX"},
                                      {GameKindID::MJ, "Button_XZ", "ButtonSel_XZ"},
                                      {GameKindID::XLCH, "Button_XL", "ButtonSel_XL"}};
constexpr Filter kLandFilters[] = {{kAllGames, "ddz_qb_2", "ddz_qb_1"},
                                   {GameKindID::DDZ, "ddz_jdddz_2", "ddz_jdddz_1"},
                                   {GameKindID::HLDDZ, "ddz_hlddz_2", "ddz_hlddz_1"}};

GameKindID kindOf(const ScoreRecord& record) {
  return std::visit([](const auto& each) { return each.wKindID; }, record);
}

std::int64_t startOf(const ScoreRecord& record) {
  return std::visit([](const auto& each) { return each.SystemTimeStart; }, record);
}

// The player's finished private rooms, free hands and matches, the latest first.
class BattleRecordView : public LobbyBase {
 public:
  BattleRecordView() : LobbyBase(layoutFile("BattleRecordView")) {
    closeOnTap("Button_back");
    setUpTabs();
    setUpFilters();
    GDispatcher->subscribe(E_LOBBY_BATTLE_RECORD_CHANGED, this, &BattleRecordView::onBattleListChanged);
    GDispatcher->subscribe(E_LOBBY_BATTLE_REPLAY_CHANGED, this, &BattleRecordView::onBattleReplayChanged);
  }

  void onEnter() override {
    reloadRecordList();
    show();
  }

  void onExit() override { data_.reset(); }

 private:
  void setUpTabs() {
    if (GConfig->bQuick) find(kTabs[0].node)->removeFromParent();
    // The handlers keep a reference to the tab, which works because tabs_ looks into the static
    // kTabs. A copied Tab would also break the comparisons of addresses with tab_.
    for (const Tab& tab : tabs_)
      onPress(
          tab.node, Sound::Click, [this, &tab] { selectTab(tab); }, Press::Shrink);
    drawTabs();
  }

  void selectTab(const Tab& tab) {
    disableButton(find<Widget>(tab.node), kTabLockSeconds);
    if (&tab == tab_) return;
    tab_ = &tab;
    drawTabs();
    reloadRecordList();
  }

  void drawTabs() {
    for (const Tab& tab : tabs_) {
      const bool selected = &tab == tab_;
      auto* button = find<Sprite>(tab.node);
      button->setImage(selected ? "common/common/anniudi_xuanzhong.png" : "common/common/anniudi_weixuan.png");
      button->child<Sprite>("Image_text")
          ->setImage(picture(fmt::format("{}{}", land_ ? tab.landTitle : tab.title, selected ? 1 : 2)));
    }
  }

  // The number comes from the filter's place in filters_, the first being Image_1, so the argument
  // must be an element of that span and not a copy.
  std::string filterNode(const Filter& filter) const {
    return fmt::format("Panel_Menu_Top/Image_{}", &filter - filters_.data() + 1);
  }

  void setUpFilters() {
    for (const Filter& filter : filters_) {
      onLockedTap(filterNode(filter), Sound::OpenPage, kFilterLockSeconds, [this, &filter] {
        if (filter.kind == selectGameKindId_) return;
        // Creates the table when there is none, so tableView_ can be used on the next line.
        loadRecords(filter.kind);
        tableView_->redraw();
      });
    }
  }

  // The row template differs between tabs, so the table is removed here and made again by
  // loadRecords. reqBattleList returns false when it does not take the request, and the first page
  // is then still owed.
  void reloadRecordList() {
    data_.resetRecordData();
    data_.resetReplayData();
    if (tableView_) tableView_->removeFromParent();
    battleRecords_.clear();
    firstPageOwed_ = !data_.reqBattleList(0, tab_->type);
  }

  void onBattleListChanged() {
    // While the first page is owed, the event belongs to an earlier request, so its records are
    // passed over and the request is repeated.
    if (firstPageOwed_) return reloadRecordList();
    loadRecords(kAllGames);
    tableView_->refresh();
  }

  // Starts from the stored list each time, so going from one game back to all brings back the
  // others. Records with equal start times keep their order, as the sort is stable.
  void loadRecords(GameKindID kind) {
    selectGameKindId_ = kind;
    for (const Filter& filter : filters_) {
      find<Sprite>(filterNode(filter))->setImage(picture(filter.kind == kind ? filter.selected : filter.resting));
    }
    battleRecords_ = recordsOfType(data_.battleList[tab_->type], tab_->type);
    if (kind != kAllGames) std::erase_if(battleRecords_, [kind](const auto& record) { return kindOf(record) != kind; });
    std::ranges::stable_sort(battleRecords_, std::greater(), startOf);
    showNoRecord(battleRecords_.empty());
    if (!tableView_) createTable();
  }

  void showNoRecord(bool none) {
    find("Panel_No")->setVisible(none);
    find("Panel_List")->setVisible(!none);
  }

  // The callbacks read tab_ and battleRecords_ when they are called, while the cell size is fixed
  // here.
  void createTable() {
    Node* area = find("Panel_content");
    tableView_ = area->add<PagedList>(
        area->size(),
        TableView::Source{find(tab_->rowTemplate)->size(), [this] { return static_cast<int>(battleRecords_.size()); },
                          [this](Node& cell, int index) { tableCellAtIndex(cell, index); }},
        PagedList::Pages{[this] { return data_.recordsHasNextPage(); },
                         [this] { data_.reqMoreBattleRecord(tab_->type); }});
  }

  RecordItem* rowIn(Node& cell) {
    const Node* model = find(tab_->rowTemplate);
    if (tab_->type == Match) return tableView_->rowIn<MatchRecordItem>(cell, model);
    if (tab_->type == Free) return tableView_->rowIn<FreeRecordItem>(cell, model);
    return tableView_->rowIn<FriendRecordItem>(cell, model);
  }

  void tableCellAtIndex(Node& cell, int index) {
    const ScoreRecord& record = battleRecords_.at(index);
    RecordItem* row = rowIn(cell);
    row->setData(index + 1, record);
    // The id is copied into the handler, as battleRecords_ may be filled anew before the tap.
    // roundsWanted_ is set if the request was taken.
    row->setOnViewBtnClick([this, drawId = std::visit([](const auto& each) { return each.dwDrawID; }, record)] {
      if (data_.reqReplayList(drawId, 0, tab_->type)) roundsWanted_ = true;
    });
  }

  void onBattleReplayChanged() {
    // std::exchange stands on the left so that it runs, and clears the flag, even when the round
    // list is open. Further pages for an open list count as wanted without another tap.
    const bool wanted = std::exchange(roundsWanted_, false) || getUI(routes::BattleReplayView);
    if (firstPageOwed_) return reloadRecordList();
    if (!wanted) return data_.resetReplayData();  // a late page of a round list that has been closed
    if (const auto rounds = openUI(routes::BattleReplayView)) rounds->setData(data_.replayList, tab_->type);
  }

  BattleRecord& data_ = GDataCenter->getBattleData();
  const bool land_ = showsLandRecords();
  const std::span<const Tab> tabs_ = std::span<const Tab>(kTabs).subspan(GConfig->bQuick ? 1 : 0);
  const std::span<const Filter> filters_ = land_ ? std::span<const Filter>(kLandFilters) : kMahjongFilters;
  // Needs tabs_ initialized before it, just as filters_ needs land_, so the order of these members
  // matters.
  const Tab* tab_ = &tabs_.front();
  GameKindID selectGameKindId_ = kAllGames;
  std::vector<ScoreRecord> battleRecords_;
  Handle<PagedList> tableView_;
  bool firstPageOwed_ = false;  // the tab changed while another request was outstanding
  bool roundsWanted_ = false;
};

const RegisterView<BattleRecordView> registration(routes::BattleRecordView);

}  // namespace
}  // namespace parlour
