#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/routes/ReplayData.h"
#include "client/routes/TableUser.h"
#include "engine/Engine.h"

namespace parlour::mj {

class TableScene;

enum class SeatStatus { None, Left, Conceded };
enum class Progress { Hidden, Choosing, Chosen };

// One seat of the table, around its panel of the layout: who sits there, the score, and the marks round the head.
class MJPlayerNode {
 public:
  static constexpr const char* kMatchAlias = "参赛玩家";
  static constexpr int kNoSuit = -1;

  MJPlayerNode(TableScene& scene, Node* panel, int seat);
  MJPlayerNode(const MJPlayerNode&) = delete;
  MJPlayerNode& operator=(const MJPlayerNode&) = delete;

  // Both show the seat. Only the head of a recorded player is fetched when it is missing.
  void setInfo(TableUserItem user, std::optional<std::int64_t> score = {});
  void setInfo(const ReplayChair& recorded);
  void setName(std::string_view name);
  void setScore(std::int64_t amount);
  // Adds to the score, and floats the change beside the head.
  void updateScore(std::int64_t change);

  void setExist(bool shown) { node->setVisible(shown); }
  void setReadyStatus(bool on) { mark("icon_ready", on); }
  void setZhuangStatus(bool on) { mark("icon_zhuang", on); }
  void isOffLine(bool on) { mark("icon_offline", on); }
  void isTuoGuan(bool on) { mark("icon_tuoguan", on); }
  void setRechargeStatus(bool on) { mark("Text_Recharge", on); }
  void setUserStatus(SeatStatus status);
  void setHuanStatus(Progress progress);
  void setQueStatus(Progress progress);
  // Anything but a numbered suit hides the mark.
  void setQueIcon(int suit, bool inPlace = false);

  void showMsg(const std::string& text);
  void showBQ(std::int64_t expression);
  void playTouxiangEffect() { halo_->setVisible(true); }
  void stopTouxiangEffect() { halo_->setVisible(false); }

  bool isBanker() const { return node->child("icon_zhuang")->visible(); }
  SeatStatus status() const { return status_; }

  Node* const node;
  const int lPos;
  std::optional<TableUserItem> info;
  std::int64_t score = 0;

 private:
  void placeMarks();
  void addHalo();
  void openProfile() const;
  void setHeadUrl(const std::string& head);
  void mark(std::string_view name, bool on) { node->child(name)->setVisible(on); }
  void showProgress(std::string_view name, Progress progress, std::string_view choosing, std::string_view chosen);
  bool masked() const;
  bool facesLeft() const;

  TableScene& scene_;
  Sprite* halo_ = nullptr;
  std::string headInfo_;
  SeatStatus status_ = SeatStatus::None;
};

}  // namespace parlour::mj
