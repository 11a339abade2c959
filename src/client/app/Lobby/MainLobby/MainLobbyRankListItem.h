#pragma once

#include "client/app/Common/RankStrip.h"
#include "client/app/help/Controls.h"
#include "engine/Layout.h"
#include "engine/widgets/Sprite.h"

namespace parlour {

// The frame of one place of a ranking.
class MainLobbyRankListItem : public Node {
 public:
  explicit MainLobbyRankListItem(int rank) {
    const Node* layout = addChild(loadLayout("lobby/MainLobby/MainLobbyRankListItem.layout"));
    findIn<Sprite>(layout, "Image_RankBg")->setImage(RankStrip::badgeOf(rank));
  }
};

}  // namespace parlour
