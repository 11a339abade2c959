#pragma once

#include "client/app/Game/fish2d/Cannon.h"
#include "client/app/Game/fish2d/CoinFlights.h"
#include "client/app/Game/fish2d/FishLayer.h"
#include "engine/widgets/Label.h"

namespace parlour::fish {

// The spoils of a catch: flying coins, the rising amount, banners, sounds, particles, and the freeze.
class CoinLayer : public Node {
 public:
  struct Catch {
    Gold gold = 0;
    bool critical = false;
    bool dies = false;
  };

  // `bannerLabel` is the layout's template for a banner's amount.
  CoinLayer(const GameFrame& table, FishLayer& fishes, const Node& bannerLabel);

  // The fish has a node.
  void celebrate(const Cannon& cannon, const FisModel& fish, const Catch& spoils);
  void splashIce(Vec2 point);
  // Holds the fish that are there now. The end of any freeze releases them all.
  void Ding_play(double seconds = 5);

 private:
  void coin_move(int type, Vec2 start, Vec2 target);
  void coin_label(Vec2 point, Gold gold);
  void big_fish_flash(int chair, Vec2 point, const Catch& spoils);
  void playParticles(int type, bool dies, Vec2 point);
  void burst(Vec2 target);

  const GameFrame& table_;
  FishLayer& fishes_;
  const Node& bannerLabel_;
  ObjectPool<Sprite> m_coinPool;
  // The pool's coins in the air, which land back in it.
  CoinFlights flights_;
};

}  // namespace parlour::fish
