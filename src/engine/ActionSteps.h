#pragma once

// How a running action is stepped: the flat form of a plan, and the stepper that walks it. The scheduler steps the
// parts under way from here, without a call, so that a frame of an action that neither starts nor ends a part stays a
// few dozen instructions.

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/widgets/Sprite.h"

namespace parlour {

enum class ActionKind : std::uint8_t {
  Delay,
  // Instant ones.
  Call,
  CallWith,
  Show,
  Hide,
  Remove,
  // Timed ones that look at the node when they start.
  MoveTo,
  MoveBy,
  Bezier,
  Scale,
  Rotate,
  Opacity,
  Tint,
  Tween,
  Animate,
  // Those that hold others.
  Sequence,
  Spawn,
  Speed,
};

inline constexpr std::uint32_t kNoIndex = UINT32_MAX;

struct ActionPart {
  ActionKind kind = ActionKind::Delay;
  // Rotate: by, not to. Sequence: rounds, or kEndless.
  bool relative = false;
  // Without an ease, so that the share of the time is the share of the way.
  bool linear = true;
  std::int32_t rounds = 1;
  double duration = 0;
  // When a timed part counts as ended: a hair before its duration.
  double due = -kTimeTolerance;
  // Speed: the factor.
  double factor = 1;
  float (*plainEase)(float) = nullptr;
  // Into `eases`, and by kind into `calls`, `tweens` or `pictures`. A holder's members follow it, each after the
  // parts of the one before, and `count` is their number.
  std::uint32_t ease = kNoIndex;
  std::uint32_t first = 0;
  std::uint32_t count = 0;
  // The parts of its subtree, itself among them.
  std::uint32_t size = 1;
  // Its own step state, and how many states its whole subtree uses from there.
  std::uint32_t state = 0;
  std::uint32_t states = 1;
  // A move's target, offset or first control point, and the others of a curve; a jump's height and count.
  Vec2 point, control1, control2;
  float height = 0;
  std::int32_t jumps = 0;
  Color color;
};

// What an action does, laid out flat: its parts in one array, each before its members, and the rarer things that parts
// refer to (closures, eases that are no plain function, pictures) in arrays beside it. Parts index the step states of
// the run, so that a run walks a few cache lines in order and calls no closure it does not need.
struct ActionPlan {
  using Kind = ActionKind;
  static constexpr std::int32_t kEndless = -1;

  using Part = ActionPart;

  std::vector<Part> parts;
  std::vector<Ease> eases;
  std::vector<std::function<void()>> calls;
  std::vector<std::function<void(Node&)>> nodeCalls;
  std::vector<std::function<void(float)>> tweens;
  std::vector<FrameHandle> pictures;
  std::vector<std::string> pictureNames;
  // Beside each picture, the least share of its animation that shows it or a later one.
  std::vector<float> pictureShares;

  std::uint32_t stateCount() const { return parts.empty() ? 0 : parts.front().states; }
};

// Runs the parts of one plan over the states of one run.
class ActionStepper {
 public:
  using Kind = ActionKind;
  using Part = ActionPart;

  // The parts under way keep their states in the run; walking the holders needs the states of all parts.
  ActionStepper(RunningAction& run, ActionStates& states)
      : run_(run), held_(states), parts_(run.parts_), states_(states.data()) {}

  // Spends `seconds` on a part. Once it has finished, returns the time left over for whatever follows.
  std::optional<double> advance(std::uint32_t index, double seconds);

  // Whether the walk of `advance` left under way only the timed parts that it noted: no more than a run keeps, reached
  // through sequences, spawns and at most one change of speed. Until one of them ends, a frame needs to step only them.
  bool leavesKnown() const { return leavesKnown_; }

  // Steps the leaves as their holders would, unless this frame ends one of them; then the holders must carry on.
  // Static, so that the scheduler's walk makes no stepper for it.
  [[gnu::always_inline]] static bool stepLeaves(RunningAction& run, double seconds) {
    const Part* const parts = run.parts_;
    auto& [firstFactor, firstState] = run.leaves_[0];
    const Part& first = parts[run.leafParts_[0]];
    const double firstElapsed = firstState.elapsed + seconds * firstFactor;
    if (firstElapsed >= first.due) return false;
    if (run.leafParts_[1] == RunningAction::kNoLeaf) {
      stepLeaf(run, first, firstState, firstElapsed);
      return true;
    }
    auto& [secondFactor, secondState] = run.leaves_[1];
    const Part& second = parts[run.leafParts_[1]];
    const double secondElapsed = secondState.elapsed + seconds * secondFactor;
    if (secondElapsed >= second.due) return false;
    stepLeaf(run, first, firstState, firstElapsed);
    if (run.stopped()) return true;
    stepLeaf(run, second, secondState, secondElapsed);
    return true;
  }

  [[gnu::always_inline]] static void stepLeaf(RunningAction& run, const Part& part, PartState& state, double elapsed) {
    state.elapsed = elapsed;
    // A frame animation, which takes no ease, shows each picture over several frames, and most of them need only see
    // that it is still the one.
    if (part.kind == Kind::Animate) {
      const auto share = static_cast<float>(elapsed / part.duration);
      if (share >= state.start.x && share < state.start.y) return;
      return showPicture(*run.plan_, part, state, run.node(), share);
    }
    apply(*run.plan_, part, state, run.node(), easedShare(*run.plan_, part, state));
  }

