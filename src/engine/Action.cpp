/*
 * Builds actions as flat plans and steps them frame by frame. The functions in `act` make a plan
 * of one part, or join the plans of members into one array in which a holder comes just before its
 * members. `RunningAction::advance` has an `ActionStepper` walk that array from part 0, with the
 * progress kept in `ActionStates`, apart from the plan. A step answers with the time that it did
 * not use, which a sequence gives to its next step, or with nothing while it is under way or the
 * run has stopped.
 */
#include "engine/Action.h"

#include <algorithm>
#include <string_view>

#include "engine/ActionSteps.h"
#include "engine/Log.h"
#include "engine/Stage.h"

namespace parlour {
namespace {

using Kind = ActionPlan::Kind;
using Part = ActionPlan::Part;

// Chooses a special step for animations and for plain linear moves and turns; the rest take the
// general one. A zero duration fails `staysShort` before the division, and a very long one may
// fail it because the share rounds to 1 as a float.
LeafStep leafStepOf(const Part& part) {
  if (part.kind == Kind::Animate) return LeafStep::Animate;
  if (!part.linear) return LeafStep::General;
  // The share under way is no more than that of the time at which the part ends, since division and rounding keep the
  // order.
  const bool staysShort = part.duration > 0 && static_cast<float>(part.due / part.duration) < 1;
  switch (part.kind) {
    case Kind::MoveTo: return part.jumps == 0 && staysShort ? LeafStep::MoveTo : LeafStep::General;
    case Kind::MoveBy: return part.jumps == 0 ? LeafStep::MoveBy : LeafStep::General;
    case Kind::Rotate: return staysShort ? LeafStep::Rotate : LeafStep::General;
    default: return LeafStep::General;
  }
}

// Makes a plan of one part. The leaf step is chosen last, since it depends on the duration, due
// time and linearity set before it. A negative duration counts as 0, and `due` then lies below 0
// by the tolerance, so the part finishes on its first step, even one of 0 seconds.
std::shared_ptr<ActionPlan> planOf(Part part, Ease ease = {}) {
  auto plan = std::make_shared<ActionPlan>();
  part.duration = std::max(part.duration, 0.0);
  part.due = part.duration - kTimeTolerance;
  part.linear = !ease;
  if (ease) {
    // A plain function is kept as a pointer in the part itself; other callables, lambdas included,
    // go to the plan's table, where `part.ease` is their index.
    if (auto* const* plain = ease.target<float (*)(float)>()) {
      part.plainEase = *plain;
    } else {
      part.ease = 0;
      plan->eases.push_back(std::move(ease));
    }
  }
  part.leafStep = leafStepOf(part);
  plan->parts.push_back(part);
  return plan;
}

Action timed(Kind kind, double seconds, Ease ease, Part part = {}) {
  part.kind = kind;
  part.duration = seconds;
  return Action(planOf(part, std::move(ease)));
}

// Copies the parts of `from` to the end of `into`, their states counted from `stateBase`.
void append(ActionPlan& into, const ActionPlan& from, std::uint32_t stateBase) {
  const auto offset = [](std::size_t size) { return static_cast<std::uint32_t>(size); };
  const std::uint32_t easeBase = offset(into.eases.size()), callBase = offset(into.calls.size()),
                      tweenBase = offset(into.tweens.size()), pictureBase = offset(into.pictures.size()),
                      nodeCallBase = offset(into.nodeCalls.size());
  // Indexes in a part count within its own plan, so each moves by the length that the matching
  // table had before the copy. If `into` has 2 calls, call 0 of `from` becomes 2.
  for (Part part : from.parts) {
    if (part.ease != kNoIndex) part.ease += easeBase;
    switch (part.kind) {
      case Kind::Call: part.first += callBase; break;
      case Kind::CallWith: part.first += nodeCallBase; break;
      case Kind::Tween: part.first += tweenBase; break;
      case Kind::Animate: part.first += pictureBase; break;
      default: break;
    }
    part.state += stateBase;
    into.parts.push_back(part);
  }
  into.eases.insert(into.eases.end(), from.eases.begin(), from.eases.end());
  into.calls.insert(into.calls.end(), from.calls.begin(), from.calls.end());
  into.nodeCalls.insert(into.nodeCalls.end(), from.nodeCalls.begin(), from.nodeCalls.end());
  into.tweens.insert(into.tweens.end(), from.tweens.begin(), from.tweens.end());
  into.pictures.insert(into.pictures.end(), from.pictures.begin(), from.pictures.end());
  into.pictureNames.insert(into.pictureNames.end(), from.pictureNames.begin(), from.pictureNames.end());
  into.pictureShares.insert(into.pictureShares.end(), from.pictureShares.begin(), from.pictureShares.end());
}

// A part that holds others. The steps of a sequence run one at a time and share their states; the parts of a spawn
// each have their own.
Action holder(Kind kind, const std::vector<Action>& members, std::int32_t rounds = 1, double factor = 1) {
  auto plan = std::make_shared<ActionPlan>();
  // Without members there are no rounds, so an empty sequence ends at once and hands on all its
  // time.
  plan->parts.push_back({.kind = kind, .rounds = members.empty() ? 0 : rounds, .factor = factor});
  // State 0 is the holder's own. For members needing 1 and 3 states, a spawn counts them from 1
  // and 2 and has 5 in all; a sequence counts both from 1 and has 4.
  std::uint32_t next = 1, widest = 0;
  for (const Action& member : members) {
    const ActionPlan& from = *member.plan();
    append(*plan, from, kind == Kind::Spawn ? next : 1);
    next += from.stateCount();
    widest = std::max(widest, from.stateCount());
  }
  // The names of pictures are kept apart from the handles, whose views point into them; copies must point anew.
  for (std::size_t index = 0; index < plan->pictures.size(); ++index) {
    plan->pictures[index].name = plan->pictureNames[index];
  }
  Part& whole = plan->parts.front();
  whole.count = static_cast<std::uint32_t>(members.size());
  // Counts the holder and everything inside it, so that adding it to a part's index gives the next
  // sibling.
  whole.size = static_cast<std::uint32_t>(plan->parts.size());
  whole.states = 1 + (kind == Kind::Spawn ? next - 1 : widest);
  return Action(std::move(plan));
}
}  // namespace

std::optional<double> ActionStepper::advance(std::uint32_t index, double seconds) {
  const Part& part = parts_[index];
  StepState& state = states_[part.state];
  switch (part.kind) {
    case Kind::Sequence: return advanceSequence(index, part, state, seconds);
    case Kind::Spawn: return advanceSpawn(index, part, seconds);
    case Kind::Speed: {
      // Nested factors are applied one after the other, and their product could round otherwise.
      const bool wasScaled = std::exchange(scaled_, true);
      if (wasScaled) leavesKnown_ = false;
      const double outer = std::exchange(factor_, part.factor);
      // The member gets scaled time, and what it leaves is scaled back. With factor 2 and 0.5
      // seconds, a member of 0.6 seconds receives 1.0 and leaves 0.4, of which 0.2 is handed on.
      // The test below keeps a factor of 0 from being a divisor.
      const auto left = advance(index + 1, seconds * part.factor);
      factor_ = outer;
      scaled_ = wasScaled;
      return left && part.factor > 0 ? *left / part.factor : left;
    }
    default: return advanceTimed(part, state, seconds);
  }
}

// Time left by one step goes to the next, so several short steps can run in one frame. Between
// frames, `state` keeps the rounds still to go and the index of the current step.
std::optional<double> ActionStepper::advanceSequence(std::uint32_t index, const Part& part, StepState& state,
                                                     double seconds) {
  if (!std::exchange(state.begun, true)) {
    state.rounds = part.rounds;
    state.step = index + 1;
  }
  // The time left when the last endless round ended. With `forever(call(f))` and 0.016 seconds,
  // the first round leaves 0.016, which is remembered; the second leaves the same, so the loop
  // ends for this frame.
  std::optional<double> atRoundStart;
  while (state.rounds != 0) {
    const std::uint32_t step = state.step;
    const auto left = advance(step, seconds);
    if (!left || run_.stopped()) return std::nullopt;
    seconds = *left;
    // The next step uses the same states, so these are cleared first; otherwise it would seem to
    // have begun already.
    reset(step);
    state.step = step + parts_[step].size;
    if (state.step < index + part.size) continue;
    state.step = index + 1;
    if (state.rounds != ActionPlan::kEndless) {
      --state.rounds;
    } else if (seconds <= 0 || std::exchange(atRoundStart, seconds) == seconds) {
      // An endless round that takes no time would never give the frame back. Nothing of it is under way.
      leavesKnown_ = false;
      return std::nullopt;
    }
  }
  return seconds;
}

std::optional<double> ActionStepper::advanceSpawn(std::uint32_t index, const Part& part, double seconds) {
  double leastLeft = seconds;
  bool running = false;
  for (std::uint32_t member = index + 1; member < index + part.size; member += parts_[member].size) {
    // The comparison below relies on the order of `Kind`: kinds that hold members must not stand
    // before `Sequence`.
    const Part& memberPart = parts_[member];
    StepState& memberState = states_[memberPart.state];
    if (memberState.finished) continue;
    // Most members hold no others, and are stepped here without going round by the kind.
    const auto left =
        memberPart.kind < Kind::Sequence ? advanceTimed(memberPart, memberState, seconds) : advance(member, seconds);
    if (run_.stopped()) return std::nullopt;
    if (!left) {
      running = true;
      continue;
    }
    leastLeft = std::min(leastLeft, *left);
    memberState.finished = true;
  }
  return running ? std::nullopt : std::optional(leastLeft);
}

// Ends at `due`, short of the duration by the tolerance, and then applies a share of exactly 1, so
// that neither rounding nor easing decides the final value.
std::optional<double> ActionStepper::advanceTimed(const Part& part, StepState& state, double seconds) {
  Node& node = run_.node();
  if (!std::exchange(state.begun, true)) begin(part, state, node);
  // A callback or a removal in `begin` may have ended the run, and the part is then not applied.
  if (run_.stopped()) return std::nullopt;
  state.elapsed += seconds;
  const bool finished = state.elapsed >= part.due;
  apply(plan(), part, state, node, finished ? 1 : eased(plan(), part, shareOf(state.elapsed, part)));
  // Ending within the tolerance would make the difference negative, hence the lower bound.
  if (finished) return std::max(state.elapsed - part.duration, 0.0);
  noteUnderWay(part);
  return std::nullopt;
}

// Does instant work once and notes where timed parts start. The start is read now and not when the
// action is built, so a step in a sequence goes on from where the one before left the node.
void ActionStepper::begin(const Part& part, StepState& state, Node& node) {
  switch (part.kind) {
    case Kind::Call:
      if (const auto& function = plan().calls[part.first]) runProtected("a delayed call", function);
      break;
    case Kind::CallWith:
      if (const auto& function = plan().nodeCalls[part.first]) runProtected("a delayed call", [&] { function(node); });
      break;
    case Kind::Show: node.setVisible(true); break;
    case Kind::Hide: node.setVisible(false); break;
    case Kind::Remove: node.removeFromParent(); break;
    case Kind::MoveTo:
    case Kind::MoveBy:
    case Kind::Bezier: state.start = state.last = node.position(); break;
    case Kind::Scale:
      state.start = node.scale();
      state.last = part.point;
      break;
    case Kind::Rotate:
      state.start.x = node.rotation();
      // From 30 degrees, a relative 90 ends at 120 and an absolute 90 at 90.
      state.last.x = part.relative ? state.start.x + part.point.x : part.point.x;
      break;
    case Kind::Opacity:
      state.start.x = static_cast<float>(node.opacity());
      state.last.x = part.point.x;
      break;
    case Kind::Tint: state.from = node.color(); break;
    // The reference cast throws when the node is no `Sprite`; an animation without frames skips
    // the test.
    case Kind::Animate:
      // Checked once for the run, so that each frame may take the node for what it is.
      if (part.count > 0 && !std::exchange(held_.showsPictures, true)) static_cast<void>(dynamic_cast<Sprite&>(node));
      state.step = kNoIndex;
      break;
    default: break;
  }
}

ActionStates::ActionStates(std::shared_ptr<const ActionPlan> plan) : plan_(std::move(plan)) {
  if (plan_->stateCount() > kInlineStates) spilled_ = std::make_unique<StepState[]>(plan_->stateCount());
}

// Keeps the plan by address without owning it, so the plan must outlast the run.
RunningAction::RunningAction(Node& node, const ActionPlan& plan, int tag) : node_(&node), plan_(&plan), tag_(tag) {}

void RunningAction::advance(double seconds, ActionStates& states) {
  // Starts as true so that, when an exception cuts the steps short and `runProtected` absorbs it,
  // the action is stopped and does not fail again in the next frame.
  bool finished = true;
  runProtected("an action", [&] {
    ActionStepper stepper(*this, states);
    stepper.lendLeafStates();
    // Drops the leaves noted earlier, since this step notes them anew. They are kept afterwards
    // only if the run goes on and `leavesKnown` still holds.
    stepper.forgetLeaves();
    finished = stepper.advance(0, seconds).has_value();
    if (finished || stopped() || !stepper.leavesKnown()) stepper.forgetLeaves();
    stepper.takeLeafStates();
  });
  if (finished) stop();
}

namespace act {

// A move is a jump without height or jumps; `leafStepOf` looks for the zero count.
Action moveTo(double seconds, Vec2 position, Ease ease) { return jumpTo(seconds, position, 0, 0, std::move(ease)); }
Action moveBy(double seconds, Vec2 offset, Ease ease) { return jumpBy(seconds, offset, 0, 0, std::move(ease)); }

Action jumpTo(double seconds, Vec2 position, float height, int jumps, Ease ease) {
  return timed(Kind::MoveTo, seconds, std::move(ease), {.point = position, .height = height, .jumps = jumps});
}

Action jumpBy(double seconds, Vec2 offset, float height, int jumps, Ease ease) {
  return timed(Kind::MoveBy, seconds, std::move(ease), {.point = offset, .height = height, .jumps = jumps});
}

Action bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 position, Ease ease) {
  return timed(Kind::Bezier, seconds, std::move(ease), {.point = position, .control1 = control1, .control2 = control2});
}

Action scaleTo(double seconds, float scale, Ease ease) { return scaleTo(seconds, {scale, scale}, std::move(ease)); }

Action scaleTo(double seconds, Vec2 scale, Ease ease) {
  return timed(Kind::Scale, seconds, std::move(ease), {.point = scale});
}

Action rotateTo(double seconds, float degrees, Ease ease) {
  return timed(Kind::Rotate, seconds, std::move(ease), {.point = {degrees, 0}});
}

Action rotateBy(double seconds, float degrees, Ease ease) {
  return timed(Kind::Rotate, seconds, std::move(ease), {.relative = true, .point = {degrees, 0}});
}

Action fadeTo(double seconds, int opacity, Ease ease) {
  return timed(Kind::Opacity, seconds, std::move(ease), {.point = {opacity, 0}});
}

Action fadeIn(double seconds, Ease ease) { return fadeTo(seconds, 255, std::move(ease)); }
Action fadeOut(double seconds, Ease ease) { return fadeTo(seconds, 0, std::move(ease)); }

Action tintTo(double seconds, Color color, Ease ease) {
  return timed(Kind::Tint, seconds, std::move(ease), {.color = color});
}

Action tween(double seconds, std::function<void(float)> apply, Ease ease) {
  auto plan = planOf({.kind = Kind::Tween, .duration = seconds}, std::move(ease));
  plan->tweens.push_back(apply ? std::move(apply) : [](float) {});
  return Action(std::move(plan));
}

Action animate(FrameAnimation animation) {
  const auto count = static_cast<std::uint32_t>(animation.frames.size());
  auto plan = planOf({.kind = Kind::Animate, .duration = animation.duration(), .count = count});
  // All names are in place before the pictures take views of them, since a growing vector could
  // move the strings.
  plan->pictureNames = std::move(animation.frames);
  for (const std::string& name : plan->pictureNames) {
    // Looked up once, when the action is built; an empty name or a missing stage gives null.
    const Frame* frame = name.empty() || !Service<Stage>() ? nullptr : stage().resources().frame(name);
    plan->pictures.push_back({frame, name});
  }
  for (std::uint32_t index = 0; index < count; ++index) plan->pictureShares.push_back(firstShareOf(index, count));
  return Action(std::move(plan));
}

Action delay(double seconds) { return timed(Kind::Delay, seconds, {}); }

Action call(std::function<void()> function) {
  auto plan = planOf({.kind = Kind::Call});
  plan->calls.push_back(std::move(function));
  return Action(std::move(plan));
}

Action callWith(std::function<void(Node&)> function) {
  auto plan = planOf({.kind = Kind::CallWith});
  plan->nodeCalls.push_back(std::move(function));
  return Action(std::move(plan));
}

Action show() { return Action(planOf({.kind = Kind::Show})); }
Action hide() { return Action(planOf({.kind = Kind::Hide})); }
Action removeSelf() { return Action(planOf({.kind = Kind::Remove})); }
Action sequence(std::vector<Action> steps) { return holder(Kind::Sequence, steps); }
Action spawn(std::vector<Action> parts) { return holder(Kind::Spawn, parts); }
// Zero or fewer times makes a sequence of no rounds, which ends at once without running the
// action.
Action repeat(Action action, int times) { return holder(Kind::Sequence, {std::move(action)}, std::max(times, 0)); }
// Does not finish by itself, so steps placed after it in a sequence are not reached.
Action forever(Action action) { return holder(Kind::Sequence, {std::move(action)}, ActionPlan::kEndless); }
Action speed(Action action, double factor) { return holder(Kind::Speed, {std::move(action)}, 1, factor); }

}  // namespace act
}  // namespace parlour
