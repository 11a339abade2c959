#include "client/app/Game/fish2d/CoinFlights.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace parlour::fish {
namespace {

// A leg that moves the coin by a way of its own: the rise and the bounce.
struct Shift {
  double seconds;
  float (*ease)(float);
  Vec2 way;
};
constexpr Shift kRise{0.4, ease::sineOut, {0, 190}};
constexpr Shift kBounce{1.1, ease::bounceOut, {0, -120}};

// The wait of each coin of a catch, a little longer than the one before it.
double waitOf(int place) { return 0.1 + 0.04 * place; }

// The jump onto the target: one arc.
constexpr double kJumpSeconds = 0.9;
constexpr float (*kJumpEase)(float) = ease::sineIn;
constexpr float kJumpHeight = 120;
constexpr int kJumps = 1;

}  // namespace

// The course, leg by leg in the order flown.
Action CoinFlights::courseOf(const Course& course) {
  return act::sequence({act::moveBy(kRise.seconds, kRise.way, kRise.ease),
                        act::moveBy(kBounce.seconds, kBounce.way, kBounce.ease), act::delay(waitOf(course.place)),
                        act::jumpTo(kJumpSeconds, course.target, kJumpHeight, kJumps, kJumpEase)});
}

void CoinFlights::launch(Sprite& coin, const Course& course, const FrameAnimation* spinning) {
  flights_.push_back({.coin = &coin,
                      .life = coin.lifetime(),
                      .spin = spinning ? spinOf(*spinning) : nullptr,
                      .target = course.target,
                      .place = course.place,
                      .launched = stage().scheduler().frame()});
}

const CoinFlights::Spin* CoinFlights::spinOf(const FrameAnimation& animation) {
  for (const auto& spin : spins_) {
    if (spin->animation == &animation) return spin.get();
  }
  auto spin = std::make_unique<Spin>(Spin{&animation,
                                          std::max(animation.duration(), 0.0),
                                          static_cast<std::uint32_t>(animation.frames.size()),
                                          animation.frames,
                                          {}});
  for (const std::string& name : spin->names) {
    spin->pictures.push_back({name.empty() ? nullptr : stage().resources().frame(name), name});
  }
  const double due = spin->duration - kTimeTolerance;
  for (std::uint32_t picture = 0; picture < spin->count; ++picture) {
    const bool last = picture + 1 == spin->count || spin->duration <= 0;
    spin->turns.push_back(last ? due : std::min(firstTimeOf(picture + 1, spin->count, spin->duration), due));
  }
  return spins_.emplace_back(std::move(spin)).get();
}

void CoinFlights::step() {
  const Scheduler& scheduler = stage().scheduler();
  const double seconds = scheduler.frameSeconds();
  const std::uint64_t frame = scheduler.frame();
  // By place, since a landing may launch more.
  const std::size_t count = flights_.size();
  for (std::size_t place = 0; place < count; ++place) {
    if (place + kPrefetchAhead < count) prepare(flights_[place + kPrefetchAhead], seconds);
    Flight& flight = flights_[place];
    // What took off during this frame waits for the next, as an action started during it would.
    if (flight.launched >= frame) continue;
    if (flight.life.alive()) {
      advance(flight, seconds);
    } else {
      flight.landed = true;
      ++landings_;
    }
  }
  // Most frames land no coin, and then the flights need no second walk.
  if (std::exchange(landings_, 0) > 0) std::erase_if(flights_, [](const Flight& flight) { return flight.landed; });
}

// The coins lie wherever they were made, and the walk would wait for each one's memory in turn: it asks for what a
// coin a few places on will read, its place and, if its spin turns in this frame, its picture.
[[gnu::always_inline]] inline void CoinFlights::prepare(const Flight& flight, double seconds) {
  __builtin_prefetch(flight.coin);
  if (flight.spin && flight.spun + seconds >= flight.turnsAt) flight.coin->prefetchPicture();
}

