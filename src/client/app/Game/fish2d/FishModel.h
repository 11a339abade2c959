#pragma once

#include <memory>

#include "client/app/Game/fish2d/rules/Fish2dTools.h"
#include "engine/widgets/Sprite.h"

namespace parlour::fish {

class FishNode;

// One fish as the server sent it, with the nodes that show it. A fish that has gone has none.
struct FisModel {
  int id_ = 0;
  int type_ = 0;
  int item_ = 0;
  bool live_ = true;
  float path_delay_ = 0;
  float speed_ = BIRD_MOVE_NORMAL;
  // Carried along only: a move always starts from its beginning.
  float elapsed_ = 0;
  // Where a fish with a move of its own waits for it.
  Vec2 position_{-400, 0};

  int path_id_ = 0;
  int path_type_ = 0;
  Vec2 path_offset_;

  Handle<FishNode> node_;
  Handle<FishNode> shadow_;
  Handle<Sprite> effect_;
};

using FishRecord = std::shared_ptr<FisModel>;

}  // namespace parlour::fish
