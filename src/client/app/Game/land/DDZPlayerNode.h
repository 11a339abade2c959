#pragma once

#include "client/app/Game/land/PokerCfg.h"
#include "client/routes/TableUser.h"
#include "engine/Armature.h"
#include "engine/widgets/Label.h"

namespace parlour::land {

// One seat of the table: who sits there, his score and marks, his chat, and the landlord or peasant beside him.
class PlayerNode {
 public:
  // `node` is the seat's panel in the layout.
  PlayerNode(Node* node, Seat seat);

  // A replay shows neither score nor state.
  void setInfo(TableUser user, std::optional<std::int64_t> score, bool replay);
  const TableUser& info() const { return info_; }
  // The seat stays, empty.
  void playerExit();
  void setExist(bool shown);

  void isOffLine(bool on) { mark("icon_offline", on); }
  void setReadyStatus(bool on) { mark("icon_ready", on); }
  void setTuoguan(bool on) { mark("icon_tuoguan", on); }
  void setDiZhuStatus(bool on);
  bool isDiZhu() const { return node_->child("icon_land")->visible(); }
  // Counts down the time that a player without gold has to decide. 0 ends it.
  void showRecharging(std::int64_t seconds);

  std::int64_t score() const { return score_; }
  void setScore(std::int64_t score);
  // Lets the change fly up from the seat.
  void updateScore(std::int64_t change);

  void showMsg(std::string_view text);
  void showBQ(std::int64_t face);

  void playCry() { figure_->play("ku", false); }
  void playHappy() { figure_->play("gaoxing", false); }
  void playOutCard() { figure_->play("chupai", false); }

 private:
  void mark(std::string_view icon, bool on) { node_->child(icon)->setVisible(on); }
  void setText(std::string_view label, std::string_view text) { node_->child<Label>(label)->setText(text); }
  void showBubble(std::unique_ptr<Node> content, Size size, Vec2 place);

  Node* node_;
  Seat lPos_;
  Label* winTxt_;
  Label* loseTxt_;
  Node* bubble_;
  Handle<Armature> figure_;
  TableUser info_;
  std::int64_t score_ = 0;
};

}  // namespace parlour::land
