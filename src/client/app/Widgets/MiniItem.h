#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/widgets/Sprite.h"

namespace parlour {

// A picture with a count in its bottom right corner.
class MiniItem : public Sprite {
 public:
  struct Params {
    std::string name = "MiniItem";
    Vec2 position;
    std::string filename;
    std::optional<Size> size;
    std::optional<std::int64_t> number;
  };

  // Reuses the parent's item of that name, if it has one. Null without a live parent.
  static MiniItem* create(Node* parent, const Params& params);

  void setNumber(std::int64_t number = 0);

 private:
  // In the bottom right corner, also after a change of size.
  void placeCount();
};

}  // namespace parlour
