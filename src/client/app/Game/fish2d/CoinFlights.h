#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace parlour::fish {

// A small particle system for the coins of catches. A burst puts thousands of coins in the air, and an action each
// would step them one by one through the scheduler; here one walk a frame steps them all, in the order they took off.
//
// Each coin spins and, meanwhile, rises, bounces, waits for its turn and jumps to its cannon: the course that
// `courseOf` gives as an action. The course's legs are defined once, and the action and the flights both read them;
// so do they the engine's formulas of a leg's way (the line, and `jumpLift` for the jump's arc) and of a spin's
// pictures. How time is carried from frame to frame, leg to leg and round to round of the spin, the flights work out
// again for speed, as the engine's actions do, and a test holds the two together to the bit: on every frame a coin is
// just where the action would put it, shows the picture that its spin's animation would, and lands in the frame where
// the action would end. What else moves a coin meanwhile adds to its way. A coin that takes off during a frame starts
// in the next, as an action would. A landed coin is handed to `land` and forgotten; one that is removed for good before
// it lands is forgotten without landing.
class CoinFlights {
 public:
  // Where a coin flies, and its place among the coins of its catch, which sets how long it waits before the jump.
  struct Course {
    Vec2 target;
    int place = 0;
  };

  explicit CoinFlights(std::function<void(Sprite&)> land) : land_(std::move(land)) {}
  CoinFlights(const CoinFlights&) = delete;
  CoinFlights& operator=(const CoinFlights&) = delete;

  // The coin spins through `spinning` unless it is null.
  void launch(Sprite& coin, const Course& course, const FrameAnimation* spinning);
  // The course as an action, without the spin.
  static Action courseOf(const Course& course);
  // A frame of the scheduler's, whose length is taken as the scheduler has it.
  void step();
  std::size_t size() const { return flights_.size(); }

 private:
  enum class Leg : std::uint8_t { Rise, Bounce, Wait, Jump };
  // The pictures of an animation, looked up once.
  struct Spin {
    const FrameAnimation* animation;
    double duration;
    std::uint32_t count;
    std::vector<std::string> names;
    std::vector<FrameHandle> pictures;
    // For each picture, the least time into a round that shows a later one, or ends the round.
    std::vector<double> turns;
  };
  struct Flight {
    Sprite* coin;
    // The coin's, which tells whether it is still there.
    Lifetime life;
    const Spin* spin;
    // The time into the spin's present round, the picture shown, none when a round starts, and the time at which the
    // spin next changes it or ends the round; until then, a frame only adds to the time.
    double spun = 0;
    double turnsAt = -HUGE_VAL;
    std::uint32_t picture = kNoPicture;
    Leg leg = Leg::Rise;
    bool begun = false;
    bool landed = false;
    // Where the present leg has got to: its time, its length, and its ease, null for the wait.
    double flown = 0;
    double length = 0;
    float (*ease)(float) = nullptr;
    // Where the leg started, where it last put the coin, and how far others have moved the coin meanwhile.
    Vec2 start, last, drift;
    Vec2 target;
    std::int32_t place = 0;
    std::uint64_t launched = 0;
  };
  static constexpr std::uint32_t kNoPicture = UINT32_MAX;

  const Spin* spinOf(const FrameAnimation& animation);
  static void prepare(const Flight& flight, double seconds);
  // What a frame needs of a coin that neither ends a round nor a leg; the rest is left to `turn` and `fly`.
  void advance(Flight& flight, double seconds);
  static void turn(Flight& flight, double seconds);
  void fly(Flight& flight, double seconds);
  static void begin(Flight& flight);
  static void show(Flight& flight, float share);
  static void move(Flight& flight, float share);

  std::function<void(Sprite&)> land_;
  std::vector<Flight> flights_;
  // Since the landed were last let go.
  std::size_t landings_ = 0;
  std::vector<std::unique_ptr<Spin>> spins_;
};

}  // namespace parlour::fish
