/*
 * Puts a ranking entry into a row panel. `setData` keeps a copy of the entry and passes a time to
 * `present`, while `showRow` does the filling for any panel that has the same named nodes.
 */
#include "client/app/Lobby/Warfare/WarfareRankItem.h"

#include "client/app/Common/SeasonBadge.h"
#include "client/app/Data/HeadIcon.h"
#include "client/packages/mvc/mvc.h"

namespace parlour {
namespace {

void setRank(int rank, Label& text, Sprite& medal) {
  // Ranks 1 to 3 show a medal in place of the number; 0, 4 and the rest show the number.
  const bool hasMedal = rank >= 1 && rank <= 3;
  text.setText(std::to_string(rank));
  text.setVisible(!hasMedal);
  medal.setVisible(hasMedal);
  if (hasMedal) medal.setImage(fmt::format("lobby/rank/rank_pm{}.png", rank), Sizing::Natural);
}

}  // namespace

void WarfareRankItem::setData(const SeasonRanking::Row& row, int index) {
  constexpr double kStepSeconds = 0.05;
  row_ = row;
  // Shortened in the row's own copy, so the caller's entry keeps the full name.
  row_.UserName = Utils::ellipsize(row.UserName);
  // Row 3 passes 3 * 0.05 = 0.15 seconds, and the time grows down the list.
  present(index * kStepSeconds);
}

void WarfareRankItem::showRow(const Node& panel, const SeasonRanking::Row& row) {
  constexpr float kTitleScale = 0.8f;
  findIn<Label>(&panel, "Text_name")->setText(row.UserName);
  findIn<Label>(&panel, "Text_exp")->setText(std::to_string(row.EXP));
  setRank(row.RankID, *findIn<Label>(&panel, "Text_rank"), *findIn<Sprite>(&panel, "Image_rank"));
  WarfareUtils::createTitle(row.Level, findIn(&panel, "pos_level"), kTitleScale, 0);
  WarfareUtils::loadLevelLogo(findIn<Sprite>(&panel, "Image_level"), row.Level);
  LobbyUtils::updateHeadIcon(findIn<Sprite>(&panel, "Image_head"), row.UserHead);
}

}  // namespace parlour
