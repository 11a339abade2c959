#pragma once

#include <functional>
#include <string_view>

namespace parlour {

// Maps the elapsed share of a duration to the share of the way gone. Empty means linear.
using Ease = std::function<float(float)>;

namespace ease {

float sineIn(float time);
float sineOut(float time);
float sineInOut(float time);
float backIn(float time);
float backOut(float time);
float backInOut(float time);
float bounceOut(float time);
float expoIn(float time);
float expoOut(float time);
float expoInOut(float time);
Ease elasticOut(float period = 0.3f);
Ease in(float rate);
Ease out(float rate);
Ease inOut(float rate);

// By the name that animation files use. Throws for an unknown name.
Ease named(std::string_view name);

}  // namespace ease
}  // namespace parlour
