/*
 * Keeps the scene graph: ownership and order of children, placement, actions, touches and the
 * drawing walk. A parent owns its children through a vector sorted by z-order, which lookup,
 * retirement and drawing all walk, while each child points back without owning. Removal first ends
 * the life of the whole subtree and then hands it to the stage, whereas detaching only clears the
 * on-stage flag. Drawing passes a brush down the tree, each node composing its transform and
 * colour into it.
 */
#include "engine/Node.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>

#include "engine/Stage.h"
#include "engine/render/DrawList.h"

namespace parlour {
namespace {

// One compare of the four channels.
bool isWhite(Color color) { return std::bit_cast<std::uint32_t>(color) == std::bit_cast<std::uint32_t>(kWhite); }

}  // namespace

// The copy gets a life of its own and starts without parent, children, actions or touch listener,
// and off the stage. The source file name is shared.
Node::Node(const Node& other) : Owner(), look_(other.look_), name_(other.name_), sourceFile_(other.sourceFile_) {}

Node::~Node() {
  // Ended before the members go, so that handles already read as empty while the actions are being
  // stopped.
  endLife();
  stopAllActions();
}

void Node::adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  // A child given to a retired parent is retired too. The on-stage flag is then passed down, and
  // the hook runs last, when the child is in the list.
  if (!alive()) child->retire();
  child->setOnStage(onStage_);
  insertInOrder(std::move(child));
  childrenChanged();
}

void Node::insertInOrder(std::unique_ptr<Node> child) {
  // The upper bound puts a newcomer behind its equals: a child of z-order 0 joining 0, 0, 5 lands
  // at index 2. This relies on the list being sorted already.
  const auto place = std::ranges::upper_bound(children_, child->zOrder(), {}, &Node::zOrder);
  children_.insert(place, std::move(child));
}

std::unique_ptr<Node> Node::takeOut(Node& child) {
  // The caller guarantees that the child is in this list; the result is used without a check.
  const auto place = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
  auto taken = std::move(*place);
  children_.erase(place);
  return taken;
}

std::unique_ptr<Node> Node::detach() {
  if (!parent_) throw std::logic_error(fmt::format("node \"{}\" has no parent to leave", name_));
  Node* parent = std::exchange(parent_, nullptr);
  // From here the local pointer owns the node, which keeps it alive through the calls below. The
  // parent's hook runs once the child is out.
  auto self = parent->takeOut(*this);
  setOnStage(false);
  parent->childrenChanged();
  return self;
}

void Node::reparent(Node* parent) {
  // Checked before anything is detached, so a refused move leaves the tree as it was.
  if (parent == this || parent->isDescendantOf(this)) throw std::logic_error("a node cannot be put below itself");
  parent->adopt(detach());
}

void Node::removeFromParent() {
  retire();
  // A node without a parent has no owner here to take it from, so it is only retired.
  if (parent_) stage().bury(detach());
}

void Node::removeAllChildren() {
  // The list is emptied before the loop, so code run by a child's retirement finds no children
  // here and cannot disturb the walk.
  for (auto& child : std::exchange(children_, {})) {
    child->retire();
    child->parent_ = nullptr;
    stage().bury(std::move(child));
  }
  childrenChanged();
}

void Node::removeChild(std::string_view path) {
  if (Node* child = followPath(path)) child->removeFromParent();
}

void Node::removeChildByTag(int tag) {
  if (Node* child = taggedChild(tag)) child->removeFromParent();
}

void Node::retire() {
  // Life ends first, so that the hook below and whatever it calls see this node as gone. The
  // children follow after the hook; a child's own hook must not alter the list being walked.
  endLife();
  onStage_ = false;
  stopAllActions();
  retiring();
  for (const auto& child : children_) child->retire();
}

void Node::setOnStage(bool onStage) {
  // Stops where the flag already agrees, as the subtree then does too. A retired node has a false
  // flag and counts as off the stage, so it can never be put back on.
  if (onStage_ == (onStage && alive())) return;
  onStage_ = onStage;
  for (const auto& child : children_) child->setOnStage(onStage);
}

std::unique_ptr<Node> Node::cloneTree() const {
  auto copied = copy();
  for (const auto& child : children_) {
    // Appending is enough, since the source list is already in z-order. The childrenChanged hook
    // is not called for copies.
    copied->children_.push_back(child->cloneTree());
    copied->children_.back()->parent_ = copied.get();
  }
  return copied;
}

std::vector<Node*> Node::children() const {
  std::vector<Node*> all;
  all.reserve(children_.size());
  for (const auto& child : children_) all.push_back(child.get());
  return all;
}

bool Node::isDescendantOf(const Node* ancestor) const {
  // A node is not its own descendant, which is why reparent compares the two separately.
  return parent_ && (parent_ == ancestor || parent_->isDescendantOf(ancestor));
}

Node* Node::followPath(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name_ == path) return child.get();
    // The first child matching the leading name decides. For "panel/ok", if the first "panel" has
    // no "ok", a second "panel" is not tried.
    if (slash != path.npos && child->name_ == path.substr(0, slash)) return child->followPath(path.substr(slash + 1));
  }
  return nullptr;
}

