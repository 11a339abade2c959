/*
 * Shows the player one group of buttons at a time and turns his taps into messages to the server.
 * Opening a group goes through setOperatorVisible, which puts the others away; bids, doubling and
 * plays then start the clock beside their buttons. For a play, the hand and the cards to beat give
 * a list of hints, which also decides which buttons appear. The automatic pass hangs on the play
 * group as a timed action, so whatever hides that group must stop its actions too. In a replay the
 * buttons stay hidden.
 */
#include "client/app/Game/land/Operators.h"

#include "client/app/Common/prop.h"
#include "client/app/help/Controls.h"
#include "engine/Engine.h"

namespace parlour::land {
namespace {

constexpr double kAutoPassSeconds = 5;

// The numbers are the suffixes of the buttons' names in the layout, so kPass is btn_2.
enum PlayButton { kHint = 1, kPass, kPlay, kOpen };

Button* buttonOf(const Node* group, int number) { return group->child<Button>(fmt::format("btn_{}", number)); }

void onClick(Button* button, std::function<void()> action) { onTap(button, Sound::None, std::move(action)); }

void setUsable(Button* button, bool usable) {
  button->setEnabled(usable);
  button->setBright(usable);
}

}  // namespace

Operators::Operators(Node* operatorNode, DDZClock& clock, DDZPoker& hand, const LandConfig& config, bool replay)
    : operatorNode_(operatorNode), clock_(clock), hand_(hand), config_(config), replay_(replay) {
  wireCalls();
  wirePlay();
  onClick(buttonOf(mingNode_, 0), [this] {
    msg::sendMingCard(mingType);
    // With the button hidden as well as its group, a later showMingNode(true) brings the group
    // back without the offer, until offerOpenCards makes it again.
    withdrawOpenCards();
    showMingNode(false);
  });
  onClick(buttonOf(mingStartNode_, 0), [] { msg::sendSitDown(); });
  onClick(buttonOf(mingStartNode_, 1),
          [] { msg::sendMingCard(msg::MingType::AtStart, zq::INVALID_TABLE, zq::INVALID_CHAIR); });
  setVisible(true);
}

void Operators::wireCalls() {
  for (Node* group : {callNode_, hlCallNode_, jiaNode_}) {
    for (Node* child : group->children()) {
      auto* button = dynamic_cast<Button*>(child);
      // A button's tag is the value it sends. It is read at the tap, not when the button is wired,
      // because showCallNode gives the happy variant's buttons new tags for calling and for
      // grabbing.
      onClick(button, [this, group, button] {
        group == jiaNode_ ? msg::sendJiaScore(button->tag()) : msg::sendCallScore(config_.wSubGameID, button->tag());
        group->setVisible(false);
      });
    }
  }
}

void Operators::wirePlay() {
  onClick(buttonOf(outcardNode_, kHint), [this] { showTips(); });
  onClick(buttonOf(outcardNode_, kPass), [this] { doBuYao(); });
  onClick(buttonOf(outcardNode_, kPlay), [this] { doOutCard(); });
  onClick(buttonOf(outcardNode_, kOpen), [this] {
    buttonOf(outcardNode_, kOpen)->setVisible(false);
    msg::sendMingCard(msg::MingType::OnFirstLead);
  });
}

void Operators::setVisible(bool visible) {
  operatorNode_->setVisible(visible && !replay_);
  if (!visible) outcardNode_->stopAllActions();
}

void Operators::clear() {
  hideOperateNode();
  for (Node* group : {callNode_, hlCallNode_, jiaNode_, mingNode_}) group->setVisible(false);
}

void Operators::setOperatorVisible(Node* group, bool visible) {
  if (visible) {
    // clear leaves the start group alone, so that one is hidden separately. It also stops a
    // pending automatic pass, which is why showOperateNode sets its own only after this has run.
    clear();
    mingStartNode_->setVisible(false);
    setVisible(true);
  }
  group->setVisible(visible);
}

void Operators::showCallNode(std::int64_t currentScore, bool calling) {
  Node* group = config_.isHappy() ? hlCallNode_ : callNode_;
  setOperatorVisible(group, true);
  if (config_.isHappy()) {
    buttonOf(group, 0)->setTitle(calling ? "不叫" : "不抢");
    buttonOf(group, 0)->setTag(calling ? kNoCall : kNoGrab);
    buttonOf(group, 1)->setTitle(calling ? "叫地主" : "抢地主");
    buttonOf(group, 1)->setTag(calling ? kCall : kGrab);
  } else {
    // Bids that are no longer high enough disappear, and the group moves left by a tenth of the
    // screen for each. After a bid of 1 it stands at 0.4 of the width and offers 2 and 3.
    const auto outbid = static_cast<float>(std::clamp<std::int64_t>(currentScore, 0, 3));
    group->setX((0.5f - 0.1f * outbid) * kDesignSize.width);
    for (int points = 1; points <= 3; ++points) buttonOf(group, points)->setVisible(currentScore < points);
  }
  startClock(group, config_.cbTimeCallScore);
}

void Operators::hideCallNode() { (config_.isHappy() ? hlCallNode_ : callNode_)->setVisible(false); }

void Operators::showJiaNode(bool shown) {
  setOperatorVisible(jiaNode_, shown);
  if (!shown) return;
  Button* superDouble = buttonOf(jiaNode_, 3);
  const int held = prop->exists(Props::DDZ_CJJB) ? prop->get(Props::DDZ_CJJB)->wPropCount : 0;
  setUsable(superDouble, held > 0);
  superDouble->child("img_num")->setVisible(held > 0);
  superDouble->child<Label>("img_num/text_num")->setText(held > 99 ? "99+" : std::to_string(held));
  startClock(jiaNode_, config_.cbTimeJiaBei);
}

void Operators::showMingNode(bool shown) {
  // Showing a group puts all the others away, so a repeated call must not reach
  // setOperatorVisible.
  if (mingNode_->visible() != shown) setOperatorVisible(mingNode_, shown);
}

void Operators::offerOpenCards(int multiple) {
  showMingNode(true);
  buttonOf(mingNode_, 0)->setTitle(fmt::format("明牌x{}", multiple));
  buttonOf(mingNode_, 0)->setVisible(true);
}

void Operators::withdrawOpenCards() { buttonOf(mingNode_, 0)->setVisible(false); }

void Operators::showMingStartNode(bool shown) {
  if (mingStartNode_->visible() != shown) setOperatorVisible(mingStartNode_, shown);
}

void Operators::showOperateNode(const Cards& table, int seconds, bool mayOpenCards) {
  setOperatorVisible(outcardNode_, true);
  table_ = table;
  _promptList = SearchOutCard(hand_.handCards(), table);
  _promptIdx = 0;
  hand_.clearOutCards();
  hand_.hidePokerInfo();

  // An empty list means that no play is possible. A lead then offers only the play button, a play
  // that can be beaten offers hint, pass and play, and one that can't be beaten offers only pass.
  const bool canPlay = !_promptList.empty();
  buttonOf(outcardNode_, kHint)->setVisible(canPlay && !table.empty());
  buttonOf(outcardNode_, kPass)->setVisible(!table.empty());
  buttonOf(outcardNode_, kPlay)->setVisible(canPlay);
  buttonOf(outcardNode_, kOpen)->setVisible(mayOpenCards);
  outcardNode_->child("word_xiaopaiTip")->setVisible(!canPlay);
  // The timer belongs to the group, so hideOperateNode cancels it when the player passes sooner. A
  // replay gets none, since it would send a real pass.
  if (!canPlay && !replay_) outcardNode_->after(kAutoPassSeconds, [this] { doBuYao(); });
  arrangePlayButtons(mayOpenCards);
  startClock(outcardNode_, seconds);
  updatePlayButton();
}

void Operators::hideOperateNode() {
  outcardNode_->stopAllActions();
  outcardNode_->setVisible(false);
}

void Operators::arrangePlayButtons(bool mayOpenCards) {
  struct Row {
    float clock;
    std::array<float, 3> buttons;
  };
  // Picked by the number of buttons shown, which stand from left to right. A lead has play alone
  // at 80 with the clock at -80. If the cards may be opened as well, that button goes to -180,
  // play to 180 and the clock to 0.
  constexpr Row kRows[] = {{-80, {80}}, {0, {-180, 180}}, {-125, {-310, 60, 310}}};

  std::vector<Button*> shown;
  for (const int number : {kHint, kPass, kPlay}) {
    if (buttonOf(outcardNode_, number)->visible()) shown.push_back(buttonOf(outcardNode_, number));
  }
  if (mayOpenCards && shown.size() == 1) shown.insert(shown.begin(), buttonOf(outcardNode_, kOpen));
  if (shown.empty()) return;
  const Row& row = kRows[shown.size() - 1];
  outcardNode_->child("Node_clock_pos")->setX(row.clock);
  for (std::size_t index = 0; index < shown.size(); ++index) shown[index]->setX(row.buttons[index]);
}

void Operators::updatePlayButton() {
  // Uses the table_ that showOperateNode stored, so it must run again whenever the raised cards
  // change.
  setUsable(buttonOf(outcardNode_, kPlay), CompareCard(table_, hand_.raisedCards()));
}

void Operators::showTips() {
  // Each tap raises the next hint and starts over after the last: with three hints the taps give
  // 0, 1, 2, 0. Without hints the cards are all lowered.
  hand_.standCards(_promptList.empty() ? Cards() : _promptList[_promptIdx++ % _promptList.size()]);
  updatePlayButton();
}

// The cards stay raised until the server's report redraws the hand.
void Operators::doOutCard() {
  msg::sendOutCard(hand_.raisedCards());
  hideOperateNode();
}

void Operators::doBuYao() {
  msg::sendGiveupCard();
  hideOperateNode();
  hand_.standCards({});
}

}  // namespace parlour::land
