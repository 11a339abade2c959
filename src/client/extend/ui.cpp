/*
 * Builds a `Text` by copying the parameters onto it one by one; the caller owns the result.
 */
#include "client/extend/ui.h"

#include <utility>

namespace parlour::ui {

std::unique_ptr<Text> newTTFLabel(const LabelParams& params) {
  auto label = std::make_unique<Text>();
  label->setFont(params.font);
  label->setFontSize(params.size);
  label->setTextColor(params.color);
  label->setAlign(params.align);
  label->setVerticalAlign(params.valign);
  label->setSize(params.dimensions);
  label->setAnchor(params.anchor);
  label->setPosition(params.position);
  label->setText(params.text);
  return label;
}

std::unique_ptr<Text> newText(std::string text, std::string font, float size) {
  // Sets the anchor to the middle on both axes, where `LabelParams` alone would put it at 0
  // horizontally. The remaining parameters keep their defaults.
  return newTTFLabel({.text = std::move(text), .font = std::move(font), .size = size, .anchor = {0.5, 0.5}});
}

}  // namespace parlour::ui
