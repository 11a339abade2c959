#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/Owner.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

namespace parlour {

class DrawList;

// How a node is to be drawn, after its ancestors have had their say.
struct Brush {
  Transform transform;
  Color color;
  bool grey = false;
  bool additive = false;
};

// One element of the scene graph. A node owns its children and places them from its own bottom-left corner. Children
// draw by rising z-order, in order of arrival within one z-order, and behind their parent when it is negative.
class Node : public Owner {
 public:
  static constexpr int kNoTag = -1;

  Node() = default;
  ~Node() override;

  // The tree.

  template <class T = Node, class... Arguments>
  T* add(Arguments&&... arguments) {
    return addChild(std::make_unique<T>(std::forward<Arguments>(arguments)...));
  }
  template <class T>
  T* addChild(std::unique_ptr<T> child) {
    T* added = child.get();
    adopt(std::move(child));
    return added;
  }
  template <class T>
  T* addChild(std::unique_ptr<T> child, int zOrder) {
    child->setZOrder(zOrder);
    return addChild(std::move(child));
  }

  // For good: the node and all below it stop at once, handles to them empty, and they are destroyed when the frame
  // ends.
  void removeFromParent();
  void removeAllChildren();
  // Nothing happens when there is no such child.
  void removeChild(std::string_view path);
  void removeChildByTag(int tag);
  // Takes the node out alive. Its actions and timers wait until it is on the stage again.
  std::unique_ptr<Node> detach();
  // Changes the parent and keeps the local position.
  void reparent(Node* parent);
  // A deep copy of the looks, without handlers, actions or timers.
  template <class T = Node>
  std::unique_ptr<T> clone() const {
    auto copied = cloneTree();
    T& typed = dynamic_cast<T&>(*copied);
    static_cast<void>(copied.release());
    return std::unique_ptr<T>(&typed);
  }

  Node* parent() const { return parent_; }
  // In drawing order. A copy, so the tree may change during a walk.
  std::vector<Node*> children() const;
  int childCount() const { return static_cast<int>(children_.size()); }
  bool onStage() const { return onStage_; }
  bool isDescendantOf(const Node* ancestor) const;

  // A path is the name of a direct child, or such names joined by "/". `child` throws, naming layout file and node,
  // when it is missing or of another type; the others answer null.
  template <class T = Node>
  T* child(std::string_view path) const {
    T* found = findChild<T>(path);
    if (!found) throwMissingChild(path);
    return found;
  }
  template <class T = Node>
  T* findChild(std::string_view path) const {
    return dynamic_cast<T*>(followPath(path));
  }
  template <class T = Node>
  T* findChildByTag(int tag) const {
    return dynamic_cast<T*>(taggedChild(tag));
  }
  // At any depth: a direct child first, then each child's subtree.
  template <class T = Node>
  T* findDescendant(std::string_view name) const {
    return dynamic_cast<T*>(searchTree(name));
  }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int tag() const { return look_.tag; }
  void setTag(int tag) { look_.tag = tag; }
  // The layout file that this node came from, for error messages.
  void setSourceFile(std::shared_ptr<const std::string> file) { sourceFile_ = std::move(file); }

  // Place and shape.

  Vec2 position() const { return look_.position; }
  float x() const { return look_.position.x; }
  float y() const { return look_.position.y; }
  void setPosition(Vec2 position) { look_.position = position; }
  void setX(float x) { look_.position.x = x; }
  void setY(float y) { look_.position.y = y; }

  Size size() const { return look_.size; }
  float width() const { return look_.size.width; }
  float height() const { return look_.size.height; }
  virtual void setSize(Size size) { look_.size = size; }

  Vec2 anchor() const { return look_.anchor; }
  void setAnchor(Vec2 anchor) { look_.anchor = anchor; }
  Vec2 anchorInPoints() const { return {look_.anchor.x * width(), look_.anchor.y * height()}; }

  Vec2 scale() const { return look_.scale; }
  float scaleX() const { return look_.scale.x; }
  float scaleY() const { return look_.scale.y; }
  void setScale(float scale) { look_.scale = {scale, scale}; }
  void setScale(Vec2 scale) { look_.scale = scale; }
  void setScaleX(float scale) { look_.scale.x = scale; }
  void setScaleY(float scale) { look_.scale.y = scale; }

  // Clockwise degrees. A rotation is two equal skews: x leans the upright edges, y the level ones.
  float rotation() const { return look_.skew.x; }
  void setRotation(float degrees) { look_.skew = {degrees, degrees}; }
  Vec2 rotationSkew() const { return look_.skew; }
  void setRotationSkew(Vec2 degrees) { look_.skew = degrees; }

  int zOrder() const { return look_.zOrder; }
  // A changed z-order puts the node last among its equals.
  void setZOrder(int zOrder);

  Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
  // Far outside the node when it is scaled to nothing.
  Vec2 toLocal(Vec2 world) const;
  // Where the anchor point is on the screen.
  Vec2 worldPosition() const { return toWorld(anchorInPoints()); }
  Transform worldTransform() const;
  // The scaled and turned box, in the parent's space and on the screen.
  Rect boundingBox() const { return localTransform().bounds(bounds()); }
  Rect worldBounds() const { return worldTransform().bounds(bounds()); }
  Rect bounds() const { return {0, 0, width(), height()}; }
  bool containsWorldPoint(Vec2 world) const { return bounds().contains(toLocal(world)); }

