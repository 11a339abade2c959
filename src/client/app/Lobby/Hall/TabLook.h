#pragma once

#include <string_view>

#include "engine/widgets/Sprite.h"

namespace parlour::hall {

// The two pictures of something that can be chosen.
struct TabLook {
  std::string_view selected, unselected;

  void apply(Sprite* sprite, bool chosen) const { sprite->setImage(chosen ? selected : unselected); }
};

inline constexpr TabLook kSideTab{"common/common/anniudi_xuanzhong.png", "common/common/anniudi_weixuan.png"};

// Dresses a tab and its label, the child "Image_text".
inline void dressTab(Sprite* tab, const TabLook& background, const TabLook& label, bool chosen) {
  background.apply(tab, chosen);
  label.apply(tab->child<Sprite>("Image_text"), chosen);
}

}  // namespace parlour::hall
