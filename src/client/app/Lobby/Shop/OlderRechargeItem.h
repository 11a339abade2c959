#pragma once

#include <vector>

#include "client/app/Lobby/Data/PlayerData.h"
#include "engine/widgets/Widget.h"

namespace parlour::older {

// The earlier form of the packages: a row of up to three, drawn round its origin. No screen shows it at present.
class RechargeItem : public Node {
 public:
  // Rows count from 1.
  explicit RechargeItem(int row);

  void setData(const std::vector<RechargeGear>& gears);

 private:
  Widget* itemAt(int place) const;
  void fill(int place, const RechargeGear& gear);
};

}  // namespace parlour::older