[[gnu::always_inline]] inline void CoinFlights::show(Flight& flight, float share) {
  const Spin& spin = *flight.spin;
  if (spin.count == 0) return;
  const std::uint32_t picture = pictureAt(share, spin.count);
  if (std::exchange(flight.picture, picture) != picture) flight.coin->setImage(spin.pictures[picture]);
}

[[gnu::always_inline]] inline void CoinFlights::move(Flight& flight, float share) {
  Vec2 way;
  if (flight.leg == Leg::Jump) {
    way = mix(flight.start, flight.target, share) + Vec2{0, jumpLift(share, kJumpHeight, kJumps)};
  } else {
    way = flight.start + (flight.leg == Leg::Rise ? kRise : kBounce).way * share;
  }
  Sprite& coin = *flight.coin;
  flight.drift += coin.position() - flight.last;
  flight.last = way + flight.drift;
  coin.setPosition(flight.last);
}

[[gnu::always_inline]] inline void CoinFlights::advance(Flight& flight, double seconds) {
  if (flight.spin) {
    const double spun = flight.spun + seconds;
    if (spun < flight.turnsAt) {
      flight.spun = spun;
    } else {
      turn(flight, seconds);
    }
  }
  const double flown = flight.flown + seconds;
  if (flight.begun && flown < flight.length - kTimeTolerance) {
    flight.flown = flown;
    if (flight.ease) move(flight, flight.ease(static_cast<float>(flown / flight.length)));
  } else {
    fly(flight, seconds);
  }
}

// Round after round, each starting with the time that the last left over.
void CoinFlights::turn(Flight& flight, double seconds) {
  const Spin& spin = *flight.spin;
  std::optional<double> roundStart;
  while (true) {
    flight.spun += seconds;
    const bool finished = flight.spun >= spin.duration - kTimeTolerance;
    show(flight, finished ? 1 : static_cast<float>(flight.spun / spin.duration));
    if (!finished) {
      flight.turnsAt = spin.count > 0 ? spin.turns[flight.picture] : spin.duration - kTimeTolerance;
      return;
    }
    seconds = std::max(flight.spun - spin.duration, 0.0);
    flight.spun = 0;
    flight.picture = kNoPicture;
    // The next frame starts the round. One that takes no time would never give the frame back.
    flight.turnsAt = -HUGE_VAL;
    if (seconds <= 0 || std::exchange(roundStart, seconds) == seconds) return;
  }
}

// Leg after leg, each starting with the time that the last left over.
void CoinFlights::fly(Flight& flight, double seconds) {
  while (!flight.landed) {
    if (!std::exchange(flight.begun, true)) begin(flight);
    flight.flown += seconds;
    const bool finished = flight.flown >= flight.length - kTimeTolerance;
    if (flight.ease) move(flight, finished ? 1 : flight.ease(static_cast<float>(flight.flown / flight.length)));
    if (!finished) return;
    seconds = std::max(flight.flown - flight.length, 0.0);
    flight.flown = 0;
    flight.begun = false;
    flight.drift = {};
    if (flight.leg == Leg::Jump) {
      flight.landed = true;
      ++landings_;
      // Last: a landing may launch more, which moves the flights.
      land_(*flight.coin);
      return;
    }
    flight.leg = static_cast<Leg>(static_cast<int>(flight.leg) + 1);
  }
}

// The legs of `courseOf`, one by one.
void CoinFlights::begin(Flight& flight) {
  switch (flight.leg) {
    case Leg::Rise:
    case Leg::Bounce: {
      const Shift& shift = flight.leg == Leg::Rise ? kRise : kBounce;
      flight.length = shift.seconds;
      flight.ease = shift.ease;
      break;
    }
    case Leg::Wait:
      flight.length = waitOf(flight.place);
      flight.ease = nullptr;
      break;
    case Leg::Jump:
      flight.length = kJumpSeconds;
      flight.ease = kJumpEase;
      break;
  }
  flight.start = flight.last = flight.coin->position();
}

}  // namespace parlour::fish