  // Looks.

  // The node's own flag; `shown` also asks its ancestors.
  bool visible() const { return look_.visible; }
  void setVisible(bool visible) { look_.visible = visible; }
  bool shown() const;

  int opacity() const { return look_.color.a; }
  void setOpacity(int opacity);
  // The tint that pictures and text are multiplied by.
  Color color() const { return {look_.color.r, look_.color.g, look_.color.b}; }
  void setColor(Color color) { look_.color = {color.r, color.g, color.b, look_.color.a}; }
  bool grey() const { return look_.grey; }
  void setGrey(bool grey) { look_.grey = grey; }
  // Whether the children take on the opacity (by default they do), and the tint and grey (by default they do not).
  void setCascadeOpacity(bool cascade) { look_.cascadeOpacity = cascade; }
  void setCascadeColor(bool cascade) { look_.cascadeColor = cascade; }
  // Whether the children's pictures and touches are cut to this node's box.
  bool clipping() const { return look_.clipping; }
  void setClipping(bool clipping) { look_.clipping = clipping; }
  // What a reader sees written on this node itself.
  virtual std::string displayedText() const { return {}; }

  // Time. Everything here ends with the node.

  void runAction(const Action& action, int tag = kNoTag);
  // A delayed call. It is an action, so stopping the node's actions stops it.
  void after(double seconds, std::function<void()> callback, int tag = kNoTag);
  void stopAllActions();
  void stopActionByTag(int tag);
  bool hasAction(int tag) const;
  bool hasActions() const;
  // These are timers, which stopping the actions leaves running.
  Timer every(double seconds, std::function<void()> callback);
  Timer everyFrame(std::function<void(float seconds)> callback);

  // Touches.

  // One without `began` removes the listener.
  void setTouchListener(TouchListener listener);

 protected:
  Node(const Node& other);
  virtual std::unique_ptr<Node> copy() const { return std::unique_ptr<Node>(new Node(*this)); }

  // Draws the node itself, in its own space.
  virtual void draw(DrawList&, const Brush&) {}
  // Draws the node with all below it. The brush has the node's transform, but only its ancestors' colours.
  virtual void drawTree(DrawList& list, const Brush& inherited);
  void visit(DrawList& list, const Brush& inherited);
  static void visitOther(Node& node, DrawList& list, const Brush& brush) { node.visit(list, brush); }

  enum class Claim { None, Shared, Swallowed };
  virtual Claim claimTouch(const Touch& touch);
  // The phases after Began, for a touch that this node claimed.
  virtual void followTouch(TouchPhase phase, const Touch& touch);
  // Whether this node is offered a touch that one of its descendants has swallowed, as a list is.
  virtual bool watchesDescendants() const { return false; }
  // True when the turn of the mouse wheel was used.
  virtual bool scrollByWheel(Vec2 /*world*/, float /*notches*/) { return false; }

  virtual void childrenChanged() {}
  // The node is being removed for good; nodes that it keeps outside the tree must stop with it.
  virtual void retiring() {}
  // Shifts all children together, as scrolling does.
  Vec2 childOffset() const { return look_.childOffset; }
  void setChildOffset(Vec2 offset) { look_.childOffset = offset; }

 private:
  friend class Stage;
  friend class TouchDispatcher;

  // What a frame's moves change comes first, so that it shares a cache line with `onStage_` as often as can be.
  struct Look {
    Vec2 position, skew;
    Size size;
    bool visible = true, grey = false, clipping = false, cascadeOpacity = true, cascadeColor = false;
    Vec2 anchor, scale{1, 1}, childOffset;
    Color color;
    int zOrder = 0, tag = kNoTag;
  };

  void adopt(std::unique_ptr<Node> child);
  void insertInOrder(std::unique_ptr<Node> child);
  std::unique_ptr<Node> takeOut(Node& child);
  std::unique_ptr<Node> cloneTree() const;
  void setOnStage(bool onStage);
  void retire();
  Transform localTransform() const;
  // With the offset that the parent gives its children.
  Transform localTransform(Vec2 offset) const;
  void visitInPlace(DrawList& list, const Brush& inherited, Vec2 offset);
  void drawWithChildren(DrawList& list, const Brush& inherited);
  Node* followPath(std::string_view path) const;
  Node* taggedChild(int tag) const;
  Node* searchTree(std::string_view name) const;
  [[noreturn]] void throwMissingChild(std::string_view path) const;

  // Beside what actions change, since the scheduler asks it of every running action's node on every frame.
  bool onStage_ = false;
  Look look_;
  // Asked of every node on every frame's walk, so beside the looks that the walk reads.
  std::vector<std::unique_ptr<Node>> children_;
  std::string name_;
  std::shared_ptr<const std::string> sourceFile_;
  Node* parent_ = nullptr;
  std::vector<ActionId> actions_;
  std::shared_ptr<TouchListener> touchListener_;
};

}  // namespace parlour
