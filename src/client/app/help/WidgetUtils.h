#pragma once

// How the frame differs from the design's shape, and a few node helpers.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace parlour::WidgetUtils {

// How much wider and how much taller than 1334:750 the frame is; one of each pair is 1.
struct Factors {
  float lhWidth = 0;  // pixels kept free at each side of a frame longer than 2:1
  float offxscale = 1, offyscale = 1;
  float offxscaleBg = 1, offyscaleBg = 1;  // the same without that margin

  float cover() const { return std::max(offxscaleBg, offyscaleBg); }
};

Factors factors(Size framePixels = stage().frameSize());

// Spreads a node's children by the factors.
void setScalepos(Node* node);
// Makes a background cover the usable screen.
void setBgScale(Node* node);

Node* getNodeByName(const Node* node, std::string_view name);
Node* getNodeByWay(Node* node, const std::vector<std::string_view>& names);
bool nodeIsExist(const Handle<Node>& node);

// An invisible button.
std::unique_ptr<Button> createnullBtn(Size size);

// Makes check boxes exclusive. `onChange` hears of the box that is deselected and then of the one selected, and the
// texts on the boxes take the two colours.
void createSingleBox(const std::vector<CheckBox*>& boxes, int selected, std::function<void(CheckBox*, bool)> onChange,
                     Color selectedColor, Color unselectedColor);

// Lets a node swell from half its scale.
void addLayerAnimation(Node* node, std::function<void()> done = {});

// One of the 30 chat faces, which plays and removes itself. Null for any other number.
std::unique_ptr<Sprite> getFaceeffect(int face);

}  // namespace parlour::WidgetUtils
