#pragma once

#include "client/app/Common/PagedRow.h"
#include "client/app/Lobby/Data/WarfareData.h"

namespace parlour {

// A player's row in the season ranking.
class WarfareRankItem : public PagedRow {
 public:
  explicit WarfareRankItem(const Node* model) : PagedRow(model) {}

  // `index` is the row's position, from 1.
  void setData(const SeasonRanking::Row& row, int index);

  // Fills any panel that is laid out like a row, as the player's own is. The name is shown as it is.
  static void showRow(const Node& panel, const SeasonRanking::Row& row);

 private:
  void fill() override { showRow(*content(), row_); }

  SeasonRanking::Row row_;
};

}  // namespace parlour
