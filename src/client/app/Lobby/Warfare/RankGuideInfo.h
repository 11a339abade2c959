#pragma once

#include <string_view>
#include <vector>

#include "engine/widgets/ListView.h"

namespace parlour {

// The line above the season ranking: a tile for each digit of the time left, its unit, and the way to the guide.
class RankGuideInfo {
 public:
  explicit RankGuideInfo(ListView& line);

  // Replaces the tiles.
  void setTimeNum(std::string_view digits);
  void setInfo(std::string_view unit) const;
  void setVisible(bool visible) const { line_.setVisible(visible); }

 private:
  ListView& line_;
  std::vector<Node*> numItems_;
};

}  // namespace parlour
