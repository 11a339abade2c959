#include <SDL.h>

#include "bench/Bench.h"
#include "engine/Engine.h"
#include "support/Rig.h"

namespace parlour::test {
namespace {

constexpr int kSprites = 4000;
constexpr double kSeconds = 5;
constexpr float kSide = 80;

// The same sprites and motion, by a plain loop that writes their turned, tinted quads for SDL.
class PlainSprites {
 public:
  struct Sprite {
    Vec2 from, to;
    float turnFrom = 0, turnTo = 360;
  };

  explicit PlainSprites(std::vector<Sprite> sprites, const Frame& frame)
      : sprites_(std::move(sprites)), uv_(frame.uv), vertices_(sprites_.size() * 4) {}

  void step(float seconds) {
    elapsed_ += seconds;
    const auto share = static_cast<float>(std::min(elapsed_ / kSeconds, 1.0));
    const SDL_Color tint{255, 255, 255, 255};
    SDL_Vertex* vertex = vertices_.data();
    for (const Sprite& sprite : sprites_) {
      const Vec2 middle = mix(sprite.from, sprite.to, share);
      const float turn = toRadians(mix(sprite.turnFrom, sprite.turnTo, share));
      const float cosine = std::cos(turn), sine = std::sin(turn);
      const Vec2 corners[] = {
          {-kSide / 2, -kSide / 2}, {kSide / 2, -kSide / 2}, {kSide / 2, kSide / 2}, {-kSide / 2, kSide / 2}};
      const float us[] = {uv_.x, uv_.x + uv_.width, uv_.x + uv_.width, uv_.x};
      const float vs[] = {uv_.y + uv_.height, uv_.y + uv_.height, uv_.y, uv_.y};
      for (int corner = 0; corner < 4; ++corner) {
        const Vec2 c = corners[corner];
        *vertex++ = {{middle.x + c.x * cosine + c.y * sine, 750 - (middle.y - c.x * sine + c.y * cosine)},
                     tint,
                     {us[corner], vs[corner]}};
      }
    }
  }

  const std::vector<SDL_Vertex>& vertices() const { return vertices_; }

 private:
  std::vector<Sprite> sprites_;
  Rect uv_;
  std::vector<SDL_Vertex> vertices_;
  double elapsed_ = 0;
};

}  // namespace

void benchSprites() {
  Stage screen(resourceFolder());
  Random& random = screen.random();
  const auto somewhere = [&] { return Vec2{random.real(0, kDesignSize.width), random.real(0, kDesignSize.height)}; };
  std::vector<PlainSprites::Sprite> plain;
  for (int count = 0; count < kSprites; ++count) {
    auto* sprite = screen.uiNode()->add<Sprite>("icon/coin.png");
    sprite->setSize({kSide, kSide});
    sprite->setPosition(somewhere());
    plain.push_back({sprite->position(), somewhere()});
    sprite->runAction(act::spawn({act::moveTo(kSeconds, plain.back().to), act::rotateBy(kSeconds, 360)}));
  }
  PlainSprites limit(std::move(plain), *screen.resources().frame("icon/coin.png"));
  {
    FrameMeter meter;
    report("frame_ratio_sprites", meter.ratio([&] { screen.update(kStep); }, 61));
  }
  // The plain loop catches up with the frames that the meter moved the sprites on, so that the two turn them alike: a
  // sine of a smaller angle takes fewer steps.
  for (int frame = 0; frame < 61; ++frame) limit.step(kStep);
  // The engine's own work for a frame, without the submission: the actions, the draw list and its vertices.
  std::vector<double> ratios;
  for (int frame = 0; frame < 61; ++frame) {
    const double engine = secondsOf([&] {
      screen.update(kStep);
      screen.draw();
    });
    ratios.push_back(engine / secondsOf([&] { limit.step(kStep); }));
  }
  report("cpu_ratio_sprites", median(ratios));
}

}  // namespace parlour::test
