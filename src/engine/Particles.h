#pragma once

#include <string_view>
#include <vector>

#include "engine/Frame.h"
#include "engine/Json.h"
#include "engine/Node.h"

namespace parlour {

// A particle system as a ".plist" file describes it. It starts at once, and its particles move with the node.
class Particles : public Node {
 public:
  explicit Particles(std::string_view file);

  void restart();
  // Emits no more; the particles in flight live out.
  void stop() { emitting_ = false; }
  void setRemoveWhenDone(bool remove) { removeWhenDone_ = remove; }

  // The seconds of emission (negative: endless), and a particle's mean life.
  float duration() const { return recipe_.duration; }
  float life() const { return recipe_.life.mean; }
  void setLife(float seconds) { recipe_.life.mean = seconds; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

 protected:
  std::unique_ptr<Node> copy() const override;
  void draw(DrawList& list, const Brush& brush) override;

 private:
  struct Range {
    float mean = 0, variance = 0;
    float draw() const;
  };
  struct Recipe {
    const Frame* frame = nullptr;
    int count = 0;
    float duration = 0;
    Range life, speed, angle, startSize, endSize, spin;
    Vec2 gravity, spread;
    Color startColor, endColor;
    bool additive = false;
  };
  struct Particle {
    Vec2 position, velocity;
    float age, life, startSize, endSize, spin;
  };

  Particles(const Particles& other);
  void advance(float seconds);
  void emit(int count);

  Recipe recipe_;
  std::vector<Particle> particles_;
  float elapsed_ = 0;
  float owed_ = 0;
  bool emitting_ = false;
  bool removeWhenDone_ = false;
  Timer timer_;
};

}  // namespace parlour
