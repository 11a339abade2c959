/*
 * Builds a toggle around a background sprite whose child "Image_text" is the label, and repaints
 * both whenever the toggle switches on or off. The background follows a fixed pair of pictures,
 * while the label is left to the Painter given at construction.
 */
#include "client/app/Lobby/Activity/SideTab.h"

#include "client/app/help/Controls.h"

namespace parlour::activities {
namespace {

constexpr float kLabelX = 96;

std::unique_ptr<Node> plainFace() {
  auto face = std::make_unique<Sprite>(SideTab::background(false));
  Sprite* label = face->add<Sprite>();
  label->setName("Image_text");
  label->setPosition({kLabelX, face->height() / 2 + 2});
  return face;
}

}  // namespace

const char* SideTab::background(bool selected) {
  return selected ? "common/common/anniudi_xuanzhong.png" : "common/common/anniudi_weixuan.png";
}

SideTab::Painter SideTab::frames(std::string normal, std::string selected) {
  return [normal = std::move(normal), selected = std::move(selected)](Sprite& label, bool on) {
    label.setImage(on ? selected : normal, Sizing::Natural);
  };
}

SideTab::SideTab(Painter paintLabel) : SideTab(plainFace(), std::move(paintLabel)) {}

// The face must be a Sprite, or the reference cast throws. face_ is taken before the pointer is
// moved into the child list, and the tab adopts the face's position before the face is centred
// inside it.
SideTab::SideTab(std::unique_ptr<Node> face, Painter paintLabel)
    : Toggle(face->size()), face_(&dynamic_cast<Sprite&>(*face)), paintLabel_(std::move(paintLabel)) {
  setAnchor({0.5, 0.5});
  setPosition(face_->position());
  addChild(std::move(face))->setPosition(size().center());
  setSelected([this] { paint(true); });
  setUnselected([this] { paint(false); });
}

void SideTab::join(ToggleGroup& group, Sound tapSound, std::function<void()> onChosen) {
  setOnClick(std::move(onChosen));
  const auto choose = [this, tapSound] {
    // A tap on the tab that is already on stops here, so its sound is not repeated.
    if (isOn()) return;
    AudioUtils->play(tapSound);
    setIsOn(true);
  };
  onPress(this, Sound::None, choose, Press::Shrink);
  setToggleGroup(&group);
  setIsOn(false);
}

void SideTab::paint(bool selected) {
  face_->setImage(background(selected));
  paintLabel_(*face_->child<Sprite>("Image_text"), selected);
}

}  // namespace parlour::activities
