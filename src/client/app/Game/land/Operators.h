#pragma once

#include "client/app/Common/msg.h"
#include "client/app/Game/land/DDZClock.h"
#include "client/app/Game/land/DDZPoker.h"
#include "client/app/Game/land/LandConfig.h"
#include "client/app/Game/land/rules/HintSearch.h"
#include "engine/widgets/Button.h"

namespace parlour::land {

// The buttons through which the player bids, doubles, opens his cards, starts, plays and passes. One group of them
// shows at a time. Whether a move is legal is the server's decision; the rules only enable the play button.
class Operators {
 public:
  Operators(Node* operatorNode, DDZClock& clock, DDZPoker& hand, const LandConfig& config, bool replay);

  // Only bids above `currentScore` are offered. In the happy variant `calling` tells calling from grabbing.
  void showCallNode(std::int64_t currentScore, bool calling = false);
  void hideCallNode();
  void showJiaNode(bool shown);
  void showMingNode(bool shown);
  void offerOpenCards(int multiple);
  void withdrawOpenCards();
  void showMingStartNode(bool shown);

  // `table` is the play to beat, or empty for a lead. When nothing beats it, the player passes after five seconds.
  void showOperateNode(const Cards& table, int seconds, bool mayOpenCards);
  void hideOperateNode();
  // For when the raised cards have changed.
  void updatePlayButton();

  // Hides all groups but the one that starts the next hand.
  void clear();
  // Hides or shows whichever group is up, and with it the card counter.
  void setVisible(bool visible);

  msg::MingType mingType = msg::MingType::None;

 private:
  void wireCalls();
  void wirePlay();
  void setOperatorVisible(Node* group, bool visible);
  void startClock(Node* group, int seconds) { clock_.startCountdown(*group->child("Node_clock_pos"), seconds); }
  void arrangePlayButtons(bool mayOpenCards);
  void showTips();
  void doOutCard();
  void doBuYao();

  Node* operatorNode_;
  DDZClock& clock_;
  DDZPoker& hand_;
  const LandConfig& config_;
  bool replay_;
  Node* callNode_ = operatorNode_->child("Node_call");
  Node* hlCallNode_ = operatorNode_->child("Node_call_hl");
  Node* jiaNode_ = operatorNode_->child("Node_jia");
  Node* mingNode_ = operatorNode_->child("Node_ming");
  Node* mingStartNode_ = operatorNode_->child("Node_ming_start");
  Node* outcardNode_ = operatorNode_->child("Node_outcard");

  Cards table_;
  CandidateList _promptList;
  std::size_t _promptIdx = 0;
};

}  // namespace parlour::land
