/*
 * Computes easing curves over a time that runs from 0 to 1. The in-out curves run an in curve
 * twice through `inThenOut`, and `backOut` and `expoOut` are their in curves turned about the
 * middle. `named` looks a curve up in a table built on its first call.
 */
#include "engine/Ease.h"

#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>

namespace parlour::ease {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Makes `backIn` dip to about -0.1 near time 0.42 before it rises to 1.
constexpr float kOvershoot = 1.70158f;

// The second half is the first turned about (0.5, 0.5): at 0.75 the result is 1 - in(0.5) / 2.
template <class Curve>
float inThenOut(Curve in, float time) {
  return time < 0.5f ? in(time * 2) / 2 : 1 - in(2 - time * 2) / 2;
}

}  // namespace

float sineIn(float time) { return 1 - std::cos(time * kPi / 2); }
float sineOut(float time) { return std::sin(time * kPi / 2); }
float sineInOut(float time) { return inThenOut(sineIn, time); }
float backIn(float time) { return time * time * ((kOvershoot + 1) * time - kOvershoot); }
float backOut(float time) { return 1 - backIn(1 - time); }
float backInOut(float time) { return inThenOut(backIn, time); }
// The formula alone gives 2^-10 at time 0, so the test makes the start, and with it the end of
// `expoOut`, exact.
float expoIn(float time) { return time <= 0 ? 0 : std::exp2(10 * (time - 1)); }
float expoOut(float time) { return 1 - expoIn(1 - time); }
float expoInOut(float time) { return inThenOut(expoIn, time); }

float bounceOut(float time) {
  const auto arc = [beat = time * 2.75f](float middle, float floor) {
    return (beat - middle) * (beat - middle) + floor;
  };
  // The arcs meet at 1: at beat 1 the first gives 1 and the second 0.25 + 0.75.
  if (time < 1 / 2.75f) return arc(0, 0);
  if (time < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (time < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

Ease elasticOut(float period) {
  return [period](float time) { return 1 - std::exp2(-10 * time) * std::cos(time * 2 * kPi / period); };
}

Ease in(float rate) {
  return [rate](float time) { return std::pow(time, rate); };
}

// The inverse power, not the mirrored curve: `out(2)` is the square root, so 0.25 gives 0.5.
Ease out(float rate) { return in(1 / rate); }

Ease inOut(float rate) {
  return [curve = in(rate)](float time) { return inThenOut(curve, time); };
}

Ease named(std::string_view name) {
  static const std::map<std::string_view, Ease> curves = {
      {"linear", {}},           {"sineIn", sineIn},           {"sineOut", sineOut},    {"sineInOut", sineInOut},
      {"backIn", backIn},       {"backOut", backOut},         {"expoIn", expoIn},      {"expoOut", expoOut},
      {"expoInOut", expoInOut}, {"elasticOut", elasticOut()}, {"bounceOut", bounceOut}};
  const auto curve = curves.find(name);
  if (curve == curves.end()) throw std::runtime_error("unknown easing " + std::string(name));
  // "linear" gives an empty function, which throws when called, so callers test it first.
  return curve->second;
}

}  // namespace parlour::ease
