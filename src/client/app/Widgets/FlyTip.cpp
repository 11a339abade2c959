#include "client/app/Widgets/FlyTip.h"

#include "engine/Stage.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Text.h"

namespace parlour {
namespace {

constexpr const char* kHalfBackdrop = "common/common/tishimenban.png";
constexpr float kFontSize = 26;
constexpr Vec2 kRise{0, 60};

}  // namespace

FlyTip::FlyTip(std::string_view text, Color color) {
  setName("app.UI.FlyTip");
  setAnchor({0.5, 0.5});
  setPosition(stage().center());
  addBackdrop();
  addMessage(text, color);
  runAction(act::sequence({act::moveBy(0.3, kRise), act::delay(3), act::fadeOut(0.3), act::removeSelf()}));
}

void FlyTip::addBackdrop() {
  Sprite* left = add<Sprite>(kHalfBackdrop);
  Sprite* right = add<Sprite>(kHalfBackdrop);
  setSize({2 * left->width(), left->height()});
  left->setPosition(left->size().center());
  right->setPosition(left->position() + Vec2{left->width(), 0});
  right->setFlippedX(true);
}

void FlyTip::addMessage(std::string_view text, Color color) {
  Sprite* icon = add<Sprite>("common/common/tishiinfo.png");
  Text* label = add<Text>(text);
  const float indent = icon->width() * 1.5f;
  label->setFontSize(kFontSize);
  label->setTextColor(color);
  label->setMaxWidth(stage().size().width - 2 * indent);
  label->setPosition(size().center() + Vec2{indent / 2, 0});
  icon->setPosition({label->x() - label->width() / 2 - icon->width(), label->y()});
}

}  // namespace parlour
