/*
 * Draws one seat. The constructor places the panel and moves the flying scores and the chat bubble
 * out of it into its parent, where the figure lives too. setInfo fills the seat and playerExit
 * empties it. score_ holds the running total, to which updateScore adds before it animates the
 * change. The figure is rebuilt whenever the landlord mark is set, and falls back to its idle
 * animation when another one ends.
 */
#include "client/app/Game/land/DDZPlayerNode.h"

#include "client/Utils.h"
#include "client/app/Data/HeadIcon.h"
#include "client/app/help/WidgetUtils.h"

namespace parlour::land {
namespace {

// A tall window gives the stage no more height, and any higher the figure would leave it.
constexpr float kHighestSeat = 520;
constexpr int kAboveTheTable = 14;
constexpr int kChatFaces = 30;
constexpr double kBubbleSeconds = 2;

}  // namespace

PlayerNode::PlayerNode(Node* node, Seat seat)
    : node_(node),
      lPos_(seat),
      winTxt_(node->child<Label>("Text_score_win")),
      loseTxt_(node->child<Label>("Text_score_lose")) {
  const auto factors = WidgetUtils::factors();
  // Seats count from 1 and PPos from 0. The limit applies after scaling, so a scaled height of 585
  // becomes 520.
  node->setPosition({PokerCfg::PPos[seat - 1].x * factors.offxscale,
                     std::min(PokerCfg::PPos[seat - 1].y * factors.offyscale, kHighestSeat)});
  node->child("icon_ready")->setPosition({seat == kRightSeat ? -120 : 120, 0});
  // Flying scores and chat show above the cards, so they leave the seat's panel.
  for (Label* flying : {winTxt_, loseTxt_}) {
    if (seat == kRightSeat) flying->setAnchor({1, 0.5});
    // x is turned from the panel's coordinates into its parent's while the label still hangs in
    // the panel. The height is left to updateScore, which sets it for each flight.
    flying->setX(node->x() + (seat == kRightSeat ? -50 : flying->x()));
    flying->reparent(node->parent());
    flying->setZOrder(kAboveTheTable);
    flying->setVisible(false);
  }
  bubble_ = node->child(seat == kRightSeat ? "pp_l" : "pp_r");
  bubble_->setPosition(node->position() + Vec2(bubble_->x(), seat == kOwnSeat ? 100 : 20));
  bubble_->reparent(node->parent());
  bubble_->setZOrder(kAboveTheTable);

  // Must run before setExist, which uses figure_: the first figure is made in here, through
  // setDiZhuStatus.
  playerExit();
  setTuoguan(false);
  setExist(false);
}

// The user must not be null, since info_ is read at once. Without a score the one shown stays.
void PlayerNode::setInfo(TableUser user, std::optional<std::int64_t> score, bool replay) {
  info_ = std::move(user);
  setExist(true);
  auto* head = node_->child<Sprite>("Image_head");
  head->setImage("common/common/Head.png");
  LobbyUtils::updateHeadIcon(head, info_->szThirdPartyUrl);
  setText("Text_name", Utils::ellipsize(info_->szNickName));
  if (replay) return;
  if (score) setScore(*score);
  isOffLine(info_->cbUserStatus == zq::US_OFFLINE);
  setReadyStatus(info_->cbUserStatus == zq::US_READY);
}

void PlayerNode::playerExit() {
  info_ = nullptr;
  score_ = 0;
  setDiZhuStatus(false);
  setText("Text_name", "");
  setText("Text_score", "");
  setReadyStatus(false);
  isOffLine(false);
}

void PlayerNode::setExist(bool shown) {
  node_->setVisible(shown);
  figure_->setVisible(shown);
}

// The landlord is drawn facing left and the peasant facing right; both are turned towards the table.
void PlayerNode::setDiZhuStatus(bool on) {
  mark("icon_land", on);
  if (figure_) figure_->removeFromParent();
  figure_ = node_->parent()->add<Armature>(on ? "game/land/animation/dizhu_doudizhu.armature"
                                              : "game/land/animation/pingmin_doudizhu.armature");
  figure_->setPosition(node_->position() + Vec2(0, node_->child("Panel_Role")->height() / 2));
  // A scale of -1 mirrors the figure. Landlord on the right: true == true gives 1, still facing
  // left. Peasant on the right: false == true gives -1, turned left.
  figure_->setScaleX(on == (lPos_ == kRightSeat) ? 1 : -1);
  figure_->setZOrder(node_->zOrder() - (lPos_ == kOwnSeat ? 1 : 10));
  figure_->setVisible(node_->visible());
  figure_->onComplete([figure = figure_](const std::string&) { figure->play("huxi", true); });
  figure_->play("huxi", true);
}

void PlayerNode::showRecharging(std::int64_t seconds) {
  auto* label = node_->child<Label>("Text_recharging");
  // Ends an earlier countdown, or two would write to the label in turn.
  label->stopAllActions();
  label->setVisible(seconds > 0);
  if (seconds <= 0) return;
  label->setText(fmt::format("充值中 {}", seconds));
  label->after(1, [this, seconds] { showRecharging(seconds - 1); });
}

void PlayerNode::setScore(std::int64_t score) {
  score_ = score;
  setText("Text_score", std::to_string(score));
}

void PlayerNode::updateScore(std::int64_t change) {
  setScore(saturatedSum(score_, change));
  Label* flying = change >= 0 ? winTxt_ : loseTxt_;
  // An earlier flight may have been cut short, or have ended faded and 30 higher, so what it
  // changed is set again.
  flying->stopAllActions();
  flying->setText(std::to_string(change));
  flying->setY(node_->y() + 50);
  flying->setOpacity(255);
  flying->setScale(0);
  flying->setVisible(true);
  flying->runAction(act::sequence({act::scaleTo(0.2, 1), act::delay(1.5),
                                   act::spawn({act::fadeOut(0.2), act::moveBy(0.2, {0, 30})}), act::hide()}));
}

void PlayerNode::showMsg(std::string_view text) {
  auto label = std::make_unique<Text>(text, TextStyle{.color = {136, 70, 0}});
  label->setAnchor({0, 0});
  const Size size{label->width() + 200, 50};
  showBubble(std::move(label), size, {30, 15});
}

void PlayerNode::showBQ(std::int64_t face) {
  if (face < 1 || face > kChatFaces) return;
  auto picture = std::make_unique<Sprite>(fmt::format("common/chat/Image_{}.png", face));
  // A picture 60 wide gives a bubble of 80, with the picture placed at 40.
  const float side = picture->width() + 20;
  showBubble(std::move(picture), {side, side}, {side / 2, side / 2});
}

void PlayerNode::showBubble(std::unique_ptr<Node> content, Size size, Vec2 place) {
  bubble_->removeAllChildren();
  bubble_->setSize(size);
  bubble_->addChild(std::move(content))->setPosition(place);
  bubble_->setVisible(true);
  bubble_->runAction(act::sequence({act::delay(kBubbleSeconds), act::hide()}));
}

}  // namespace parlour::land
