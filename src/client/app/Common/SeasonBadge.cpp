/*
 * Turns a season level into a tier and a step within it, and shows them as a logo or as a title
 * with a numeral. Both `createTitle` functions share `drawTitle` and differ in whether the tier is
 * capped at the last one. The pictures are found again by name in the anchor's parent, so
 * redrawing updates them instead of adding more.
 */
#include "client/app/Common/SeasonBadge.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Resources.h"
#include "engine/Stage.h"

namespace parlour {
namespace {

constexpr int kLevelsPerTier = 5;
constexpr int kLastTier = 8;
constexpr float kCentered = 0.5;
constexpr const char* kTitleName = "warfare_title_image";
constexpr const char* kNumeralName = "warfare_title_lvl_image";

// Levels 1 to 5 are tier 1, 6 to 10 tier 2, and 36 begins tier 8. Zero and below give tier 0.
int tierOf(int level) { return level <= 0 ? 0 : (level - 1) / kLevelsPerTier + 1; }

bool exists(const std::string& frame) { return stage().resources().hasFrame(frame); }

Sprite* showPicture(Node& parent, const char* name, const std::string& frame, float anchorX, float scale) {
  auto* picture = parent.findChild<Sprite>(name);
  if (!picture) {
    picture = parent.add<Sprite>();
    picture->setName(name);
    picture->setAnchor({anchorX, 0.5});
  }
  picture->setImage(frame);
  picture->setScale(scale);
  picture->setVisible(true);
  return picture;
}

void drawTitle(int level, int tier, Node* anchor, float scale, float anchorX) {
  if (level <= 0 || !anchor || !anchor->parent()) return;
  const std::string titleFrame = fmt::format("lobby/warfare/word_warfare_title_{}.png", tier);
  // The numeral restarts in each tier: level 7 is tier 2 with numeral 2.
  const std::string numeralFrame = fmt::format("lobby/warfare/word_roman_{}.png", (level - 1) % kLevelsPerTier + 1);
  // Both frames are checked before anything is touched, so a missing one leaves the earlier title
  // whole.
  if (!exists(titleFrame) || !exists(numeralFrame)) return;

  Node& parent = *anchor->parent();
  Sprite* title = showPicture(parent, kTitleName, titleFrame, anchorX, scale);
  title->setPosition(anchor->position());
  if (tier >= kLastTier) {
    // A numeral may remain from a lower level drawn in the same parent.
    if (Node* numeral = parent.findChild(kNumeralName)) numeral->setVisible(false);
    return;
  }
  Sprite* numeral = showPicture(parent, kNumeralName, numeralFrame, 0, scale);
  // Moves the title left by half the numeral so that the pair is centred. With widths 100 and 20
  // at scale 1 and the anchor at x 200, the title is centred at 190 and ends at 240, where the
  // numeral begins.
  if (anchorX == kCentered) title->setX(title->x() - numeral->width() * scale / 2);
  numeral->setPosition({title->x() + title->width() * scale * (1 - anchorX), anchor->y()});
}

}  // namespace

void WarfareUtils::loadLevelLogo(Sprite* logo, int level) {
  const std::string frame = fmt::format("lobby/warfare/icon_level_{}.png", std::min(tierOf(level), kLastTier));
  if (logo && exists(frame)) logo->setImage(frame);
}

void WarfareUtils::createTitle(int level, Node* anchor, float scale, float anchorX) {
  drawTitle(level, std::min(tierOf(level), kLastTier), anchor, scale, anchorX);
}

void WarfareItem::createTitle(int level, Node* anchor, float scale) {
  // The tier is not capped here: level 41 asks for the title of tier 9, where the other function
  // would use that of tier 8.
  drawTitle(level, tierOf(level), anchor, scale, kCentered);
}

}  // namespace parlour
