#pragma once

#include <vector>

#include "client/app/Common/PagedList.h"
#include "client/app/Lobby/Data/BattleRecord.h"
#include "client/packages/mvc/PopboxBaseView.h"
#include "client/packages/mvc/Route.h"

namespace parlour {

// The rounds of one private room or match. The records window opens it, and hands it every page that arrives.
class BattleReplayView : public PopboxBaseView {
 public:
  BattleReplayView();

  // All the rounds so far.
  void setData(const std::vector<ScoreRecord>& rounds, BattleRecordType type);
  void onExit() override;

 private:
  void showHeader();
  void createTable();
  void tableCellAtIndex(Node& cell, int index);

  std::vector<ScoreRecord> records_;
  BattleRecordType recordType_ = BattleRecordType::Friend;
  PagedList* tableView_ = nullptr;
};

namespace routes {
inline constexpr Route<NoArgs, parlour::BattleReplayView> BattleReplayView{"app.Lobby.BattleReplayView"};
}

}  // namespace parlour
