#include "bench/Bench.h"
#include "engine/Engine.h"
#include "support/Rig.h"

namespace parlour::test {

void benchSprites() {
  constexpr int kSprites = 4000;
  Stage screen(resourceFolder());
  Random& random = screen.random();
  const auto somewhere = [&] { return Vec2{random.real(0, kDesignSize.width), random.real(0, kDesignSize.height)}; };
  for (int count = 0; count < kSprites; ++count) {
    auto* sprite = screen.uiNode()->add<Sprite>("icon/coin.png");
    sprite->setSize({80, 80});
    sprite->setPosition(somewhere());
    sprite->runAction(act::spawn({act::moveTo(5, somewhere()), act::rotateBy(5, 360)}));
  }
  FrameMeter meter;
  report("frame_ratio_sprites", meter.ratio([&] { screen.update(kStep); }, 61));
}

}  // namespace parlour::test
