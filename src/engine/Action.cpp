#include "engine/Action.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/widgets/Sprite.h"

namespace parlour {
namespace {

using Step = std::function<void(float share)>;
// Looks at the node when the action reaches it, and returns what to do on each frame from there.
using Begin = std::function<Step(Node&)>;

class Timed : public ActionState {
 public:
  Timed(double duration, Begin begin, Ease ease)
      : duration_(std::max(duration, 0.0)), begin_(std::move(begin)), ease_(std::move(ease)) {}

  std::optional<double> advance(RunningAction& run, double seconds) override {
    if (begin_) step_ = std::exchange(begin_, nullptr)(run.node());
    elapsed_ += seconds;
    const bool finished = elapsed_ >= duration_ - kTimeTolerance;
    if (step_) step_(finished ? 1 : easedShare());
    return finished ? std::optional(std::max(elapsed_ - duration_, 0.0)) : std::nullopt;
  }

 private:
  float easedShare() const {
    const auto share = static_cast<float>(elapsed_ / duration_);
    return ease_ ? ease_(share) : share;
  }

  double duration_;
  double elapsed_ = 0;
  Begin begin_;
  Step step_;
  Ease ease_;
};

class Sequence : public ActionState {
 public:
  static constexpr int kEndless = -1;

  Sequence(std::vector<Action> steps, int rounds)
      : steps_(std::move(steps)), roundsLeft_(steps_.empty() ? 0 : rounds) {}

  std::optional<double> advance(RunningAction& run, double seconds) override {
    std::optional<double> atRoundStart;
    while (roundsLeft_ != 0) {
      if (!current_) current_ = steps_[index_].start();
      const auto left = current_->advance(run, seconds);
      if (!left || run.stopped()) return std::nullopt;
      seconds = *left;
      current_.reset();
      if (++index_ < steps_.size()) continue;
      index_ = 0;
      if (roundsLeft_ != kEndless) {
        --roundsLeft_;
      } else if (seconds <= 0 || std::exchange(atRoundStart, seconds) == seconds) {
        return std::nullopt;  // An endless round that takes no time would never give the frame back.
      }
    }
    return seconds;
  }

 private:
  std::vector<Action> steps_;
  int roundsLeft_;
  std::size_t index_ = 0;
  std::unique_ptr<ActionState> current_;
};

class Spawn : public ActionState {
 public:
  explicit Spawn(const std::vector<Action>& parts) {
    for (const Action& part : parts) parts_.push_back(part.start());
  }

  std::optional<double> advance(RunningAction& run, double seconds) override {
    double leastLeft = seconds;
    for (auto& part : parts_) {
      const auto left = part->advance(run, seconds);
      if (run.stopped()) return std::nullopt;
      if (!left) continue;
      leastLeft = std::min(leastLeft, *left);
      part.reset();
    }
    std::erase(parts_, nullptr);
    return parts_.empty() ? std::optional(leastLeft) : std::nullopt;
  }

 private:
  std::vector<std::unique_ptr<ActionState>> parts_;
};

class Speed : public ActionState {
 public:
  Speed(const Action& action, double factor) : inner_(action.start()), factor_(factor) {}

  std::optional<double> advance(RunningAction& run, double seconds) override {
    const auto left = inner_->advance(run, seconds * factor_);
    return left && factor_ > 0 ? *left / factor_ : left;
  }

