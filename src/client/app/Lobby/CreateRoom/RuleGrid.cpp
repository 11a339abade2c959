/*
 * Shows a RuleChoice as rows of check boxes with labels, and adds a card price beside each number
 * of hands. The rules themselves live in the RuleChoice: a tap is handed to it by index, and then
 * every control is redrawn from its boxes, since one tap can change several. This relies on the
 * controls being made in the order of the boxes, one for each. The config is kept by reference and
 * must outlive the grid.
 */
#include "client/app/Lobby/CreateRoom/RuleGrid.h"

#include <fmt/core.h>

#include "client/app/help/AudioUtils.h"

namespace parlour {
namespace {

constexpr float kLinePitch = 66;
constexpr float kBoxX = 70, kLabelX = 115;
constexpr float kCardCountX = 52;  // from the card's left edge
constexpr Color kTitleColor{197, 133, 58};
constexpr const char* kTitleFont = "font/fzcy_s.TTF";

// What a room of so many hands costs, in every game.
int getFangKa(int hands) { return hands == 4 ? 2 : hands == 8 ? 3 : 6; }

// Anchors the node at the middle of its left edge, so texts of different length start at the same
// x.
template <class T>
T* leftAt(T* node, Vec2 position) {
  node->setAnchor({0, 0.5});
  node->setPosition(position);
  return node;
}

}  // namespace

RuleGrid::RuleGrid(const CreateConfig& config, const RuleGame& game, std::string_view saved)
    : config_(config), choice_(game, config.optionsOf(game.kind), saved) {
  float y = 0;
  for (const RuleRow& row : game.layout) {
    addTitle(row, y);
    // Steps down by as many lines as RuleChoice counts for the row, which keeps titles level with
    // their boxes: after a row of two lines the next title is at -132.
    y -= kLinePitch * static_cast<float>(row.content.size());
  }
  for (const RuleChoice::Box& box : choice_.boxes()) addControl(box);
  redraw();
}

void RuleGrid::addTitle(const RuleRow& row, float y) {
  const Text* title = leftAt(add<Text>(row.title, TextStyle{kTitleFont, 28, kTitleColor}), {0, y});
  if (row.sub_title.empty()) return;
  add<Text>(row.sub_title, TextStyle{kTitleFont, 12, kTitleColor})->setPosition({title->width() / 2, y - 25});
}

void RuleGrid::addControl(const RuleChoice::Box& box) {
  const Vec2 origin{config_.spaceX * static_cast<float>(box.column), -kLinePitch * static_cast<float>(box.line)};
  const TextStyle style{.fontSize = 20};
  Control control{leftAt(add<CheckBox>("lobby/createroom/Button_no.png", "lobby/createroom/Button_yes.png"),
                         origin + Vec2{kBoxX, 0}),
                  leftAt(add<Text>(box.info->name, style), origin + Vec2{kLabelX, 0})};
  if (box.info->flag == RuleFlag::Hands) {
    // The card follows the end of the label, so the label has to exist and have its width first.
    const Vec2 card = control.label->position() + Vec2{control.label->width(), 0};
    control.cardImg = leftAt(add<Sprite>(), card);
    control.cardText =
        leftAt(add<Text>(fmt::format("X{}", getFangKa(box.info->content)), style), card + Vec2{kCardCountX, 0});
  }
  control.box->setName(box.info->name);
  // The index is taken before this control is pushed, so it is the one the control is about to
  // get.
  control.box->onChange([this, index = controls_.size(), radio = box.info->isRadio()](bool selected) {
    // A radio that reports being unticked was the chosen one already. The choice stays as it was,
    // so there is no click, and redraw() sets the tick again.
    if (selected || !radio) AudioUtils->playClick();
    choice_.tap(index);
    redraw();
  });
  controls_.push_back(control);
}

void RuleGrid::redraw() {
  using enum RuleChoice::Status;
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    const RuleChoice::Box& box = choice_.boxes()[i];
    const Control& control = controls_[i];
    control.box->setSelected(box.selected);
    control.box->setVisible(box.visible);
    control.label->setVisible(box.visible);
    control.label->setTextColor(box.status == Selected ? config_.ColorSelected : config_.ColorNormal);
    // The card's image and text are created together, so one check covers both.
    if (!control.cardImg) continue;
    const bool lit = box.status == Selected || box.status == Available;
    control.cardImg->setImage(lit ? "common/common/Icon_Card_Signal.png" : "common/common/Icon_Card_Signal_Gray.png");
    control.cardText->setTextColor(lit ? config_.ColorSelected : config_.ColorNormal);
  }
}

}  // namespace parlour
