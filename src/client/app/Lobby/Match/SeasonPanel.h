#pragma once

// The match hall's window on the season pass: the player's level while a season is open, and otherwise the time until
// the next one.

#include "engine/widgets/Widget.h"

namespace parlour::SeasonPanel {

// Draws "Panel_Rank", now and whenever the player's standing changes. It and the shortcut lead to the season screen.
void setUp(Widget* panel, Widget* shortcut);

}  // namespace parlour::SeasonPanel
