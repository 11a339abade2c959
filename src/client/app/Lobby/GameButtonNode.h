#pragma once

#include "engine/Node.h"

namespace parlour::GameButtonNode {

// Puts the create, join and match entries into the middle of `parent`, dressed for the entered game kind, and returns
// their block. It is empty for a kind other than mahjong and Dou Di Zhu.
Node* create(Node& parent);

}  // namespace parlour::GameButtonNode
