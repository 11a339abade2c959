/*
 * Fetches leaderboards over HTTP and shows them in a table, with the player's own entry beneath.
 * The opening choice and the top tabs lead to getRankData, which takes a list from goldListData_
 * or requests it; showList then copies it into nowData_, the array that the table's callbacks
 * read. A list holds the ranks in order, followed by one extra entry for the player. chosen_ tells
 * which board is wanted, so a late reply for another board is stored without being shown.
 */
#include "client/app/Data/HeadIcon.h"
#include "client/app/Lobby/Hall/TabLook.h"
#include "client/app/Lobby/LobbyBase.h"
#include "client/net/HttpManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"

namespace parlour {
namespace {

using hall::TabLook;

constexpr int kTabs = 3;
constexpr int kMedals = 3;
constexpr int kNameWidth = 12;
constexpr Size kHeadSize{80, 80};
constexpr Size kHallListSize{750, 445};
constexpr Size kGameListSize{750, 385};
constexpr double kCascadeStep = 0.03;
constexpr double kRowPopSeconds = 0.3;

constexpr TabLook kTopTab{"lobby/rank/yeqiandi_xuanzhong.png", "lobby/rank/yeqiandi_weixuan.png"};
constexpr TabLook kTopLabels[kTabs] = {{"lobby/rank/rank_seljdzb.png", "lobby/rank/rank_jdzb.png"},
                                       {"lobby/rank/rank_selmrzj.png", "lobby/rank/rank_mrzj.png"},
                                       {"lobby/rank/yeqianbiaoti_3.png", "lobby/rank/yeqianbiaoti_3weixuan.png"}};
constexpr TabLook kGameLabels[kTabs] = {{"lobby/rank/yeqianwenzi_1.png", "lobby/rank/yeqianwenzi_1weixuan.png"},
                                        {"lobby/rank/yeqianwenzi_3.png", "lobby/rank/yeqianwenzi_3weixuan.png"},
                                        {"lobby/rank/yeqianwenzi_2.png", "lobby/rank/yeqianwenzi_2weixuan.png"}};
constexpr GameKindID kGameOfTab[kTabs] = {GameKindID::MJ, GameKindID::DDZ, GameKindID::FISH};

enum TopTab { kAllTime = 1, kDaily };

// One of the server's lists.
struct Board {
  TopTab tab = kAllTime;
  GameKindID kind = GameKindID::MJ;

  // Gives std::map the order it needs for its keys, tab first and then kind, and getRankData the
  // equality that it tests.
  auto operator<=>(const Board&) const = default;
};

// An entry may carry its amount under either key; preferred wins when both are there. The result
// is a reference and must not outlive entry.
const Json& amountOf(const Json& entry, std::string_view preferred, std::string_view other) {
  return entry[entry.has(preferred) ? preferred : other];
}

std::string moneyshow(const Json& amount) { return "x" + Utils::numWYExression(amount); }

// A medal, a number or, for rank 0, neither; and the head and the name.
void showPlace(const Node& row, const Json& entry, int rank, std::string_view ellipsis) {
  const bool hasMedal = rank >= 1 && rank <= kMedals;
  auto* medal = row.child<Sprite>("Image_rank");
  medal->setVisible(hasMedal);
  if (hasMedal) medal->setImage(fmt::format("lobby/rank/rank_pm{}.png", rank));
  // Rank 2 gets a medal and no number, rank 4 the number and no medal.
  row.child<Label>("Text_rank")->setText(rank > kMedals ? std::to_string(rank) : "");
  row.child<Label>("Text_name")->setText(Utils::ellipsize(entry["nick_name"].text(), kNameWidth, ellipsis));
  LobbyUtils::updateHeadIcon(row.child<Sprite>("Image_head"), entry["head_url"].text(), kHeadSize);
}

// The gold leaderboards, with the player's own place beneath. Opened for kind 0 it has the main lobby's tabs, and
// otherwise those of the games.
class RankView : public LobbyBase {
 public:
  explicit RankView(const routes::OptionalKindArgs& args) : LobbyBase("lobby/rank/RankView.layout") {
    const bool hallMode = args.kind == GameKindID::MAIN;
    closeOnTap("Button_back");
    initTabs(hallMode);
    // Has to precede the first choice, because showing a list goes through list_.
    initList(hallMode ? kHallListSize : kGameListSize);
    if (hallMode) {
      hallChoose(1);
    } else {
      gameChoose(1);
    }
  }

  void onEnter() override {
    AudioUtils->playOpenWindow();
    show();
  }

 private:
  Sprite* gameTab(int tab) const { return find<Sprite>(fmt::format("Panel_left_menu/Image_tab_{}", tab)); }
  Sprite* hallTab(int tab) const { return find<Sprite>(fmt::format("Panel_left_menu/Image_hall_{}", tab)); }
  Sprite* topTab(int tab) const { return find<Sprite>(fmt::format("ListView_top_menu/Image_tab_{}", tab)); }

  void initTabs(bool hallMode) {
    find("Image_line_top")->setVisible(!hallMode);
    for (int tab = 1; tab <= kTabs; ++tab) {
      gameTab(tab)->setVisible(!hallMode);
      hallTab(tab)->setVisible(hallMode);
      parlour::onTap(hallTab(tab), Sound::Click, [this, tab] { hallChoose(tab); });
      topTab(tab)->setVisible(!hallMode && tab <= kDaily);
    }
    for (const TopTab tab : {kAllTime, kDaily}) {
      parlour::onTap(topTab(tab), Sound::OpenPage, [this, tab] { topChoose(tab); });
    }
    parlour::onTap(gameTab(2), Sound::Click, [] { showFlyTips("暂未开放"); });
    if (GConfig->_bLine) gameTab(2)->setVisible(false);
  }

