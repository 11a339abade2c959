#pragma once

#include "engine/Node.h"

namespace parlour {

// One of the main lobby's posters, counted from 0.
class MainLobbyAdverstisementItem : public Node {
 public:
  static constexpr Size kSize{530, 560};

  explicit MainLobbyAdverstisementItem(int page);
};

}  // namespace parlour
