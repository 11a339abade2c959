#pragma once

#include <fmt/core.h>

#include "client/global.h"
#include "engine/widgets/Sprite.h"

namespace parlour {

// Gives a tab of the shop or of the recharge screen its mark and its label.
inline void markShopTab(const Node& tab, ExchangeShopTabType type, bool selected) {
  tab.child("Image_Sel")->setVisible(selected);
  tab.child<Sprite>("Image_Name")
      ->setImage(fmt::format("lobby/Shop/yeqianwenzi_{}{}.png", selected ? "" : "weixuan", toInt(type)), Sizing::Fixed);
}

}  // namespace parlour