  void initList(Size size) {
    Node* area = find("Panel_tableview");
    area->setSize(size);
    list_ = area->add<TableView>(size);
    list_->setName("ranks");
    // The last entry is the player's own.
    list_->setSource({.cellSize = rowTemplate_->size(),
                      .count = [this] { return static_cast<int>(nowData_.size()) - 1; },
                      .fill = [this](Node& cell, int index) { fillRow(cell, index + 1); }});
  }

  void hallChoose(int chosen) {
    for (int tab = 1; tab <= kTabs; ++tab) hall::kSideTab.apply(hallTab(tab), tab == chosen);
    if (chosen == 1) getRankData({kAllTime, GameKindID::MJ});
  }

  void gameChoose(int chosen) {
    game_ = kGameOfTab[chosen - 1];
    for (int tab = 1; tab <= kTabs; ++tab) dressTab(gameTab(tab), hall::kSideTab, kGameLabels[tab - 1], tab == chosen);
    topChoose(chosen_.tab);
  }

  // The daily board is requested for MAIN whatever the game, while the all-time board is that of
  // game_.
  void topChoose(TopTab chosen) {
    for (int tab = 1; tab <= kTabs; ++tab) dressTab(topTab(tab), kTopTab, kTopLabels[tab - 1], tab == chosen);
    getRankData({chosen, chosen == kDaily ? GameKindID::MAIN : game_});
  }

  // chosen_ changes before the request goes out, so that the reply can be compared with what is
  // wanted by then. Until it arrives the former list stays on show. Stored lists last as long as
  // the view, and choosing one again makes no request.
  void getRankData(Board board) {
    chosen_ = board;
    if (goldListData_.contains(board)) return showList(goldListData_.at(board));
    const char* path = board.tab == kDaily ? "rank-list/day-gold-top" : "rank-list/gold-top";
    HttpManager->apiGET(path, {{"kind_id", toInt(board.kind)}}, this, [this, board](const Json& reply) {
      const Json::Array& rows = reply["data"].items();
      // An empty list is not stored: showList reads rows.back(), and choosing the board later asks
      // again.
      if (rows.empty()) return;
      goldListData_[board] = rows;
      if (board == chosen_) showList(rows);
    });
  }

  // The loop leaves out the last entry, the player's own. With 4 entries it tests ranks 1 to 3; if
  // one has the player's id, that entry fills the line beneath, otherwise the last one does, with
  // rank 0.
  void showList(const Json::Array& rows) {
    nowData_ = rows;
    int ownRank = 0;
    for (int rank = 1; rank < std::ssize(rows); ++rank) {
      if (rows[rank - 1]["user_id"].integer() == GlobalUserItem->dwUserID) ownRank = rank;
    }
    upMyData(ownRank > 0 ? rows[ownRank - 1] : rows.back(), ownRank);

    // The flag covers the rows filled during this reload; those filled later, while scrolling,
    // appear at once.
    cascading_ = true;
    list_->reload();
    cascading_ = false;
  }

  void upMyData(const Json& entry, int rank) {
    const Json& amount = amountOf(entry, "num", "gold");
    // An amount of 0 on the daily board counts as not having taken part, which has a different
    // text from not being ranked.
    const bool absent = chosen_.tab == kDaily && amount.number() == 0;
    showPlace(*find("Panel_myrank"), entry, rank, "...");
    setText("Panel_myrank/Text_null", rank > 0 ? "" : absent ? "未参赛" : "未上榜");
    setText("Panel_myrank/Text_num", moneyshow(amount));
  }

  void fillRow(Node& cell, int rank) {
    // Cells are reused, so a row is added once and afterwards found by its name.
    Node* row = cell.findChild(rowTemplate_->name());
    if (!row) row = cell.addChild(rowTemplate_->clone());
    row->setPosition(rowTemplate_->size().center());

    const Json& entry = nowData_.at(rank - 1);
    showPlace(*row, entry, rank, "..");
    row->child<Label>("Text_6")->setText(moneyshow(amountOf(entry, "gold", "num")));
    // Set again on each fill, because a reused row shows another player. The id is copied, since
    // nowData_ is replaced with the next list.
    parlour::onTap(
        row->child<Widget>("Image_head"), Sound::Click,
        [id = static_cast<std::uint32_t>(entry["user_id"].integer())] { openUI(routes::MyheadView, {.userId = id}); });

    // A reused row may have been left midway through its pop, so scale and visibility are set
    // anew. In a cascade, rank 1 starts after 0.03 seconds and rank 5 after 0.15.
    row->setScale(1);
    row->setVisible(!cascading_);
    if (cascading_) row->after(rank * kCascadeStep, [row] { elasticPop(row, kRowPopSeconds); });
  }

  Node* rowTemplate_ = find("rank_money");
  TableView* list_ = nullptr;
  GameKindID game_ = GameKindID::MJ;
  Board chosen_;
  std::map<Board, Json::Array> goldListData_;
  Json::Array nowData_;
  bool cascading_ = false;  // the rows of a new list pop in one after the other
};

const RegisterView<RankView> registration(routes::RankView);

}  // namespace
}  // namespace parlour
