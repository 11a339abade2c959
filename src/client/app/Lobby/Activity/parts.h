#pragma once

// Small things that the activity, task, mail and backpack popups do alike.

#include <string>
#include <string_view>

#include "client/routes/Common.h"
#include "engine/Json.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TableView.h"

namespace parlour::activities {

// Relief and offers lie above the other popups, and below rewards and message boxes.
inline constexpr int kOfferZOrder = 2;
inline constexpr std::string_view kNoJumpDuringGame = "游戏进行中，暂不可以跳转";

// Whether popups take their Dou Di Zhu look, which only the classic game has.
bool wearsDDZ();
// "a/View.layout", or its twin "a/ViewDDZ.layout", from "a/View".
std::string themedLayout(std::string_view base);

// "x500"
std::string times(std::int64_t amount);
// Adds a reward of the HTTP API: a currency unless its currency id is absent or 0, and else a prop.
void addReward(ObtainRewardData& rewards, const Json& entry, std::string_view amountKey);

// Shows a picture at its own size, or smaller where it would not fit the box.
void showWithin(Sprite* icon, std::string_view picture, Size box);
void showWithinWidth(Sprite* icon, std::string_view picture, float width);
// Scales a picture up or down until it just fits the box.
void showFitted(Sprite* icon, std::string_view picture, Size box);
// For a picture whose name has a peer's number in it: an unknown one changes nothing.
void showIfKnown(Sprite* view, std::string_view picture);
void shrinkToWidth(Node* node, float width);

// A vertical table over the whole of an area.
TableView* addTable(Node* area, TableView::Source source);

// The row that a table's cell holds, made from the arguments when the cell is new.
template <class Row, class... Arguments>
Row& rowOf(Node& cell, Arguments&&... arguments) {
  if (cell.childCount() == 0) cell.add<Row>(std::forward<Arguments>(arguments)...)->setPosition(cell.size().center());
  return dynamic_cast<Row&>(*cell.children().front());
}

}  // namespace parlour::activities
