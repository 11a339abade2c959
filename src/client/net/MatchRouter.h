#pragma once

#include <string>

#include "client/net/AllGameManager.h"
#include "client/routes/Rooms.h"
#include "proto/immediateMatch.pb.h"

namespace parlour {

// Follows the player through a match or a free table: it keeps the progress that the server reports, and moves between
// the hall, the waiting view, the table and the elimination panel.
class MatchRouter {
 public:
  explicit MatchRouter(GameSession& session) : session_(session) {}

  // False for a message that is not its own.
  bool route(const std::string& name, const NetMessage& message);

 private:
  void onRule(const pb::CMDGRMatchRule_10_2& rule);
  void onPlayerCount(const pb::CMDGRMatchNum_10_4& counts);
  void onRoundSizes(const pb::MatchEliminateCount_10_25& sizes);
  void onRound(const pb::MatchCurRound_10_22& round);
  void onType(const pb::MatchType_10_23& type);
  void onFreeEntries(const pb::CMDGRMATCHLIMITTIME_10_21& entries);
  void onRank(const pb::CMDGRMatchTimeRank_10_19& rank);

  void onMatchStart(const pb::cbUserMatchStatus_10_10& start);
  void onStatus(const pb::cbUserMatchStatus_10_11& change);
  void onCancelResult(const pb::CMDGRMatchCancelResult_10_20& result);
  void onTableDone(const pb::CMDGRMatchMessage_10_17& wait);
  void onElimination(const pb::MatchEliminate_10_24& result);
  void onResult(const pb::CMDGRMatchResult_10_9& result);

  void showPickUp();
  void showWaitingView();
  void leaveFreeTable();
  void onReturnedUnsigned();
  void returnToHall();
  void refreshRuleViews();
  void showEliminatePanel(routes::EliminatePanel panel);

  GameSession& session_;
};

}  // namespace parlour