Node* Node::taggedChild(int tag) const {
  const auto child = std::ranges::find(children_, tag, &Node::tag);
  return child == children_.end() ? nullptr : child->get();
}

Node* Node::searchTree(std::string_view name) const {
  // A direct match wins over a deeper one in an earlier sibling. As this follows paths, a path is
  // also matched at each level.
  if (Node* direct = followPath(name)) return direct;
  for (const auto& child : children_) {
    if (Node* found = child->searchTree(name)) return found;
  }
  return nullptr;
}

void Node::throwMissingChild(std::string_view path) const {
  throw std::runtime_error(fmt::format("{}: node \"{}\" under \"{}\" {}", sourceFile_ ? *sourceFile_ : "no layout",
                                       path, name_, followPath(path) ? "is of another type" : "is missing"));
}

void Node::setZOrder(int zOrder) {
  // The order is stored first, then the node is taken out and inserted again, because the
  // insertion needs a sorted list without it. An unchanged value keeps the node's place among its
  // equals.
  if (std::exchange(look_.zOrder, zOrder) != zOrder && parent_) parent_->insertInOrder(parent_->takeOut(*this));
}

Transform Node::localTransform() const { return localTransform(parent_ ? parent_->look_.childOffset : Vec2()); }

Transform Node::localTransform(Vec2 offset) const {
  Transform transform;
  if (look_.skew == Vec2()) {
    transform.a = look_.scale.x;
    transform.d = look_.scale.y;
  } else {
    const Turn level = turnOf(look_.skew.y);
    // A plain rotation leans both ways alike.
    const Turn upright = look_.skew.x == look_.skew.y ? level : turnOf(look_.skew.x);
    transform.a = level.cos * look_.scale.x;
    // The minus sign makes positive degrees turn clockwise with y pointing up: at 90 degrees the x
    // axis points down.
    transform.b = -level.sin * look_.scale.x;
    transform.c = upright.sin * look_.scale.y;
    transform.d = upright.cos * look_.scale.y;
  }
  transform.tx = look_.position.x;
  transform.ty = look_.position.y;
  // Moves the origin so that the anchor lands on the position. With position (100, 50), size 40 by
  // 20, anchor (0.5, 0.5) and scale 2, the origin is (100 - 40, 50 - 20) = (60, 30), before the
  // offset.
  const Vec2 origin = transform.apply(-anchorInPoints()) + offset;
  transform.tx = origin.x;
  transform.ty = origin.y;
  return transform;
}

