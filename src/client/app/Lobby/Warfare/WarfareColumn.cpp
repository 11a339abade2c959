/*
 * Draws one level of the older season screen and lets its rewards be claimed. setData sets the
 * title and then fills both tracks, at once or staggered on a first showing. fillTrack shows the
 * rewards, asks ladder for the state, and sets greying, text and button from it. Columns are
 * filled again and again with other levels, so each fill has to set everything the last one may
 * have changed.
 */
#include "client/app/Lobby/Warfare/WarfareColumn.h"

#include "client/app/Common/SeasonBadge.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/app/Lobby/Warfare/Ladder.h"
#include "client/app/Lobby/Warfare/Permit.h"
#include "client/packages/mvc/mvc.h"

namespace parlour::WarfareItem {
namespace {

constexpr double kCommonStepSeconds = 0.017, kSeniorStepSeconds = 0.05, kPopSeconds = 0.3;
constexpr float kTitleScale = 0.8f, kPictureHeight = 55;

void showReward(Node& slot, const ladder::Reward* reward, int propId) {
  slot.setVisible(reward != nullptr);
  if (!reward) return;
  auto* picture = slot.child<Sprite>("Image_icon");
  picture->setImage(reward->path, Sizing::Natural);
  // Brings the picture to a common height and keeps its proportions: one 110 high is scaled by
  // 0.5. It has to follow setImage, which gives the picture its natural size.
  picture->setScale(static_cast<float>(divideOr(kPictureHeight, picture->height(), 1)));
  slot.child<Label>("Text_name")->setText(reward->name);
  slot.child<Label>("Text_num")->setText(reward->num == 0 ? "" : fmt::format("x{}", reward->num));
  LobbyUtils::addItemInfo(picture, reward->goldid, propId);
}

void showRewards(const Node& panel, const SeasonLevel& level, Authority track) {
  const auto rewards = ladder::rewardsOf(level, track);
  if (track == Authority::Common) {
    // The one slot tells of the level's first prop even when it shows a currency.
    return showReward(*panel.child("reward_1"), elementAt(rewards, 0), static_cast<int>(valueAt(level.cPropType, 0)));
  }
  // Both slots are visited even when there is one reward, so that the second is hidden and does
  // not keep the picture of an earlier level.
  for (const int slot : {0, 1}) {
    showReward(*panel.child(fmt::format("reward_{}", slot + 1)), elementAt(rewards, slot),
               valueAt(rewards, slot).itemid);
  }
}

void greyAll(Node& node, bool grey) {
  node.setGrey(grey);
  for (Node* child : node.children()) greyAll(*child, grey);
}

}  // namespace

Column::Column(const Node& model) : item_(addChild(model.child("item")->clone())) {
  item_->setPosition({});
  item_->setVisible(false);
}

void Column::setData(int index, const SeasonLevel& level, const WarfareInfo& info, bool firstShow) {
  createTitle(level.level, item_->child("Node_level"), kTitleScale);
  // Delayed fills from an earlier setData must not land on the level shown now.
  stopAllActions();
  if (!firstShow) {
    for (const Authority track : {Authority::Common, Authority::Advance}) fillTrack(track, level, info);
    // A pop may have been cut off halfway, so scale and visibility are set by hand.
    stopElasticPop(item_);
    item_->setScale(1);
    item_->setVisible(true);
    return;
  }
  // The junior track is filled sooner than the senior: column 10 gets the first after 0.17
  // seconds, the second with its pop after 0.5. Level and info are copied, as the caller's may be
  // gone by then.
  after(index * kCommonStepSeconds, [this, level, info] { fillTrack(Authority::Common, level, info); });
  after(index * kSeniorStepSeconds, [this, level, info] {
    fillTrack(Authority::Advance, level, info);
    elasticPop(item_, kPopSeconds);
  });
}

void Column::fillTrack(Authority track, const SeasonLevel& level, const WarfareInfo& info) {
  using ladder::RewardState;
  const std::string name = track == Authority::Common ? "junior" : "senior";
  Node& panel = *item_->child("Panel_" + name);
  showRewards(panel, level, track);

  const RewardState state = ladder::rewardState(info, level, track);
  greyAll(panel, state == RewardState::Received);
  panel.child<Label>("Text_state")
      ->setText(state == RewardState::Received    ? "已领取"
                : state == RewardState::Levellack ? "等级不足"
                                                  : "");
  auto* button = panel.child<Widget>("Image_receive_" + name);
  button->setVisible(state == RewardState::Receivable);
  onPress(button, Sound::Click, [track, number = level.level] {
    // The button also shows on a track whose permit is missing. The tap then brings up the offer
    // and no claim is sent.
    if (checkAuthority(track)) ladder::season().reqWarfareReward(number, track);
  });
}

}  // namespace parlour::WarfareItem
