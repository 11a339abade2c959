#pragma once

#include "client/app/Lobby/Data/WarfareData.h"
#include "engine/Node.h"

namespace parlour::WarfareItem {

// One level of the older season screen, drawn round its origin: its title above the rewards of both tracks.
class Column : public Node {
 public:
  // `model` is the screen's template, whose child "item" is copied.
  explicit Column(const Node& model);

  Size getSize() const { return item_->size(); }
  // `index` counts from 1. On a first showing the columns appear one after the other.
  void setData(int index, const SeasonLevel& level, const WarfareInfo& info, bool firstShow);

 private:
  void fillTrack(Authority track, const SeasonLevel& level, const WarfareInfo& info);

  Node* item_;
};

}  // namespace parlour::WarfareItem
