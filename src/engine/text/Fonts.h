#pragma once

#include <map>
#include <string>

#include "engine/Resources.h"
#include "engine/text/Font.h"

namespace parlour {

// The fonts in use, by resource name, and the atlas that they share.
class Fonts {
 public:
  explicit Fonts(const Resources& resources) : resources_(resources) {}

  Font& font(const std::string& name) {
    if (const auto known = fonts_.find(name); known != fonts_.end()) return known->second;
    return fonts_.try_emplace(name, name, resources_.locate(name).value_or(""), atlas_).first->second;
  }
  GlyphAtlas& atlas() { return atlas_; }

 private:
  const Resources& resources_;
  GlyphAtlas atlas_;
  std::map<std::string, Font> fonts_;
};

}  // namespace parlour
