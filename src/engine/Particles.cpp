/*
 * Reads a particle recipe through the stage's resources and plays it. A per-frame timer drives
 * advance, which moves the particles, drops the expired ones and emits new ones; draw then turns
 * each one's age into its size, turn and colour. restart empties the state and keeps a single
 * timer going, and once emission is over and no particle is left, advance cancels that timer.
 */
#include "engine/Particles.h"

#include <algorithm>

#include "engine/JsonValues.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/render/DrawList.h"

namespace parlour {
namespace {

constexpr int kMostParticles = 2000;
// A drawn life can come out zero or negative; this floor keeps draw from dividing by zero.
constexpr float kShortestLife = 0.01f;

}  // namespace

// Evenly spread: mean 2 and variance 0.5 give 1.5 to 2.5.
float Particles::Range::draw() const { return mean + stage().random().real(-variance, variance); }

Particles::Particles(std::string_view file) {
  const Json& entry = stage().resources().document(file);
  if (entry.isNull()) return;
  const auto range = [&](std::string_view key) { return Range{readFloat(entry[key][0]), readFloat(entry[key][1])}; };
  runProtected(file, [&] {
    // Built whole before it is assigned, so a throw on the way leaves the default recipe, with no
    // frame and count 0.
    recipe_ = {.frame = stage().resources().frame(entry["image"].text()),
               .count = std::clamp(entry["count"].int32(), 0, kMostParticles),
               .duration = readFloat(entry["duration"]),
               .life = range("life"),
               .speed = range("speed"),
               .angle = range("angle"),
               .startSize = range("startSize"),
               .endSize = range(entry.has("endSize") ? "endSize" : "startSize"),
               .spin = range("spin"),
               .gravity = readVec2(entry["gravity"]),
               .spread = readVec2(entry["spread"]),
               .startColor = readColor(entry["startColor"]),
               .endColor = readColor(entry["endColor"]),
               .additive = entry["additive"].boolean()};
  });
  restart();
}

Particles::Particles(const Particles& other) : Node(other), recipe_(other.recipe_) { restart(); }

std::unique_ptr<Node> Particles::copy() const { return std::unique_ptr<Node>(new Particles(*this)); }

void Particles::restart() {
  particles_.clear();
  elapsed_ = owed_ = 0;
  emitting_ = true;
  // A second timer would advance the particles twice a frame.
  if (!timer_.active()) timer_ = everyFrame([this](float seconds) { advance(seconds); });
}

void Particles::advance(float seconds) {
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity += recipe_.gravity * seconds;
    particle.position += particle.velocity * seconds;
  }
  // Expired ones go before emission, to make room under the cap.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  if (emitting_) {
    // A short emission still sends out the whole count.
    const float span = recipe_.duration < 0 ? life() : std::min(life(), recipe_.duration);
    // Count 100 over a span of 2 s owes 1 particle for a 0.02 s frame. The lower bound keeps the
    // divisor above zero and lets duration 0 send the whole count in one frame.
    owed_ += static_cast<float>(recipe_.count) * seconds / std::max(span, seconds + 1e-6f);
    // Rounding can leave owed_ below zero: 0.6 sends one particle and carries -0.4.
    const auto due = static_cast<int>(std::lround(owed_));
    owed_ -= static_cast<float>(due);
    // What exceeds the cap is dropped, not owed to later frames.
    emit(std::min(due, recipe_.count - particleCount()));
    elapsed_ += seconds;
    emitting_ = recipe_.duration < 0 || elapsed_ < recipe_.duration;
  } else if (particles_.empty()) {
    timer_.cancel();
    // Removal comes last, so nothing here touches the node after it has left its parent.
    if (removeWhenDone_) removeFromParent();
  }
}

void Particles::emit(int count) {
  for (int made = 0; made < count; ++made) {
    const float angle = toRadians(recipe_.angle.draw());
    particles_.push_back({.position = {Range{0, recipe_.spread.x}.draw(), Range{0, recipe_.spread.y}.draw()},
                          .velocity = Vec2(std::cos(angle), std::sin(angle)) * recipe_.speed.draw(),
                          .age = 0,
                          .life = std::max(recipe_.life.draw(), kShortestLife),
                          .startSize = recipe_.startSize.draw(),
                          .endSize = recipe_.endSize.draw(),
                          .spin = recipe_.spin.draw()});
  }
}

void Particles::draw(DrawList& list, const Brush& brush) {
  if (!recipe_.frame) return;
  for (const Particle& particle : particles_) {
    const float share = particle.age / particle.life;
    // A wide variance can make a size negative, which would show the picture turned half round.
    const float size = std::max(mix(particle.startSize, particle.endSize, share), 0.f);
    const float turn = toRadians(particle.spin * particle.age);
    const float cos = std::cos(turn) * size;
    const float sin = std::sin(turn) * size;
    // Turn and size share one matrix, applied to a unit square centred on the particle.
    const Transform place{cos, -sin, sin, cos, particle.position.x, particle.position.y};
    const Color color = brush.color * mix(recipe_.startColor, recipe_.endColor, share);
    list.picture({brush.transform * place, color, brush.grey, recipe_.additive}, *recipe_.frame, {-0.5f, -0.5f, 1, 1});
  }
}

}  // namespace parlour
