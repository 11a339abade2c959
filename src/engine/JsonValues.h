#pragma once

#include "engine/Geometry.h"
#include "engine/Json.h"

// The engine's values as resource files write them.
namespace parlour {

float readFloat(const Json& value, float fallback = 0);
// "[x, y]", or one number for both.
Vec2 readVec2(const Json& value, Vec2 fallback = {});
Size readSize(const Json& value);
// "#rrggbb" or "#rrggbbaa". Throws for any other text.
Color readColor(const Json& value, Color fallback = kWhite);

}  // namespace parlour
