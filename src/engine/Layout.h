#pragma once

#include <memory>
#include <string_view>

#include "engine/Json.h"
#include "engine/Node.h"

namespace parlour {

// Builds the node tree of a ".layout" file. Throws, naming the file, when it is missing or malformed.
std::unique_ptr<Node> loadLayout(std::string_view file);

// Builds a tree from a node's description, as layouts and armatures hold them.
std::unique_ptr<Node> buildNodeTree(const Json& description, std::string_view file);

}  // namespace parlour
