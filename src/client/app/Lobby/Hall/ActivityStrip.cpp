/*
 * Shows, hides and closes up the activity buttons as the server's switches change. start() hides
 * the strip, wires the taps and subscribes; the button and dot events then redraw from the whole
 * of ActivityData, so a repeated event does no harm. Visibility is changed through
 * setActivityBtnShow(), which lays the strip out again each time. The invite dot alone rests on
 * milestones_, which the answers to reqInviteState() fill.
 */
#include "client/app/Lobby/Hall/ActivityStrip.h"

#include "client/app/DataCenter.h"
#include "client/app/Lobby/Data/common.h"
#include "client/app/Lobby/Hall/HallParts.h"
#include "client/net/LoginNetManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"
#include "proto/MixDataServerProtobuf.pb.h"

namespace parlour::hall {
namespace {

// Shown buttons take the markers in this order. A button that is not listed, such as
// Button_Gift_YiYuan, can be switched too but keeps its laid-out place.
constexpr std::string_view kStripOrder[] = {"Button_Treasure", "Button_LimitedTime", "Button_LuckyTurntable",
                                            "Button_BindGift", "Button_OpenMatch",   "Button_XSYD",
                                            "Button_XSDL",     "Button_Invite"};

struct SwitchedButton {
  std::string_view name;
  ActivityType activity;
  void (*tap)();
};

// Button_Treasure and Button_LimitedTime are absent because the game lobby itself shows them and
// no switch here governs them.
constexpr SwitchedButton kSwitched[] = {
    {"Button_LuckyTurntable", ActivityType::LuckyWheel, [] { openUI(routes::ActivityLotteryView); }},
    {"Button_BindGift", ActivityType::BindGift, [] { openUI(routes::BindingView); }},
    {"Button_OpenMatch", ActivityType::BattleGift, [] { openUI(routes::ActivityBattleView); }},
    {"Button_XSYD", ActivityType::Xinshouhl, [] { pullOffer(OfferID::NewbieWinnings); }},
    {"Button_XSDL", ActivityType::Xianshidl, [] { pullOffer(OfferID::TimedLogin); }},
    {"Button_Invite", ActivityType::Invite, [] { openUI(routes::InviteView); }},
    {"Button_Gift_YiYuan", ActivityType::FirstRechargeGift, [] { openUIByTap(routes::FirstRechargeView); }},
};

}  // namespace

void ActivityStrip::start() {
  for (const std::string_view name : kStripOrder) setActivityBtnShow(name, false);
  wireButtons();
  // Draws what ActivityData already holds, since the events report later changes.
  refreshActivityButton();
  GDispatcher->subscribe(E_ACTIVITY_BUTTON_SHOW, this, &ActivityStrip::refreshActivityButton);
  GDispatcher->subscribe(E_ACTIVITY_REDPOINT_LOTTERY_CHANGED, this, &ActivityStrip::refreshDots);
  GDispatcher->subscribe(E_ACTIVITY_REDPOINT_BATTLE_CHANGED, this, &ActivityStrip::refreshDots);
  GDispatcher->subscribe(E_ACTIVITY_REDPOINT, this, &ActivityStrip::refreshDots);
}

void ActivityStrip::reqInviteState() {
  LoginNetManager->send(fromUser<pb::cMixCUserClubInfo_661_1>());
  GDispatcher->subscribe<pb::sMixCUserClubInfo_661_2>(this, [this](const pb::sMixCUserClubInfo_661_2& info) {
    // This answer replaces the state of all milestones, while the two messages below change one
    // each.
    milestones_.assign(info.cbgetstate());
    refreshDots();
  });
  GDispatcher->subscribe<pb::sMixClubRewardRes_661_11>(this, [this](const pb::sMixClubRewardRes_661_11& claim) {
    // A result other than 0 leaves the milestone as it was, so its dot stays.
    if (claim.cbrewardresult() == 0) setMilestone(claim.cbrewardindex(), MilestoneState::Claimed);
  });
  GDispatcher->subscribe<pb::sMixCUserEnterClub_661_5>(this, [this](const pb::sMixCUserEnterClub_661_5& member) {
    setMilestone(member.cbrewardindex(), MilestoneState::Claimable);
  });
}

void ActivityStrip::setActivityBtnShow(std::string_view name, bool shown) {
  if (Widget* found = button(name)) found->setVisible(shown);
  relayoutActivityBtns();
}

// Hidden and missing buttons use up no marker. If just Button_Treasure and Button_BindGift are
// visible, they stand on btn_pos_1 and btn_pos_2. The layout needs a marker for each button that
// can be visible at once.
void ActivityStrip::relayoutActivityBtns() {
  int place = 0;
  for (const std::string_view name : kStripOrder) {
    Widget* found = button(name);
    if (found && found->visible()) found->setPosition(root_->child(fmt::format("btn_pos_{}", ++place))->position());
  }
}

void ActivityStrip::wireButtons() {
  for (const SwitchedButton& entry : kSwitched) onTap(button(entry.name), Sound::OpenWindow, entry.tap);
}

void ActivityStrip::refreshActivityButton() {
  const ActivityData& activities = GDataCenter->getActivityData();
  for (const SwitchedButton& entry : kSwitched) {
    // A channel's accounts have no phone number of ours to bind.
    const bool barred = entry.activity == ActivityType::BindGift && GConfig->bQuick;
    // A switch that the server has not sent counts as off.
    setActivityBtnShow(entry.name, !barred && isSet(activities.buttonShow, entry.activity));
  }
  refreshDots();
}

void ActivityStrip::refreshDots() {
  const ActivityData& activities = GDataCenter->getActivityData();
  setDot("Button_LuckyTurntable", activities.showRedPointLottery);
  setDot("Button_OpenMatch", activities.showRedPointBattle);
  // RedPointTab is keyed by plain numbers, unlike buttonShow, hence the conversion.
  setDot("Button_XSYD", isSet(activities.RedPointTab, toInt(ActivityType::Xinshouhl)));
  setDot("Button_XSDL", isSet(activities.RedPointTab, toInt(ActivityType::Xianshidl)));
  setDot("Button_Invite", milestones_.anyClaimable());
}

void ActivityStrip::setDot(std::string_view name, bool shown) {
  if (Widget* found = button(name)) found->child("dot")->setVisible(shown);
}

void ActivityStrip::setMilestone(std::int64_t id, MilestoneState state) {
  milestones_.set(id, state);
  refreshDots();
}

}  // namespace parlour::hall