 private:
  std::unique_ptr<ActionState> inner_;
  double factor_;
};

template <class State, class... Arguments>
Action actionOf(Arguments... arguments) {
  return Action([... arguments = std::move(arguments)] { return std::make_unique<State>(arguments...); });
}

Action timed(double seconds, Begin begin, Ease ease = {}) {
  return actionOf<Timed>(seconds, std::move(begin), std::move(ease));
}

Action instant(std::function<void(Node&)> effect) {
  return timed(0, [effect = std::move(effect)](Node& node) {
    effect(node);
    return Step();
  });
}

// Follows a way that is given relative to the start. Whatever else moves the node meanwhile adds to it.
Action travel(double seconds, std::function<Vec2(Vec2 start, float share)> way, Ease ease) {
  const auto begin = [way = std::move(way)](Node& node) -> Step {
    return [&node, way, start = node.position(), last = node.position(), drift = Vec2()](float share) mutable {
      drift += node.position() - last;
      last = way(start, share) + drift;
      node.setPosition(last);
    };
  };
  return timed(seconds, begin, std::move(ease));
}

// Runs a property from the value that it has to the one that `target` makes of that.
template <class Get, class Set, class Target>
Action change(double seconds, Get get, Set set, Target target, Ease ease) {
  const auto begin = [=](Node& node) -> Step {
    const auto from = std::invoke(get, node);
    return [&node, set, from, to = target(from)](float share) { std::invoke(set, node, mix(from, to, share)); };
  };
  return timed(seconds, begin, std::move(ease));
}

template <class Value>
auto to(Value value) {
  return [value](auto) { return value; };
}

Vec2 hop(float share, float height, int jumps) {
  const float withinJump = std::fmod(share * static_cast<float>(jumps), 1.f);
  return {0, height * 4 * withinJump * (1 - withinJump)};
}

}  // namespace

void RunningAction::advance(double seconds) {
  bool finished = true;
  runProtected("an action", [&] { finished = state_->advance(*this, seconds).has_value(); });
  if (finished) stop();
}

namespace act {

Action moveTo(double seconds, Vec2 position, Ease ease) { return jumpTo(seconds, position, 0, 0, std::move(ease)); }
Action moveBy(double seconds, Vec2 offset, Ease ease) { return jumpBy(seconds, offset, 0, 0, std::move(ease)); }

Action jumpTo(double seconds, Vec2 position, float height, int jumps, Ease ease) {
  const auto way = [=](Vec2 start, float share) { return mix(start, position, share) + hop(share, height, jumps); };
  return travel(seconds, way, std::move(ease));
}

Action jumpBy(double seconds, Vec2 offset, float height, int jumps, Ease ease) {
  const auto way = [=](Vec2 start, float share) { return start + offset * share + hop(share, height, jumps); };
  return travel(seconds, way, std::move(ease));
}

Action bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 position, Ease ease) {
  const auto way = [=](Vec2 start, float share) {
    const Vec2 middle = mix(control1, control2, share);
    return mix(mix(mix(start, control1, share), middle, share), mix(middle, mix(control2, position, share), share),
               share);
  };
  return travel(seconds, way, std::move(ease));
}

Action scaleTo(double seconds, float scale, Ease ease) { return scaleTo(seconds, {scale, scale}, std::move(ease)); }

Action scaleTo(double seconds, Vec2 scale, Ease ease) {
  const auto set = [](Node& node, Vec2 value) { node.setScale(value); };
  return change(seconds, &Node::scale, set, to(scale), std::move(ease));
}

Action rotateTo(double seconds, float degrees, Ease ease) {
  return change(seconds, &Node::rotation, &Node::setRotation, to(degrees), std::move(ease));
}

Action rotateBy(double seconds, float degrees, Ease ease) {
  const auto further = [degrees](float from) { return from + degrees; };
  return change(seconds, &Node::rotation, &Node::setRotation, further, std::move(ease));
}

Action fadeTo(double seconds, int opacity, Ease ease) {
  const auto set = [](Node& node, float value) { node.setOpacity(static_cast<int>(std::lround(value))); };
  return change(seconds, &Node::opacity, set, to(opacity), std::move(ease));
}

Action fadeIn(double seconds, Ease ease) { return fadeTo(seconds, 255, std::move(ease)); }
Action fadeOut(double seconds, Ease ease) { return fadeTo(seconds, 0, std::move(ease)); }

Action tintTo(double seconds, Color color, Ease ease) {
  return change(seconds, &Node::color, &Node::setColor, to(color), std::move(ease));
}

Action tween(double seconds, std::function<void(float)> apply, Ease ease) {
  return timed(
      seconds, [apply = std::move(apply)](Node&) { return apply; }, std::move(ease));
}

Action animate(FrameAnimation animation) {
  const double duration = animation.duration();
  const auto frames = std::make_shared<const std::vector<std::string>>(std::move(animation.frames));
  return timed(duration, [frames](Node& node) -> Step {
    if (frames->empty()) return {};
    return [&sprite = dynamic_cast<Sprite&>(node), frames](float share) {
      const auto index = static_cast<std::size_t>(share * static_cast<float>(frames->size()));
      sprite.setImage((*frames)[std::min(index, frames->size() - 1)]);
    };
  });
}

Action delay(double seconds) { return timed(seconds, {}); }

Action call(std::function<void()> function) {
  return instant([function = std::move(function)](Node&) {
    if (function) runProtected("a delayed call", function);
  });
}

Action show() {
  return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
  return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() { return instant(&Node::removeFromParent); }
Action sequence(std::vector<Action> steps) { return actionOf<Sequence>(std::move(steps), 1); }
Action spawn(std::vector<Action> parts) { return actionOf<Spawn>(std::move(parts)); }
Action repeat(Action action, int times) {
  return actionOf<Sequence>(std::vector{std::move(action)}, std::max(times, 0));
}
Action forever(Action action) { return actionOf<Sequence>(std::vector{std::move(action)}, Sequence::kEndless); }
Action speed(Action action, double factor) { return actionOf<Speed>(std::move(action), factor); }

}  // namespace act
}  // namespace parlour
