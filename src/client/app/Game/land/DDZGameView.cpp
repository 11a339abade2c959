/*
 * Shows the cards, the turn clock and the trick of a running hand. A play passes through showPlay,
 * which stores it in _outCard and its seat in _outIdx and resets _passCount; passes then raise
 * that count until the second one clears the table. When the player's turn comes, promptPlayer
 * uses the stored play to tell following from leading. The clock is shared with the operators, so
 * it stands in one place at a time.
 */
#include "client/app/Game/land/DDZGameView.h"

#include "client/app/Game/land/ddzaudio.h"
#include "client/net/AllGameManager.h"
#include "proto/doudizhu.pb.h"

namespace parlour::land {
namespace {

constexpr int kTopAreaZOrder = 10;
constexpr int kAlarmingCount = 2;

void sendTrustee(bool on) {
  pb::CMDCTRUSTEE_200_4 request;
  request.set_btrustee(on);
  AllGameManager->send(request);
}

}  // namespace

DDZGameView::DDZGameView(Node* root, const LandConfig& config, bool replay)
    : root_(root), config_(config), replay_(replay) {
  tuoguanBtn_->onTap([this] {
    // Hiding the button at once keeps a second tap from sending again. The tap leaves isTrustee_
    // alone; trustee() sets it.
    tuoguanBtn_->setVisible(false);
    sendTrustee(true);
  });
  tuoguanNode_->child<Widget>("Button_tuoguan")->onTap([] { sendTrustee(false); });
  if (!replay) listenToTouches();
}

// Runs as the initializer of card2d_, so it may rely on root_ but not on the clock, the selection
// or the operators, which are built later.
std::array<DDZPoker*, GAME_PLAYER> DDZGameView::addAreas() {
  std::array<DDZPoker*, GAME_PLAYER> areas{};
  for (const Seat seat : kSeats) {
    // Lower seats are drawn on top: seat 1 gets order 9 and seat 3 gets 7.
    DDZPoker* area = areas[seat - 1] = root_->addChild(std::make_unique<DDZPoker>(seat), kTopAreaZOrder - seat);
    area->setName(fmt::format("cards_{}", static_cast<int>(seat)));
    area->setPosition(root_->size().center());
  }
  return areas;
}

void DDZGameView::listenToTouches() {
  const auto began = [this](const Touch& touch) {
    // Touches are refused until the own cards are shown, and while the hand is being played for
    // the player.
    if (!area(kOwnSeat).pokerShowed() || isTrustee_) return false;
    // A touch in this corner leaves the rule panel open; one elsewhere closes it.
    const bool onRulePanel = touch.position.x <= 200 && touch.position.y >= 300;
    if (!onRulePanel) root_->child("Node_rule")->setVisible(false);
    return selection_.begin(touch.position);
  };
  const auto ended = [this](const Touch&) {
    selection_.end();
    operators.updatePlayButton();
  };
  area(kOwnSeat).setTouchListener({.began = began,
                                   .moved = [this](const Touch& touch) { selection_.move(touch.position); },
                                   .ended = ended,
                                   .cancelled = [this](const Touch&) { selection_.cancel(); }});
}

// Besides the cards, this resets the trick, so that a play of the last hand cannot count as one to
// be beaten in the next.
void DDZGameView::clearView() {
  for (const Seat seat : kSeats) {
    area(seat).showHandCards({});
    clearTable(seat);
  }
  banker.hide();
  operators.clear();
  clock_.hide();
  tuoguanNode_->setVisible(false);
  _outIdx = kNoSeat;
  _outCard.clear();
  _passCount = _daniIndex = 0;
  isTrustee_ = false;
}

void DDZGameView::clearTable(Seat seat) {
  if (seat == kNoSeat) return;
  area(seat).clearOutCards();
  area(seat).hidePokerInfo();
}

void DDZGameView::hideAllPokerInfo() {
  for (DDZPoker* area : card2d_) area->hidePokerInfo();
}

void DDZGameView::hideCardCounts() {
  for (DDZPoker* area : card2d_) area->hideCardCount();
}

void DDZGameView::endHand() {
  tuoguanBtn_->setVisible(false);
  operators.setVisible(false);
  clock_.hide();
  cardplayer.setShown(false);
}

void DDZGameView::initHandCard(Seat seat, const Cards& cards, bool deal) {
  if (seat == kNoSeat || cards == area(seat).handCards()) return;
  area(seat).showHandCards(cards, deal ? [this] { operators.showMingNode(false); } : std::function<void()>());
}

void DDZGameView::addCards(Seat seat, const Cards& cards) {
  if (seat == kNoSeat) return;
  Cards hand = area(seat).handCards();
  // The own hand counts as shown even when empty. Another seat's hand is shown only if its cards
  // are known; otherwise just its number grows, as from 17 to 20 with three bottom cards.
  const bool shown = seat == kOwnSeat || !hand.empty();
  hand.insert(hand.end(), cards.begin(), cards.end());
  shown ? area(seat).showHandCards(hand) : area(seat).setHandCardCount(area(seat).cardCount() + std::ssize(cards));
}

// A bid that is neither a pass nor 1 to 3 shows no word, but the clock still moves on.
void DDZGameView::callScore(Seat caller, Seat next, int bid, int currentScore) {
  if (caller != kNoSeat && bid == kNoBid) {
    ddzaudio::playPassCall();
    area(caller).showBuyao();
  } else if (caller != kNoSeat && bid >= 1 && bid <= 3) {
    ddzaudio::palyCallScore(bid);
    area(caller).showCallScore(currentScore);
  }
  showOtherPlayerClock(next, config_.cbTimeCallScore);
}

void DDZGameView::callString(Seat caller, Seat next, int action) {
  if (caller != kNoSeat) area(caller).showCallString(action);
  showOtherPlayerClock(next, config_.cbTimeCallScore);
}

void DDZGameView::showPlay(Seat seat, const Cards& cards) {
  if (seat == kNoSeat) return;
  _passCount = 0;
  _outIdx = seat;
  _outCard = SortCardList(cards);
  ddzaudio::announcePlay(_outCard, _daniIndex);
  area(seat).hidePokerInfo();
  area(seat).showOutCards(_outCard);
}

void DDZGameView::outCard(Seat seat, const Cards& cards, Seat next) {
  if (seat == kNoSeat) return;
  showPlay(seat, cards);
  DDZPoker& player = area(seat);
  // A hand whose cards are known is redrawn without the played ones. For a hidden hand only the
  // count goes down.
  if (Cards hand = player.handCards(); !hand.empty() || replay_) {
    for (const PokerCard card : cards) RemoveCard({card}, hand);
    player.showHandCards(hand);
  } else {
    player.setHandCardCount(player.cardCount() - static_cast<int>(cards.size()));
  }
  // An empty hand ends the play, so the next seat gets no clock.
  if (player.cardCount() == 0) return;
  if (player.cardCount() <= kAlarmingCount) {
    ddzaudio::playNormal2BGM();
    // The count is read when the alert sounds, a second later, and not when it is scheduled.
    player.after(1, [&player] { ddzaudio::playAlert(player.cardCount()); });
  }
  showOtherPlayerClock(next, config_.cbTimeOutCard);
}

void DDZGameView::passNextPlayer(Seat passer, Seat next) {
  showOtherPlayerClock(next, config_.cbTimeOutCard);
  // Two passes in a row mean that both others gave way, so the table is emptied for a new lead.
  // _outIdx stays, because promptPlayer recognises the leader by it.
  if (++_passCount == 2) {
    for (const Seat seat : kSeats) clearTable(seat);
    _daniIndex = 0;
  } else if (_passCount == 1 && passer != kNoSeat) {
    clearTable(next);
    area(passer).clearOutCards();
    area(passer).showBuyao();
  }
}

void DDZGameView::showPassed(Seat passer) {
  if (passer == kNoSeat) return;
  // Counting the earlier pass makes the next live one the second, which clears the table.
  ++_passCount;
  area(passer).showBuyao();
}

void DDZGameView::promptPlayer(int seconds, bool mayOpenCards) {
  // Both others have passed his own play, so he leads.
  if (_outIdx == kOwnSeat) _outCard.clear();
  operators.showOperateNode(_outCard, seconds, mayOpenCards);
}

void DDZGameView::showOtherPlayerClock(Seat seat, int seconds) {
  // The player's own countdown is started through promptPlayer instead.
  if (seat != kRightSeat && seat != kLeftSeat) return;
  clock_.startCountdown(*root_->child(fmt::format("Node_clock_pos_{}", static_cast<int>(seat))), seconds);
  // The seat is about to act, so its last play or word goes.
  clearTable(seat);
}

void DDZGameView::trustee(Seat seat, bool on) {
  if (seat != kOwnSeat) return;
  isTrustee_ = on;
  // A replay shows neither the notice nor the button, whatever the state.
  tuoguanNode_->setVisible(on && !replay_);
  tuoguanBtn_->setVisible(!on && !replay_);
  operators.setVisible(!on);
}

}  // namespace parlour::land
