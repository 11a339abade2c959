/*
 * Fills one line of a score flow from its record. The base constructor loads the layout and sets
 * the texts that both kinds of line share, which leaves the derived ones only the amount to write.
 */
#include "client/app/Game/mj/results/FlowRows.h"

#include "client/Utils.h"
#include "client/app/Game/mj/results/ResultTexts.h"

namespace parlour::mj {
namespace {

constexpr Color kLossColor{8, 255, 0};

}  // namespace

FlowRow::FlowRow(std::string_view layoutFile, const TableScene& scene, const FlowRecord& record)
    : root_(addChild(loadLayout(layoutFile))->child("Panel_root")) {
  std::vector<int> counterparties;
  for (int chair = 0; chair < std::ssize(record.cbProvider); ++chair) {
    // The index is the chair, so marks of 0, 1, 0, 1 name the seats of chairs 1 and 3, in that
    // order.
    if (record.cbProvider[chair] == 1) counterparties.push_back(scene.SwitchViewChairID(chair));
  }
  field("Text_Steam")->setText(flowText(record));
  field("Text_Bet")->setText(std::to_string(record.dwBeiShu) + "倍");
  field("Text_Target")->setText(counterpartyText(counterparties));
  field("Text_LogType")->setText(limitText(record));
}

MJGameSteamItem::MJGameSteamItem(const TableScene& scene, const FlowRecord& record)
    : FlowRow("game/mj/MJGameSteamItem.layout", scene, record) {
  field("Text_Score")->setText(getLogicScoreString2(record.lScore));
}

MJGameEndSteamItem::MJGameEndSteamItem(const TableScene& scene, const FlowRecord& record)
    : FlowRow("game/mj/MJGameEndSteamItem.layout", scene, record) {
  auto* score = field<Text>("Text_Score");
  score->setText((record.lScore > 0 ? "+" : "") + Utils::numWYExression(static_cast<double>(record.lScore)));
  // A gain keeps the colour of the layout; zero turns white.
  if (record.lScore <= 0) score->setTextColor(record.lScore < 0 ? kLossColor : kWhite);
}

}  // namespace parlour::mj
