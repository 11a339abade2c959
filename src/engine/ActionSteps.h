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

// How a timed part under way is stepped on the frames that neither start nor end it. Most of those that run need
// nothing but their share of the time, and are told apart from the rest with one look.
enum class LeafStep : std::uint8_t {
  // Linear, and their share stays short of 1 until they end, so that it needs no test for the end of the way.
  MoveTo,
  Rotate,
  // Linear, and without jumps.
  MoveBy,
  Animate,
  // By the kind, with the ease.
  General,
};

struct ActionPart {
  ActionKind kind = ActionKind::Delay;
  // Rotate: by, not to. Sequence: rounds, or kEndless.
  bool relative = false;
  // Without an ease, so that the share of the time is the share of the way.
  bool linear = true;
  LeafStep leafStep = LeafStep::General;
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
      : run_(run), held_(states), parts_(run.plan_->parts.data()), states_(states.data()) {}

  // Spends `seconds` on a part. Once it has finished, returns the time left over for whatever follows.
  std::optional<double> advance(std::uint32_t index, double seconds);

  // Whether the walk of `advance` left under way only the timed parts that it noted: no more than a run keeps, reached
  // through sequences, spawns and at most one change of speed, all at one speed. Until one of them ends, a frame needs
  // to step only them.
  bool leavesKnown() const { return leavesKnown_; }

  // Steps the leaves as their holders would, unless this frame ends one of them; then the holders must carry on.
  // Static, so that the scheduler's walk makes no stepper for it.
  [[gnu::always_inline]] static bool stepLeaves(RunningAction& run, double seconds) {
    const Part& first = *run.leafParts_[0];
    PartState& firstState = run.leaves_[0];
    const double firstElapsed = firstState.elapsed + seconds * run.factor_;
    if (firstElapsed >= first.due) return false;
    if (run.leafParts_[1] == nullptr) {
      stepLeaf(run, first, firstState, firstElapsed, shareOf(firstElapsed, first));
      return true;
    }
    const Part* const second = run.leafParts_[1];
    PartState& secondState = run.leaves_[1];
    const double secondElapsed = secondState.elapsed + seconds * run.factor_;
    if (secondElapsed >= second->due) return false;
    stepLeaf(run, first, firstState, firstElapsed, shareOf(firstElapsed, first));
    if (run.stopped()) return true;
    stepLeaf(run, *second, secondState, secondElapsed, shareOf(secondElapsed, *second));
    return true;
  }

  [[gnu::always_inline]] static void stepLeaf(RunningAction& run, const Part& part, PartState& state, double elapsed,
                                              float share) {
    state.elapsed = elapsed;
    // In the order of how often they run, each tried with one compare.
    const LeafStep step = part.leafStep;
    if (step == LeafStep::MoveTo) return travel(state, run.node(), shortOfEnd(state.start, part.point, share));
    if (step == LeafStep::Rotate) return run.node().setRotation(shortOfEnd(state.start.x, state.last.x, share));
    if (step == LeafStep::Animate) {
      // A frame animation shows each picture over several frames, and most of them need only see that it is still the
      // one.
      if (share >= state.start.x && share < state.start.y) return;
      return showPicture(*run.plan_, part, state, run.node(), share);
    }
    if (step == LeafStep::MoveBy) return travel(state, run.node(), state.start + part.point * share);
    apply(*run.plan_, part, state, run.node(), eased(*run.plan_, part, share));
  }

  // Before the holders are walked, the parts under way give their states back; after it, those that it left under way
  // take theirs.
  void lendLeafStates() {
    for (std::size_t leaf = 0; leaf < kMostLeaves && run_.leafParts_[leaf] != nullptr; ++leaf) {
      static_cast<PartState&>(states_[run_.leafParts_[leaf]->state]) = run_.leaves_[leaf];
    }
  }
  void takeLeafStates() {
    for (std::size_t leaf = 0; leaf < kMostLeaves && run_.leafParts_[leaf] != nullptr; ++leaf) {
      run_.leaves_[leaf] = states_[run_.leafParts_[leaf]->state];
    }
  }
  // Until the walk of the holders notes them anew.
  void forgetLeaves() { run_.leafParts_.fill(nullptr); }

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
  // A timed part that this frame leaves under way. The leaves of a run share one speed; a part at another is left to
  // the holders.
  void noteUnderWay(const Part& part) {
    const auto free = std::ranges::find(run_.leafParts_, nullptr);
    if (free == run_.leafParts_.end() || (free != run_.leafParts_.begin() && !same(run_.factor_, factor_))) {
      leavesKnown_ = false;
      return;
    }
    *free = &part;
    run_.factor_ = factor_;
  }

  // Bit for bit, as the sums and shares that follow from them.
  static bool same(double one, double other) {
    return std::bit_cast<std::uint64_t>(one) == std::bit_cast<std::uint64_t>(other);
  }

  static float shareOf(double elapsed, const Part& part) { return static_cast<float>(elapsed / part.duration); }

  static float eased(const ActionPlan& plan, const Part& part, float share) {
    if (part.linear) return share;
    if (part.plainEase) return part.plainEase(share);
    return part.ease == kNoIndex ? share : plan.eases[part.ease](share);
  }

  // As `mix`, for a share that is known to be short of 1.
  static float shortOfEnd(float from, float to, float share) { return from + (to - from) * share; }
  static Vec2 shortOfEnd(Vec2 from, Vec2 to, float share) {
    return {shortOfEnd(from.x, to.x, share), shortOfEnd(from.y, to.y, share)};
  }

  static Vec2 jumped(Vec2 way, const Part& move, float share) {
    if (move.jumps == 0) return way;
    return way + Vec2{0, jumpLift(share, move.height, move.jumps)};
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
static_assert(sizeof(RunningAction) <= 128, "the walk reads at most two cache lines of a running action");

// What a part throws, the caller catches. In the scheduler's walk itself, which then saves no registers for it.
[[gnu::always_inline]] inline bool RunningAction::advanceUnderWay(double seconds) {
  if (leafParts_[0] == nullptr) return false;
  return !node_->onStage() || ActionStepper::stepLeaves(*this, seconds);
}

}  // namespace parlour
