/*
 * Reads the stage for the tests by walking its node tree afresh on each call. The walk lists the
 * visible nodes in drawing order, and the searches, the list of texts and the touch check go
 * through that list front first. A match is a plain predicate that the search runs on the listed
 * nodes. Only revealing a node and searching the tables change the stage, by scrolling.
 */
#include "support/Screen.h"

#include <algorithm>

#include "client/packages/mvc/View.h"
#include "engine/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TableView.h"

namespace parlour::test::screen {
namespace {

// A hidden node drops out with everything below it. Children with a negative z order are drawn
// before their parent, so z orders -1, 0 and 2 give: child -1, the node, child 0, child 2. The
// split relies on children() listing the negative ones first.
void collectBackToFront(Node& node, std::vector<Node*>& nodes) {
  if (!node.visible()) return;
  const std::vector<Node*> children = node.children();
  const auto inFront = std::ranges::find_if(children, [](const Node* child) { return child->zOrder() >= 0; });
  for (auto child = children.begin(); child != inFront; ++child) collectBackToFront(**child, nodes);
  nodes.push_back(&node);
  for (auto child = inFront; child != children.end(); ++child) collectBackToFront(**child, nodes);
}

std::vector<Node*> frontToBack() {
  std::vector<Node*> nodes;
  collectBackToFront(*stage().root(), nodes);
  std::ranges::reverse(nodes);
  return nodes;
}

// Matches from the right: the last name must be the node's own, and the rest must fit some
// ancestor, with any number of levels between. Each ancestor is tried, so a nearer one that fails
// does not hide a farther one that fits.
bool hasPath(const Node& node, std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return node.name() == path;
  if (node.name() != path.substr(slash + 1)) return false;
  for (const Node* above = node.parent(); above; above = above->parent()) {
    if (hasPath(*above, path.substr(0, slash))) return true;
  }
  return false;
}

// The ancestor directly below the UI node, or the topmost one for a node outside the UI.
const Node* viewOf(const Node& node) {
  const Node* view = &node;
  while (view->parent() && view->parent() != stage().uiNode()) view = view->parent();
  return view;
}

// The widget that has to take a touch on this node: itself, or the button that it labels. Null for a plain picture or
// text, whose touch may be any neighbour's business.
const Node* controlOf(const Node& node) {
  if (const auto* widget = dynamic_cast<const Widget*>(&node); widget && widget->touchEnabled()) return widget;
  // Starts at the node itself, so a button that takes no touch is still its own control.
  for (const Node* above = &node; above; above = above->parent()) {
    if (dynamic_cast<const Button*>(above)) return above;
  }
  return nullptr;
}

}  // namespace

Match named(std::string_view path) {
  // The match keeps its own copy of the text, since it may outlive the characters behind the view.
  return [path = std::string(path)](const Node& node) { return hasPath(node, path); };
}

Match reading(std::string_view text) {
  return [text = std::string(text)](const Node& node) { return node.displayedText() == text; };
}

Match mentioning(std::string_view text) {
  return [text = std::string(text)](const Node& node) { return node.displayedText().find(text) != std::string::npos; };
}

std::vector<Node*> find(const Match& match) {
  std::vector<Node*> nodes = frontToBack();
  std::erase_if(nodes, [&](const Node* node) { return !match(*node); });
  return nodes;
}

Rect areaInSight(const Node& node) {
  Rect area = node.worldBounds();
  // Without this an empty box would never be in sight. A node of no size at 100,50 becomes a 2x2
  // box at 99,49.
  if (node.bounds().empty()) area = {area.x - 1, area.y - 1, area.width + 2, area.height + 2};
  for (const Node* above = node.parent(); above; above = above->parent()) {
    if (above->clipping()) area = area.intersection(above->worldBounds());
  }
  return area.intersection({0, 0, stage().size().width, stage().size().height});
}

void reveal(Node& node) {
  // Works from the innermost list outwards and measures the node again for each, since scrolling
  // an inner list has moved it.
  for (Node* above = node.parent(); above; above = above->parent()) {
    auto* list = dynamic_cast<ScrollView*>(above);
    if (!list) continue;
    const Vec2 middle = list->toLocal(node.worldBounds().center());
    // The centre decides: a list that already has it within its bounds is not scrolled.
    if (list->bounds().contains(middle)) continue;
    const Vec2 away = middle - list->size().center();
    // A lower y needs more scrolling. In a list 400 high, scrolled by 50, a centre at y -100 is
    // 300 below the middle, so 350 is wanted, limited to the scroll range.
    const float wanted = list->scrolled() + (list->direction() == Direction::Vertical ? -away.y : away.x);
    list->scrollTo(std::clamp(wanted, 0.f, std::max(0.f, list->scrollRange())));
  }
}

bool searchTables(const Match& match) {
  for (Node* node : find([](const Node& one) { return dynamic_cast<const TableView*>(&one); })) {
    if (!node->alive() || !node->onStage()) continue;
    auto& table = static_cast<TableView&>(*node);
    const float start = table.scrolled(), range = table.scrollRange();
    // Half of the visible length, so that neighbouring stops overlap.
    const float page = (table.direction() == Direction::Vertical ? table.height() : table.width()) / 2;
    if (range <= 0 || page <= 0) continue;
    // Running past the range by less than a page makes the last stop the very end: range 250 and
    // page 100 give 0, 100, 200 and 250.
    for (float distance = 0; distance < range + page; distance += page) {
      table.scrollTo(std::min(distance, range));
      // The whole stage is searched at each stop, and on success the table stays where the match
      // appeared.
      if (!find(match).empty()) return true;
    }
    table.scrollTo(start);
  }
  return false;
}

bool touchReached(const Node& node) {
  const Node* control = controlOf(node);
  const std::vector<Node*> order = frontToBack();
  return std::ranges::any_of(stage().touches().claimants(), [&](const Handle<Node>& handle) {
    const Node* claimant = handle.get();
    if (!claimant) return false;
    // A control must get the touch itself or through something inside it; a claimant elsewhere
    // means that it was covered.
    if (control) return claimant == control || claimant->isDescendantOf(control);
    if (claimant == &node || claimant->isDescendantOf(&node) || node.isDescendantOf(claimant)) return true;
    // A later place in the front-first order means farther back. So for a plain picture, an
    // unrelated claimant counts only within the same view, and a widget only from behind the
    // picture.
    const bool behind = std::ranges::find(order, claimant) > std::ranges::find(order, &node);
    return viewOf(*claimant) == viewOf(node) && (behind || !dynamic_cast<const Widget*>(claimant));
  });
}

std::string pathOf(const Node& node) {
  std::string path = node.name().empty() ? "(unnamed)" : node.name();
  for (const Node* above = node.parent(); above; above = above->parent()) {
    if (!above->name().empty()) path = above->name() + "/" + path;
  }
  return path;
}

std::vector<std::string> openViews() {
  std::vector<std::string> paths;
  for (const Node* view : stage().uiNode()->children()) {
    if (view->visible() && dynamic_cast<const View*>(view)) paths.push_back(view->name());
  }
  return paths;
}

std::vector<std::string> texts() {
  std::vector<std::string> found;
  for (const Node* node : frontToBack()) {
    if (std::string text = node->displayedText(); !text.empty() && inSight(*node)) found.push_back(std::move(text));
  }
  return found;
}

}  // namespace parlour::test::screen
