/*
 * Draws neighbouring season levels in one table row and sends the claim when a receivable one is
 * tapped. `setItemData` picks the levels from `ladder::season()` by row number; for each,
 * `showRewards` lays out the icons and `showState` sets the title, the claim bar and the tap. The
 * track comes from the shared season data too, so a reload is enough to show another one.
 */
#include "client/app/Lobby/Warfare/WarfareRow.h"

#include "client/app/Lobby/LobbyUtils.h"
#include "client/app/Lobby/Warfare/Permit.h"
#include "client/packages/mvc/mvc.h"

namespace parlour {
namespace {

constexpr int kRewardsPerCell = 2;
constexpr float kRewardSpacing = 100;
constexpr float kWidestIcon = 80;
constexpr double kBusySeconds = 0.3;

void claim(int level, Authority track) {
  // A refusal ends the claim before the indicator is shown or a request sent.
  if (!WarfareUtils::checkAuthority(track)) return;
  Loading::show();
  ladder::season().reqWarfareReward(level, track);
  // Not on the row, which the answer redraws.
  stage().uiNode()->after(kBusySeconds, Loading::hide);
}

}  // namespace

WarfareRow::WarfareRow() : layout_(addChild(loadLayout("lobby/warfare/WarfareRow.layout"))) { setSize(kSize); }

template <class T>
T* WarfareRow::part(std::string_view prefix, int cell, int reward) const {
  // Cell 3 with reward 2 gives `item_icon_3_2`; reward 0 means the part belongs to the whole cell,
  // as in `item_di_3`.
  return findIn<T>(layout_,
                   reward == 0 ? fmt::format("{}{}", prefix, cell) : fmt::format("{}{}_{}", prefix, cell, reward));
}

void WarfareRow::setItemData(int row) {
  const WarfareData& season = ladder::season();
  for (int cell = 1; cell <= kLevels; ++cell) {
    // Row 2, cell 3 reads index (2 - 1) * 5 + 3 - 1 = 7. Past the last level the pointer is null
    // and the cell is hidden.
    const SeasonLevel* level = elementAt(season.param, (row - 1) * kLevels + cell - 1);
    part("item_", cell)->setVisible(level != nullptr);
    if (!level) continue;
    showRewards(cell, ladder::rewardsOf(*level, season.selectAuth));
    showState(cell, *level, season.selectAuth);
  }
}

void WarfareRow::showRewards(int cell, const std::vector<ladder::Reward>& rewards) {
  const int count = countWithin(rewards, kRewardsPerCell);
  for (int number = 1; number <= kRewardsPerCell; ++number) {
    auto* icon = part<Sprite>("item_icon_", cell, number);
    Node* group = icon->parent();
    group->setVisible(number <= count);
    if (number > count) continue;

    const ladder::Reward& reward = rewards[number - 1];
    // Centres the groups about 0: a single reward sits at 0, two sit at -50 and 50.
    group->setX(static_cast<float>(2 * number - count - 1) * kRewardSpacing / 2);
    icon->setImage(reward.path, Sizing::Natural);
    // Shrinks but never enlarges: an icon 160 wide is scaled by 0.5, one 40 wide by 80 / 80 = 1.
    // The image has to be set first, since its natural width is what is measured.
    icon->setScale(kWidestIcon / std::max(icon->width(), kWidestIcon));
    LobbyUtils::addItemInfo(icon, reward.goldid, reward.itemid);
    part<Label>("item_name_", cell, number)->setText(fmt::format("{}x{}", reward.name, reward.num));
  }
}

void WarfareRow::showState(int cell, const SeasonLevel& level, Authority track) {
  const ladder::RewardState state = ladder::rewardState(ladder::standing(), level, track);
  const bool reached = state != ladder::RewardState::Levellack;
  const bool claimable = state == ladder::RewardState::Receivable;

  auto* title = part<Label>("item_title_", cell);
  title->setText(level.levelName);
  title->setVisible(!reached);

  auto* bar = part<Sprite>("item_receive_bg_", cell);
  bar->setImage(claimable ? "lobby/warfare/icon_green_di.png" : "lobby/warfare/icon_gray_di.png");
  bar->setVisible(reached);
  part<Sprite>("item_receive_text_", cell)
      ->setImage(claimable ? "lobby/warfare/word_klq.png" : "lobby/warfare/word_ylq.png");

  auto* background = part<Widget>("item_di_", cell);
  // The level's number and the track are copied into the handler, which outlives this call and the
  // references passed to it.
  onTap(background, Sound::Click, [number = level.level, track] { claim(number, track); });
  // Set both ways, because a reused row may have held a claimable level in this cell before.
  background->setTouchEnabled(claimable);
}

}  // namespace parlour
