/*
 * Builds one reward row from a layout and fills a list with such rows. The constructor shows the
 * rank first, then puts the prizes that MatchFlow reads from the reward into the row's slots.
 */
#include "client/app/Lobby/Match/MatchRewardItem.h"

#include "client/app/Common/MatchFlow.h"
#include "client/packages/mvc/mvc.h"

namespace parlour {
namespace {

constexpr Size kRowSize{300, 71};
constexpr int kMedals = 3;
constexpr int kSlots = 3;

}  // namespace

MatchRewardItem::MatchRewardItem(const MatchReward& reward) {
  setSize(kRowSize);
  addChild(loadLayout("lobby/matchView/MatchRewardItem.layout"))->setPosition(kRowSize.center());
  showRank(reward.wRankID);
  const std::vector<MatchFlow::Prize> prizes = MatchFlow::prizesOf(reward);
  // Prizes count from 0 and slots from 1, so prizes[0] goes to "Panel_1". Slots without a prize
  // keep the state the layout gives them.
  for (int index = 0; index < countWithin(prizes, kSlots); ++index) {
    Node* slot = findIn(this, fmt::format("Panel_{}", index + 1));
    slot->setVisible(true);
    MatchFlow::showPrize(prizes[index], slot->child<Sprite>("Image_Icon"));
    slot->child<Label>("Text_Value")->setText(fmt::format("x{}", prizes[index].amount));
  }
}

void MatchRewardItem::list(std::span<const MatchReward> rewards, ListView& list) {
  list.removeAllItems();
  for (const MatchReward& reward : rewards) {
    if (reward.wRankID > 0) list.pushItem(std::make_unique<MatchRewardItem>(reward));
  }
}

void MatchRewardItem::showRank(int rank) {
  auto* medal = findIn<Sprite>(this, "Image_Rank");
  auto* place = findIn<Label>(this, "Text_Rank");
  // Exactly one of the two is visible: rank 3 shows "Match_Top_3.png", rank 4 the text "d4m".
  medal->setVisible(rank <= kMedals);
  place->setVisible(rank > kMedals);
  if (rank <= kMedals) return medal->setImage(fmt::format("lobby/matchView/Match_Top_{}.png", rank));
  place->setText(fmt::format("d{}m", rank));  // its font draws the letters as 第 and 名
}

}  // namespace parlour
