#pragma once

#include "client/app/Game/mj/TableScene.h"

namespace parlour::mj {

// One line of a score flow, laid out round its centre: what happened, the multiple, the amount, and with whom.
class FlowRow : public Node {
 public:
  void hideLine() { root_->child("Image_Line")->setVisible(false); }

 protected:
  FlowRow(std::string_view layoutFile, const TableScene& scene, const FlowRecord& record);

  template <class T = Label>
  T* field(std::string_view name) const {
    return root_->child<T>(name);
  }

 private:
  Node* root_;
};

// A line of the running hand, whose amount is set in the score font.
class MJGameSteamItem : public FlowRow {
 public:
  MJGameSteamItem(const TableScene& scene, const FlowRecord& record);
};

// A line of a finished hand's result.
class MJGameEndSteamItem : public FlowRow {
 public:
  MJGameEndSteamItem(const TableScene& scene, const FlowRecord& record);
};

}  // namespace parlour::mj
