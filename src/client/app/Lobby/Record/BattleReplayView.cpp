/*
 * Shows the rounds of one record as a header above a list that can load further pages. Each call
 * of setData replaces the whole set of rounds; if it brings any, the header is written again, and
 * the table is built on the first such call. The table asks the shared battle data for another
 * page through its callbacks, and the longer list comes back through setData.
 */
#include "client/app/Lobby/Record/BattleReplayView.h"

#include "client/app/DataCenter.h"
#include "client/app/Lobby/Record/BattleRecordUtils.h"
#include "client/app/Lobby/Record/RecordItems.h"
#include "client/packages/mvc/mvc.h"

namespace parlour {
namespace {

using namespace BattleRecordUtils;

constexpr Size kRowSize{866, 100};

const RegisterView<BattleReplayView> registration(routes::BattleReplayView);

}  // namespace

BattleReplayView::BattleReplayView() : PopboxBaseView(layoutFile("BattleReplayView")) { closeOnTap("Button_back"); }

// The replay state, which showHeader and the page callbacks read, lives in the shared battle data
// and not in this view, so it is reset when the view goes.
void BattleReplayView::onExit() { GDataCenter->getBattleData().resetReplayData(); }

void BattleReplayView::setData(const std::vector<ScoreRecord>& rounds, BattleRecordType type) {
  records_ = recordsOfType(rounds, type);
  recordType_ = type;
  if (!records_.empty()) showHeader();
  // Later pages reuse the table, so the pop animation in createTable plays once. An empty list
  // creates nothing, but it still refreshes a table that exists.
  if (!records_.empty() && !tableView_) createTable();
  if (tableView_) tableView_->refresh();
}

void BattleReplayView::showHeader() {
  // The header goes by the kind that the first record holds, not by recordType_. The std::get
  // below throws if that record is neither a match nor a game.
  if (const auto* match = std::get_if<MatchRecord>(&records_.front())) {
    setText("main/Text_RoomID", matchTitle(*match));
    setText("main/Text_GameName", rankText(*match));
  } else {
    const auto& game = std::get<GameRecord>(records_.front());
    setText("main/Text_RoomID", roomText(game));
    setText("main/Text_GameName", getGameName(game.wKindID));
  }
  std::visit([this](const auto& first) { setText("main/Text_Total", totalText(first.wTotalPlayCount)); },
             records_.front());
  // A record ends with its last round, which a first page need not hold yet: the record's own time is the one that
  // the records list showed and that no later page changes.
  const ScoreRecord* parent = GDataCenter->getBattleData().replayParent();
  // Without a parent record the time is that of the last round loaded so far.
  std::visit([this](const auto& last) { setText("main/Text_Time", getTime(last.SystemTimeConclude)); },
             parent ? *parent : records_.back());
}

void BattleReplayView::createTable() {
  Node* area = find("Panel_content");
  // The callbacks reach records_ and recordType_ through this whenever they run, so setData can
  // swap the rounds without building a new table.
  tableView_ =
      area->add<PagedList>(area->size(),
                           TableView::Source{kRowSize, [this] { return static_cast<int>(records_.size()); },
                                             [this](Node& cell, int index) { tableCellAtIndex(cell, index); }},
                           PagedList::Pages{[] { return GDataCenter->getBattleData().replaysHasNextPage(); },
                                            [this] { GDataCenter->getBattleData().reqMoreBattleReplay(recordType_); }});
  elasticPop(find("main"));
}

void BattleReplayView::tableCellAtIndex(Node& cell, int index) {
  // The row classes read their record with a throwing std::get, so the type and the kind of the
  // records must agree; setData filters by the same type that it stores. Index 0 becomes round 1.
  if (recordType_ == BattleRecordType::Match) {
    tableView_->rowIn<MatchReplayItem>(cell, find("MatchReplayItem"))->setData(index + 1, records_.at(index));
  } else {
    tableView_->rowIn<BattleReplayItem>(cell, find("BattleReplayItem"))->setData(index + 1, records_.at(index));
  }
}

}  // namespace parlour
