/*
 * Turns the stage into a list of drawn things and compares two such lists. Taking a capture starts
 * from the visible nodes, cuts off what lies behind the foremost screen, and notes the remaining
 * things with the looks that they inherit from their ancestors. Comparing pairs each earlier thing
 * with one later thing of the same path and identity whose place and looks agree. Whatever finds
 * no partner becomes a line of the result, so a thing that has moved too far appears twice, once
 * as gone and once as added.
 */
#include "support/TableCapture.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ranges>
#include <tuple>

#include "client/packages/mvc/View.h"
#include "client/packages/mvc/ViewBase.h"
#include "engine/Armature.h"
#include "engine/Particles.h"
#include "engine/Stage.h"
#include "engine/widgets/Button.h"
#include "support/Screen.h"

namespace parlour::test {
namespace {

// How far a moving thing may stand from where it stood before and still count as the same: a bob or a pulse.
constexpr float kMotionAllowance = 24;
// Sums of halves round either way, so places that were worked out anew may differ by a point.
constexpr float kRoundingAllowance = 1;

Rect roundedOut(Rect area) {
  return {std::round(area.x), std::round(area.y), std::round(area.width), std::round(area.height)};
}

// What the node draws itself, or nothing for a node that only carries others.
std::string whatIsDrawn(const Node& node) {
  // The kinds are tried in this order and the first that fits names the node. A sprite without an
  // image goes on to the later kinds.
  if (const auto* button = dynamic_cast<const Button*>(&node)) {
    return fmt::format("button {} '{}'", button->image(), button->title());
  }
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && !sprite->image().empty()) {
    return "picture " + sprite->image();
  }
  if (const auto* armature = dynamic_cast<const Armature*>(&node)) {
    return fmt::format("animation {}:{}", armature->file(), armature->movement());
  }
  if (dynamic_cast<const Particles*>(&node)) return "particles";
  if (std::string text = node.displayedText(); !text.empty()) return "text " + text;
  return {};
}

// An animation changes the pictures of its parts by itself, without actions.
bool isMoving(const Node& node) {
  // Stops short of the nearest view, so actions on a view itself do not make all its contents
  // count as moving.
  for (const Node* each = &node; each && !dynamic_cast<const View*>(each); each = each->parent()) {
    if (each->hasActions()) return true;
    if (const auto* armature = dynamic_cast<const Armature*>(each); armature && armature->playing()) return true;
  }
  return false;
}

// Multiplies the shares of the node and all its ancestors: 128 within 128 gives 64. A single 0 on
// the way makes the whole 0, and such a node is left out of a capture.
int opacityOf(const Node& node) {
  float share = 1;
  for (const Node* each = &node; each; each = each->parent()) share *= static_cast<float>(each->opacity()) / 255;
  return static_cast<int>(std::lround(share * 255));
}

// Grey is inherited: a grey ancestor, or a button above that is not bright, greys the label or
// picture inside it too.
bool looksGrey(const Node& node) {
  for (const Node* each = &node; each; each = each->parent()) {
    if (each->grey()) return true;
    if (const auto* button = dynamic_cast<const Button*>(each); button && !button->bright()) return true;
  }
  return false;
}

// Only a button can be disabled here. A widget that is not enabled anywhere above it is enough,
// whereas being closed to touch counts only on the button itself.
bool isDisabled(const Node& node) {
  const auto* button = dynamic_cast<const Button*>(&node);
  if (!button) return false;
  for (const Node* each = &node; each; each = each->parent()) {
    if (const auto* widget = dynamic_cast<const Widget*>(each); widget && !widget->enabled()) return true;
  }
  return !button->touchEnabled();
}

bool near(float one, float other, float allowance) { return std::abs(one - other) <= allowance; }

bool samePlace(const SeenThing& one, const SeenThing& other) {
  // One of the two in motion is enough, as it may have come to rest since. Only centres are
  // compared, so a pulse that changes the size does not matter: centres 100,100 and 120,80 agree,
  // but 100,100 and 130,100 do not.
  if (one.moving || other.moving) {
    const Vec2 a = one.place.center(), b = other.place.center();
    return near(a.x, b.x, kMotionAllowance) && near(a.y, b.y, kMotionAllowance);
  }
  const Rect& a = one.place;
  const Rect& b = other.place;
  return near(a.x, b.x, kRoundingAllowance) && near(a.y, b.y, kRoundingAllowance) &&
         near(a.width, b.width, kRoundingAllowance) && near(a.height, b.height, kRoundingAllowance);
}

bool sameLooks(const SeenThing& one, const SeenThing& other) {
  // Checked before motion is considered, because an animation does not excuse a button that has
  // stopped taking touches.
  if (one.disabled != other.disabled) return false;
  if (one.moving || other.moving) return true;
  // Only the three colour parts are compared; opacity has a field of its own, which includes the
  // ancestors' share.
  const auto rgb = [](Color color) { return std::tuple{color.r, color.g, color.b}; };
  return one.opacity == other.opacity && rgb(one.tint) == rgb(other.tint) && one.grey == other.grey;
}

// A moving picture may be a frame animation, whose picture changes by itself; its name says little then.
std::string identityOf(const SeenThing& thing) {
  // Two frames of one animation thus share the identity "picture", and the path and the rough
  // place must tell them from others.
  if (thing.moving && thing.what.starts_with("picture ")) return "picture";
  return thing.what;
}

}  // namespace

