/*
 * Shows the ranking of the current or the last season and fetches further pages as the list is
 * pulled. Requests go to `ladder::season()`, and answers come back through
 * `E_WARFARE_RANK_CHANGED` to `onRankChanged`, which `switchSeason` also calls directly with the
 * ranking already stored. `reqLock_` marks an answer as a pulled page and holds back a second pull
 * meanwhile.
 */
#include "client/app/Common/PagedList.h"
#include "client/app/Lobby/LobbyBase.h"
#include "client/app/Lobby/Warfare/Ladder.h"
#include "client/app/Lobby/Warfare/RankGuideInfo.h"
#include "client/app/Lobby/Warfare/SeasonRoutes.h"
#include "client/app/Lobby/Warfare/WarfareRankItem.h"
#include "client/packages/mvc/mvc.h"
#include "client/services.h"

namespace parlour {
namespace {

// The season's ranking, ten rows to a page, with the player's own row beneath it.
class WarfareRankView : public LobbyBase {
 public:
  WarfareRankView() : LobbyBase("lobby/warfare/WarfareRankView.layout") {
    closeOnTap("Button_back");
    rowModel_->setVisible(false);
    showCountdown();
    parlour::onPress(switch_, Sound::None, [this] { switchSeason(); });
    // Hidden until a ranking of the last season arrives with rows in it.
    switch_->setVisible(false);
    GDispatcher->subscribe(E_WARFARE_RANK_CHANGED, this, &WarfareRankView::onRankChanged);
  }

  void onEnter() override {
    ladder::season().clearRankInfo();
    reqLock_ = false;
    // Sent with `reqLock_` false, so the answer is not treated as a pulled page.
    ladder::season().reqMoreRankInfo(period_);
    show();
  }

 private:
  void showCountdown() {
    const std::int64_t endTime = ladder::season().seasonTimeInfo.value_or(SeasonTimeInfo()).EndTime;
    // The sum saturates, so an extreme end time cannot wrap round into a wrong countdown.
    const Utils::Measure left = Utils::toDayHourMinsUnit(saturatedSum(endTime, -GHost->clock.seconds()));
    countdown_.setTimeNum(left.number);
    countdown_.setInfo(left.unit);
    countdown_.setVisible(left.number != "0");
  }

  PagedList* createTableView() {
    const TableView::Source source{
        .cellSize = rowModel_->size(),
        .count = [this] { return static_cast<int>(rankList_.size()); },
        .fill = [this](Node& cell,
                       int i) { table_->rowIn<WarfareRankItem>(cell, rowModel_)->setData(rankList_.at(i), i + 1); }};
    const PagedList::Pages pages{.hasNext = [this] { return !reqLock_ && ladder::season().rankHasNextPage(period_); },
                                 .fetchNext = [this] { fetchNextPage(); }};
    Node* content = find("Panel_content");
    return content->add<PagedList>(content->size(), source, pages);
  }

  void fetchNextPage() {
    reqLock_ = true;
    ladder::season().reqMoreRankInfo(period_);
  }

  void onRankChanged(const SeasonRanking& ranking) {
    // Cleared ahead of the early return below, so that an answer for the season not on show also
    // lets the list pull again.
    const bool pulled = std::exchange(reqLock_, false);
    if (ranking.IsLast == Season::Last) {
      switch_->setVisible(!ranking.rows.empty());
      labelSwitch();
    }
    if (ranking.IsLast != period_) return;
    rankList_ = ranking.rows;
    pulled ? table_->refresh() : table_->reloadInPlace();
    refreshMyRank(ranking);
  }

  void refreshMyRank(const SeasonRanking& ranking) {
    const Node* own = find("Panel_myrank");
    WarfareRankItem::showRow(*own, {.RankID = ranking.SelfRank,
                                    .UserName = GlobalUserItem->szNickName,
                                    .UserHead = GlobalUserItem->szThirdPartyUrl,
                                    .Level = ranking.SelfLevel,
                                    .EXP = ranking.SelfExp});
    // Rank 0 stands for no rank. This must follow `showRow`, which makes `Text_rank` visible for a
    // rank without a medal, 0 included.
    own->child("Text_null")->setVisible(ranking.SelfRank == 0);
    if (ranking.SelfRank == 0) own->child("Text_rank")->setVisible(false);
  }

  void labelSwitch() {
    // The label names the season a tap would lead to, not the one on show.
    setText("Panel_rank_switch/Text_content", period_ == Season::Current ? "查看上赛季排名" : "查看本赛季排名");
  }

  void switchSeason() {
    constexpr double kBusySeconds = 0.5;
    disableButton(switch_, kBusySeconds);
    Loading::show();
    after(kBusySeconds, Loading::hide);
    // Changed before the label and the list are redrawn: `onRankChanged` ignores a ranking whose
    // season is not `period_`.
    period_ = period_ == Season::Current ? Season::Last : Season::Current;
    labelSwitch();
    onRankChanged(ladder::season().rankInfo(period_));
    table_->scrollToStart();
  }

  Season period_ = Season::Current;
  std::vector<SeasonRanking::Row> rankList_;
  bool reqLock_ = false;  // while a page that was pulled for has not come
  RankGuideInfo countdown_{*find<ListView>("RankGuideInfo")};
  Node* rowModel_ = find("rankItem");
  Widget* switch_ = find<Widget>("Panel_rank_switch");
  // Declared after `rowModel_` because members are initialised in order of declaration, and
  // `createTableView` reads the model's size for its cells.
  PagedList* table_ = createTableView();
};

const RegisterView<WarfareRankView> registration(routes::WarfareRankView);

}  // namespace
}  // namespace parlour
