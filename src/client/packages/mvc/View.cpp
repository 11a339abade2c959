/*
 * Loads a view's layout, connects its widgets and corrects their shape on wide screens.
 * `createResoueceNode` has to run before anything that looks up a path. `stretchToScreen` sets the
 * factor whose inverse the `scalefan` methods apply; until then it is 1 and they set a scale of 1.
 */
#include "client/packages/mvc/View.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "client/app/UIManager.h"
#include "engine/Layout.h"
#include "engine/Stage.h"
#include "engine/widgets/Label.h"

namespace parlour {
namespace {

constexpr float kNotchedFromWidth = 1500;
constexpr float kEdgeMargin = 50;
constexpr int kPinnedTag = 9999;
constexpr int kHoldsPinnedTag = 9990;

}  // namespace

void View::close() {
  // A view that has been closed must not take its successor along.
  if (alive()) UIManager->closeUI(name());
}

// The old layout is removed before the new file is read, so a failed load does not bring it back.
Node* View::createResoueceNode(std::string_view file) {
  if (layout_) layout_->removeFromParent();
  try {
    layout_ = addChild(loadLayout(file));
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format(
        "ViewBase:createResoueceNode() - load resouce node from file \"{}\" failed ({})", file, error.what()));
  }
  return layout();
}

void View::createResoueceBinding(const std::map<std::string, Binding, std::less<>>& bindings) {
  if (!layout_) throw std::logic_error("ViewBase:createResoueceBinding() - not load resource node");
  for (const auto& [name, binding] : bindings) {
    Node* child = layout_->child(name);
    if (binding.varname) *binding.varname = child;
    if (binding.onTouch) parlour::onTap(layout_->child<Widget>(name), Sound::None, binding.onTouch);
  }
}

// A screen 1624 wide against a design width of 1334 gives about 1.22.
void View::stretchToScreen(Node* node) {
  stretch_ = stage().size().width / kDesignSize.width;
  node->setScaleX(stretch_);
}

void View::scalefanchild(Node* node) const {
  if (node) node->setScaleX(scalefanx());
}

void View::scalefanchildren(Node* node, std::initializer_list<std::string_view> except) const {
  for (Node* child : node->children()) {
    if (std::ranges::count(except, child->name()) == 0) scalefanchild(child);
  }
}

// Works in design coordinates. On a screen 1600 wide, 20 becomes 70, 1300 becomes 1250 and 600
// stays; at 1500 or less nothing moves.
float View::getEndposx(float x) const {
  if (stage().size().width <= kNotchedFromWidth) return x;
  if (x < kEdgeMargin) return x + kEdgeMargin;
  return x > kDesignSize.width - kEdgeMargin ? x - kEdgeMargin : x;
}

// Needs a real node, although `scalefanchild` accepts null.
void View::pinToEdge(Node* node) const {
  scalefanchild(node);
  node->setX(getEndposx(node->x()));
}

// Descends only through children tagged 9990, so a pinned node below any other child is not
// reached.
void View::initdoshipei(Node* node) const {
  for (Node* child : node->children()) {
    if (child->tag() == kPinnedTag) pinToEdge(child);
    if (child->tag() == kHoldsPinnedTag) initdoshipei(child);
  }
}

void View::setText(std::string_view path, std::string_view text) const { find<Label>(path)->setText(text); }

Widget* View::onTap(std::string_view path, Sound sound, std::function<void()> action) const {
  Widget* widget = find<Widget>(path);
  parlour::onTap(widget, sound, std::move(action));
  return widget;
}

Widget* View::onPress(std::string_view path, Sound sound, std::function<void()> action, Press press) const {
  Widget* widget = find<Widget>(path);
  parlour::onPress(widget, sound, std::move(action), press);
  return widget;
}

Widget* View::closeOnTap(std::string_view path, Sound sound) {
  return onTap(path, sound, [this] { close(); });
}

Widget* View::onLockedTap(std::string_view path, Sound sound, double seconds, std::function<void()> action) const {
  return onTap(path, sound, [button = find<Widget>(path), seconds, action = std::move(action)] {
    // The lock comes before the action, which may close the view and take the button with it.
    disableButton(button, seconds);
    action();
  });
}

}  // namespace parlour