std::string SeenThing::describe() const {
  // Looks are added only where they depart from the plain state, which keeps the lines of a
  // failure short.
  std::string text = fmt::format("{} at {},{} {}x{} in {}", what, place.x, place.y, place.width, place.height, path);
  if (opacity != 255) text += fmt::format(", opacity {}", opacity);
  if (tint.r != 255 || tint.g != 255 || tint.b != 255) text += fmt::format(", tinted {},{},{}", tint.r, tint.g, tint.b);
  if (grey) text += ", grey";
  if (disabled) text += ", disabled";
  if (moving) text += ", moving";
  return text;
}

TableCapture TableCapture::take(const Options& options) {
  std::vector<screen::Match> ignored;
  for (const std::string& name : options.ignoring) ignored.push_back(screen::named(name));
  const auto isIgnored = [&](const Node& node) {
    // The node or any ancestor may match, which leaves out everything below an ignored node.
    for (const Node* each = &node; each; each = each->parent()) {
      if (std::ranges::any_of(ignored, [&](const screen::Match& match) { return match(*each); })) return true;
    }
    return false;
  };

  TableCapture capture;
  // A screen hides the screens behind it: what counts begins at the foremost.
  std::vector<Node*> nodes = screen::find([](const Node&) { return true; });
  // The search gives the front first; the cut below and the stored order both need the back first.
  std::ranges::reverse(nodes);
  const auto isView = [](const Node* node) { return node->parent() == stage().uiNode(); };
  const auto isScreen = [&](const Node* node) { return isView(node) && dynamic_cast<const ViewBase*>(node); };
  // Searching from the end finds the foremost screen, and base() points just past it. With screen
  // A, its child, screen B, its child, that is B's child; stepping back one gives B, and all
  // before B is erased. Without any screen, base() is the beginning and nothing is cut.
  const auto foremost = std::ranges::find_if(nodes | std::views::reverse, isScreen).base();
  if (foremost != nodes.begin()) nodes.erase(nodes.begin(), std::prev(foremost));
  // Keeps the order of the open views but drops those whose nodes were cut off above.
  for (const std::string& view : screen::openViews()) {
    const auto named = [&](const Node* node) { return isView(node) && node->name() == view; };
    if (std::ranges::any_of(nodes, named)) capture.views.push_back(view);
  }
  for (const Node* node : nodes) {
    std::string what = whatIsDrawn(*node);
    if (what.empty() || opacityOf(*node) == 0 || !screen::inSight(*node) || isIgnored(*node)) continue;
    // The place is the whole box, even where a list or the edge of the screen cuts part of it off.
    capture.things.push_back({.path = screen::pathOf(*node),
                              .what = std::move(what),
                              .place = roundedOut(node->worldBounds()),
                              .opacity = opacityOf(*node),
                              .tint = node->color(),
                              .grey = looksGrey(*node),
                              .disabled = isDisabled(*node),
                              .moving = isMoving(*node)});
  }
  return capture;
}

std::vector<std::string> TableCapture::differencesTo(const TableCapture& later) const {
  std::vector<std::string> lines;
  // The order counts too: the same views stacked differently are a difference.
  if (views != later.views) {
    lines.push_back(fmt::format("- views {}", fmt::join(views, ", ")));
    lines.push_back(fmt::format("+ views {}", fmt::join(later.views, ", ")));
  }
  // Things are paired by their path and what they are, whatever the order in which they were made.
  std::multimap<std::pair<std::string, std::string>, const SeenThing*> unpaired;
  // Several things may share a key, such as equal pictures side by side, hence a multimap. It
  // points into the later capture, which must stay unchanged until the lines are written.
  for (const SeenThing& thing : later.things) unpaired.emplace(std::pair{thing.path, identityOf(thing)}, &thing);
  std::vector<const SeenThing*> gone;
  for (const SeenThing& thing : things) {
    auto [first, last] = unpaired.equal_range({thing.path, identityOf(thing)});
    const auto pair = std::find_if(first, last, [&](const auto& entry) {
      return samePlace(thing, *entry.second) && sameLooks(thing, *entry.second);
    });
    if (pair == last) {
      gone.push_back(&thing);
    } else {
      // A later thing serves as partner only once, so three equal pictures before and two after
      // leave one line for the third.
      unpaired.erase(pair);
    }
  }
  for (const SeenThing* thing : gone) lines.push_back("- " + thing->describe());
  std::vector<const SeenThing*> added;
  // The map yields its entries by key, so their drawing order has to be restored.
  for (const auto& entry : unpaired) added.push_back(entry.second);
  // In the order in which they are drawn, as the earlier ones are.
  std::ranges::sort(added, {}, [&](const SeenThing* thing) { return thing - later.things.data(); });
  for (const SeenThing* thing : added) lines.push_back("+ " + thing->describe());
  return lines;
}

// The order of the arguments matters for the message: lines with "-" are only in the first, lines
// with "+" only in the second.
testing::AssertionResult looksTheSame(const TableCapture& before, const TableCapture& after) {
  const std::vector<std::string> differences = before.differencesTo(after);
  if (differences.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "what the player sees differs:\n"
                                     << fmt::format("{}", fmt::join(differences, "\n"));
}

}  // namespace parlour::test