  // Before the holders are walked, the parts under way give their states back; after it, those that it left under way
  // take theirs.
  void lendLeafStates() {
    for (std::size_t leaf = 0; leaf < kMostLeaves && run_.leafParts_[leaf] != RunningAction::kNoLeaf; ++leaf) {
      static_cast<PartState&>(states_[parts_[run_.leafParts_[leaf]].state]) = run_.leaves_[leaf].state;
    }
  }
  void takeLeafStates() {
    for (std::size_t leaf = 0; leaf < kMostLeaves && run_.leafParts_[leaf] != RunningAction::kNoLeaf; ++leaf) {
      run_.leaves_[leaf].state = states_[parts_[run_.leafParts_[leaf]].state];
    }
  }
  // Until the walk of the holders notes them anew.
  void forgetLeaves() { run_.leafParts_.fill(RunningAction::kNoLeaf); }

 private:
  // The states of a part and all below it, as they are before it starts.
  void reset(std::uint32_t index) {
    const Part& part = parts_[index];
    std::fill_n(states_ + part.state, part.states, StepState{});
  }

  std::optional<double> advanceSequence(std::uint32_t index, const Part& part, StepState& state, double seconds);
  std::optional<double> advanceSpawn(std::uint32_t index, const Part& part, double seconds);
  std::optional<double> advanceTimed(const Part& part, StepState& state, double seconds);
  // Looks at the node when the action reaches it.
  void begin(const Part& part, StepState& state, Node& node);
  // A timed part that this frame leaves under way.
  void noteUnderWay(const Part& part) {
    const auto index = static_cast<std::size_t>(&part - parts_);
    const auto free = std::ranges::find(run_.leafParts_, RunningAction::kNoLeaf);
    if (free == run_.leafParts_.end() || index >= RunningAction::kNoLeaf) {
      leavesKnown_ = false;
      return;
    }
    *free = static_cast<std::uint16_t>(index);
    run_.leaves_[static_cast<std::size_t>(free - run_.leafParts_.begin())].factor = factor_;
  }

  static float easedShare(const ActionPlan& plan, const Part& part, const PartState& state) {
    const auto share = static_cast<float>(state.elapsed / part.duration);
    if (part.linear) return share;
    if (part.plainEase) return part.plainEase(share);
    return part.ease == kNoIndex ? share : plan.eases[part.ease](share);
  }

  static Vec2 jumped(Vec2 way, const Part& move, float share) {
    if (move.jumps == 0) return way;
    const float withinJump = std::fmod(share * static_cast<float>(move.jumps), 1.f);
    return way + Vec2{0, move.height * 4 * withinJump * (1 - withinJump)};
  }

  static Vec2 bezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float share) {
    const Vec2 middle = mix(control1, control2, share);
    return mix(mix(mix(start, control1, share), middle, share), mix(middle, mix(control2, end, share), share), share);
  }

  // Follows a way that is given relative to the start. Whatever else moves the node meanwhile adds to it.
  static void travel(PartState& state, Node& node, Vec2 way) {
    state.drift += node.position() - state.last;
    state.last = way + state.drift;
    node.setPosition(state.last);
  }

  [[gnu::always_inline]] static void apply(const ActionPlan& plan, const Part& part, PartState& state, Node& node,
                                           float share) {
    // Moves come first, being the most of what runs, and most of them jump not.
    if (part.kind == Kind::MoveTo) return travel(state, node, jumped(mix(state.start, part.point, share), part, share));
    if (part.kind == Kind::MoveBy) return travel(state, node, jumped(state.start + part.point * share, part, share));
    // Turns are the most of the rest.
    if (part.kind == Kind::Rotate) return node.setRotation(mix(state.start.x, state.last.x, share));
    switch (part.kind) {
      case Kind::Bezier:
        return travel(state, node, bezier(state.start, part.control1, part.control2, part.point, share));
      case Kind::Scale: return node.setScale(mix(state.start, state.last, share));
      case Kind::Opacity:
        return node.setOpacity(static_cast<int>(std::lround(mix(state.start.x, state.last.x, share))));
      case Kind::Tint: return node.setColor(mix(state.from, part.color, share));
      case Kind::Tween: return plan.tweens[part.first](share);
      case Kind::Animate: return showPicture(plan, part, state, node, share);
      default: return;
    }
  }

  // Puts up the picture that a frame animation has reached, and notes in `start` the shares over which it stays.
  [[gnu::noinline]] static void showPicture(const ActionPlan& plan, const Part& part, PartState& state, Node& node,
                                            float share) {
    if (part.count == 0) return;
    const std::uint32_t index = pictureAt(share, part.count);
    const float* const shares = plan.pictureShares.data() + part.first;
    state.start = {shares[index], index + 1 < part.count ? shares[index + 1] : HUGE_VALF};
    // A picture is put up when the animation reaches it, so that the frames between leave the sprite unread.
    if (std::exchange(state.step, index) == index) return;
    static_cast<Sprite&>(node).setImage(plan.pictures[part.first + index]);
  }

  // Reached through the run only for the rarer things that parts refer to.
  const ActionPlan& plan() const { return *run_.plan_; }

  static constexpr std::size_t kMostLeaves = RunningAction::kMostLeaves;

  RunningAction& run_;
  ActionStates& held_;
  const Part* parts_;
  StepState* states_;
  // The speed of the parts being walked, and whether one has been met on the way down.
  double factor_ = 1;
  bool scaled_ = false;
  bool leavesKnown_ = true;
};

static_assert(sizeof(StepState) <= 48, "the states of a run are read every frame");
static_assert(sizeof(RunningAction) == 128, "the walk reads two cache lines of a running action");

// What a part throws, the caller catches. In the scheduler's walk itself, which then saves no registers for it.
[[gnu::always_inline]] inline bool RunningAction::advanceUnderWay(double seconds) {
  return leafParts_[0] != kNoLeaf && ActionStepper::stepLeaves(*this, seconds);
}

}  // namespace parlour
