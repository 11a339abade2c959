#pragma once

#include "client/app/Game/fish2d/GameFrame.h"
#include "engine/Particles.h"

namespace parlour::fish {

// The sea bed, and the wave that sweeps a new one in from the right.
class SceneLayer : public Node {
 public:
  explicit SceneLayer(GameFrame& table);

  // In both, a scene that does not exist is scene 0.
  void set_scene(int scene);
  void sweepIn(int scene);

 private:
  std::string choose(int scene);

  GameFrame& table_;
  Sprite* spr_background_;
  Sprite* spr_background2_;
  Particles* spr_c_lizi_;
  Sprite* spr_cloud_;
};

}  // namespace parlour::fish
