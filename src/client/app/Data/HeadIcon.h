#pragma once

// Pictures that may have to be downloaded first. A view shows only the picture last asked for, so a row that has been
// reused never gets an earlier player's head. With a size, the picture is scaled into it. A null view is ignored.

#include <functional>
#include <optional>
#include <string>

#include "engine/widgets/Sprite.h"

namespace parlour::LobbyUtils {

// "" and "0" are no pictures, and change nothing.
void loadIcon(Sprite* view, const std::string& url, std::optional<Size> size = {}, std::function<void()> done = {});

// A head is a picture's URL or the number of a built-in head. Without one, the user's own is shown.
void updateHeadIcon(Sprite* view, std::optional<std::string> head = {}, std::optional<Size> size = {});

}  // namespace parlour::LobbyUtils
