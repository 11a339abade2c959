#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"

// What is drawn on the stage, as a player would find it.
namespace parlour::test::screen {

using Match = std::function<bool(const Node&)>;

// A name, or names joined by "/" of which each is somewhere below the one before.
Match named(std::string_view path);
Match reading(std::string_view text);
Match mentioning(std::string_view text);

// The visible nodes that match, front first, also those scrolled out of sight or off the screen.
std::vector<Node*> find(const Match& match);
// The part of the node's box that is on the screen and not clipped away. A node without a size counts as a dot.
Rect areaInSight(const Node& node);
inline bool inSight(const Node& node) { return !areaInSight(node).empty(); }

// Scrolls the lists around the node until it is in their middle, if any of it is cut off.
void reveal(Node& node);
// Pages through the lists that make only the rows in sight, until a node matches. Leaves them as they were otherwise.
bool searchTables(const Match& match);

// Whether the touch that is down now has got through to this node, rather than to something that covers it.
bool touchReached(const Node& node);

// The paths of the views in sight, back to front.
std::vector<std::string> openViews();

// For messages: the named ancestors and the node itself, and every text in sight.
std::string pathOf(const Node& node);
std::vector<std::string> texts();

}  // namespace parlour::test::screen