Transform Node::worldTransform() const {
  return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

Vec2 Node::toLocal(Vec2 world) const {
  constexpr Vec2 kNowhere{-1e9f, -1e9f};
  const auto inverse = worldTransform().inverse();
  // A transform without an inverse yields a point that lies outside any ordinary box, so hit tests
  // fail.
  return inverse ? inverse->apply(world) : kNowhere;
}

// The topmost ancestor answers with its on-stage flag, so a detached tree is not shown even if all
// its nodes are visible.
bool Node::shown() const { return look_.visible && (parent_ ? parent_->shown() : onStage_); }

void Node::setOpacity(int opacity) { look_.color.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }

void Node::runAction(const Action& action, int tag) {
  if (!alive()) return;
  Scheduler& scheduler = stage().scheduler();
  // Drops the ids that the scheduler no longer finds, or the list would grow with every action
  // run.
  std::erase_if(actions_, [&](ActionId id) { return !scheduler.find(id); });
  actions_.push_back(scheduler.run(*this, action, tag));
}

void Node::after(double seconds, std::function<void()> callback, int tag) {
  runAction(act::sequence({act::delay(seconds), act::call(std::move(callback))}), tag);
}

// A node may outlive its stage, whose actions have then gone with it: these ask for its scheduler only while it is
// there.
void Node::stopAllActions() {
  if (actions_.empty()) return;
  if (Service<Stage>()) {
    Scheduler& scheduler = stage().scheduler();
    for (const ActionId id : actions_) scheduler.stop(id);
  }
  actions_.clear();
}

void Node::stopActionByTag(int tag) {
  if (actions_.empty() || !Service<Stage>()) return;
  Scheduler& scheduler = stage().scheduler();
  for (const ActionId id : actions_) {
    const RunningAction* action = scheduler.find(id);
    // The id stays in the list, so the walk is not disturbed; the next runAction sweeps out
    // finished ones.
    if (action && action->tag() == tag) scheduler.stop(id);
  }
}

bool Node::hasAction(int tag) const {
  if (actions_.empty() || !Service<Stage>()) return false;
  const Scheduler& scheduler = stage().scheduler();
  return std::ranges::any_of(actions_, [&](ActionId id) {
    const RunningAction* action = scheduler.find(id);
    return action && action->tag() == tag;
  });
}

bool Node::hasActions() const {
  if (actions_.empty() || !Service<Stage>()) return false;
  const Scheduler& scheduler = stage().scheduler();
  return std::ranges::any_of(actions_, [&](ActionId id) { return scheduler.find(id) != nullptr; });
}

Timer Node::every(double seconds, std::function<void()> callback) {
  return stage().scheduler().every(this, seconds, std::move(callback));
}

Timer Node::everyFrame(std::function<void(float)> callback) {
  return stage().scheduler().everyFrame(this, std::move(callback));
}

void Node::setTouchListener(TouchListener listener) {
  touchListener_ = listener.began ? std::make_shared<TouchListener>(std::move(listener)) : nullptr;
}

Node::Claim Node::claimTouch(const Touch& touch) {
  // A copy of the shared pointer, so the listener outlives its own handler even if that replaces
  // or removes it.
  const auto listener = touchListener_;
  if (!listener || !listener->began(touch)) return Claim::None;
  return listener->swallow ? Claim::Swallowed : Claim::Shared;
}

void Node::followTouch(TouchPhase phase, const Touch& touch) {
  const auto listener = touchListener_;
  if (!listener) return;
  // Every phase other than Moved and Ended goes to the cancelled handler.
  const auto& handler = phase == TouchPhase::Moved   ? listener->moved
                        : phase == TouchPhase::Ended ? listener->ended
                                                     : listener->cancelled;
  if (handler) handler(touch);
}

void Node::visit(DrawList& list, const Brush& inherited) {
  visitInPlace(list, inherited, parent_ ? parent_->look_.childOffset : Vec2());
}

// Every node of every frame comes here, so the node's own transform is composed in place, and a parent's walk of its
// children takes this in without a call of its own for each child.
[[gnu::always_inline]] inline void Node::visitInPlace(DrawList& list, const Brush& inherited, Vec2 offset) {
  // A node of opacity 0 that does not cascade it is still walked, as its children may show.
  if (inherited.color.a == 0 || (opacity() == 0 && look_.cascadeOpacity)) return;
  drawTree(list, {inherited.transform * localTransform(offset), inherited.color, inherited.grey});
}

// An additive brush must not take the shortcut: drawWithChildren builds a brush with the flag off,
// whereas the shortcut would pass it on.
void Node::drawTree(DrawList& list, const Brush& inherited) {
  // A leaf that changes nothing of the brush draws with it as it came.
  if (children_.empty() && isWhite(look_.color) && !look_.grey && !inherited.additive) return draw(list, inherited);
  drawWithChildren(list, inherited);
}

// Apart, so that a leaf's visit keeps little of its own. The walk takes each child's visit in.
[[gnu::noinline, gnu::flatten]] void Node::drawWithChildren(DrawList& list, const Brush& inherited) {
  const Color color = isWhite(look_.color) ? inherited.color : inherited.color * look_.color;
  const Brush brush{inherited.transform, color, inherited.grey || look_.grey};
  if (children_.empty()) return draw(list, brush);

  // Tint and grey cascade together, opacity on its own. By default a node of opacity 128 under an
  // opaque white brush passes on white at about half opacity, whatever its own tint.
  Brush passed = look_.cascadeColor ? brush : inherited;
  passed.color.a = look_.cascadeOpacity ? brush.color.a : inherited.color.a;

  // Pushed after the childless return, so each push meets its pop. The node's own drawing is
  // clipped as well.
  if (look_.clipping) list.pushClip(brush.transform.bounds(bounds()));
  // The children are in z-order, so those behind the node come first.
  const auto front = std::ranges::partition_point(children_, [](const auto& child) { return child->zOrder() < 0; });
  // A child's brush differs from its siblings' only in the transform.
  Brush own{{}, passed.color, passed.grey};
  // Layers stand upright, neither turned nor leaning, and their children's transforms then need half the products. The
  // terms left out are products with zero, which add nothing; at most a zero could come out with the other sign.
  const Transform& mine = passed.transform;
  const bool upright = mine.b == 0 && mine.c == 0;
  const auto visitChildren = [&](auto first, auto last) {
    // Only the children are skipped; the node's own draw still runs.
    if (passed.color.a == 0) return;
    for (; first != last; ++first) {
      Node& child = **first;
      // The same test as in visitInPlace, made before the transform is computed.
      if (!child.visible() || (child.opacity() == 0 && child.look_.cascadeOpacity)) continue;
      const Transform local = child.localTransform(look_.childOffset);
      own.transform = upright ? Transform{mine.a * local.a,
                                          mine.d * local.b,
                                          mine.a * local.c,
                                          mine.d * local.d,
                                          mine.a * local.tx + mine.tx,
                                          mine.d * local.ty + mine.ty}
                              : mine * local;
      // Virtual, so a node that overrides drawTree keeps control of its subtree.
      child.drawTree(list, own);
    }
  };
  // The split point is kept across the node's own drawing, so no draw may add, remove or reorder
  // these children.
  visitChildren(children_.begin(), front);
  draw(list, brush);
  visitChildren(front, children_.end());
  if (look_.clipping) list.popClip();
}

}  // namespace parlour
