/*
 * Shows and hides the buttons of a free table and sends the request to sit down. The constructor
 * finds the buttons and hands the two seek buttons to the scene, through which MoneyFlow can show
 * RePickBtn. After that, refresh settles what is visible from the state of the scene, the session
 * and the open pages.
 */
#include "client/app/Game/mj/scene/PickUpControls.h"

#include <fmt/core.h>

#include "client/app/Common/msg.h"
#include "client/app/Game/mj/scene/MahjongScene.h"
#include "client/net/LoginNetManager.h"
#include "client/routes/Activities.h"

namespace parlour::mj {
namespace {

constexpr int kAboveTheTable = 15;

}  // namespace

PickUpControls::PickUpControls(MahjongScene& scene)
    : scene_(scene),
      RewardBtn0_(scene.root->child<Widget>("Button_Reward0")),
      RewardBtn1_(scene.root->child<Widget>("Button_Reward1")) {
  scene.RePickBtn = scene.root->child<Widget>("Button_RePick");
  scene.StartGameBtn = scene.root->child<Widget>("Button_StartGame");
  for (const auto& button : {scene.RePickBtn, scene.StartGameBtn}) button->setZOrder(kAboveTheTable);
  for (Widget* button : {RewardBtn0_, RewardBtn1_, scene.RePickBtn.get()}) button->setVisible(false);
  scene.RePickBtn->setSwallowTouches(false);
  // Away from a free table refresh returns at once and never corrects what is set here.
  scene.StartGameBtn->setVisible(scene.atPickup());

  onTap(RewardBtn0_, Sound::Click, [] { openUIByTap(routes::LuckyBoxView); });
  onTap(RewardBtn1_, Sound::Click, [] { openUIByTap(routes::LuckyBackView); });
  onTap(scene.RePickBtn.get(), Sound::Click, [this] { seekOpponents(true); });
  onTap(scene.StartGameBtn.get(), Sound::Click, [this] { seekOpponents(false); });
  if (scene.atPickup() && !AllGameManager->bReconnect) msg::sendSitDown();
}

void PickUpControls::seekOpponents(bool leavingTable) {
  // While the pick-up display is up, further taps send no second request.
  if (scene_.gameView->isVisiblePickUp()) return;
  if (leavingTable) AllGameManager->bSendRePick = true;
  msg::sendSitDown();
}

void PickUpControls::hideSeekButtons() {
  scene_.StartGameBtn->setVisible(false);
  scene_.RePickBtn->setVisible(false);
}

void PickUpControls::refresh() {
  if (!scene_.atPickup()) return;
  if (!scene_.bStart) refreshSeekButtons();
  refreshComebackOffer();
  RewardBtn0_->setVisible(LoginNetManager->LimitBuyGift.has_value());
}

// With neither the pick-up display nor the result page up, both buttons stay as they are, so a
// RePickBtn that MoneyFlow has shown survives the refresh.
void PickUpControls::refreshSeekButtons() {
  if (scene_.gameView->isVisiblePickUp()) {
    scene_.StartGameBtn->setVisible(false);
  } else if (UIManager->getUI(scene_.traits.pickUpResult)) {
    scene_.StartGameBtn->setVisible(true);
    scene_.RePickBtn->setVisible(false);
  }
}

void PickUpControls::refreshComebackOffer() {
  const auto& offer = AllGameManager->BackReward;
  const std::int64_t left = offer ? offer->secondsLeft(Link::getCurTimestamp()) : 0;
  RewardBtn1_->setVisible(left > 0);
  if (left > 0) {
    // 125 seconds left read 02:05.
    RewardBtn1_->child<Label>("Text_Time")->setText(fmt::format("{:02}:{:02}", left / 60 % 60, left % 60));
  } else if (offer) {
    // An offer that has run out takes its page with it; where there was no offer, there is nothing
    // to close.
    closeUI(routes::LuckyBackView);
  }
}

}  // namespace parlour::mj
