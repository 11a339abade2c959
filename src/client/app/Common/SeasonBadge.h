#pragma once

// How a season level is shown: the badge of its tier of five levels, and the tier's title with a roman numeral. The
// last tier has no numerals. A null node, or a level without pictures, changes nothing.

#include "engine/widgets/Sprite.h"

namespace parlour {

namespace WarfareUtils {

void loadLevelLogo(Sprite* logo, int level = 1);

// Draws at the place of `anchor`, inside its parent, which thus carries one title: drawing again reuses its pictures.
// With `anchorX` 0.5, title and numeral are centred together.
void createTitle(int level, Node* anchor, float scale = 1, float anchorX = 0.5);

}  // namespace WarfareUtils

namespace WarfareItem {

// Always centred, and draws nothing for the levels beyond the last tier.
void createTitle(int level, Node* anchor, float scale = 1);

}  // namespace WarfareItem

}  // namespace parlour
