/*
 * Holds the helpers that scale pictures and nodes to a given space, sort rewards into currencies
 * and props, and name layouts.
 */
#include "client/app/Lobby/Activity/parts.h"

#include "client/packages/mvc/mvc.h"

namespace parlour::activities {
namespace {

float scaleToFit(Size picture, Size box) {
  // The smaller ratio wins, so neither side sticks out: a 200x100 picture in a 100x100 box gets
  // min(0.5, 1) = 0.5.
  return static_cast<float>(std::min(divideOr(box.width, picture.width, 1), divideOr(box.height, picture.height, 1)));
}

}  // namespace

bool wearsDDZ() { return GlobalUserItem->dwGameID == GameKindID::DDZ; }

std::string themedLayout(std::string_view base) { return fmt::format("{}{}.layout", base, wearsDDZ() ? "DDZ" : ""); }

std::string times(std::int64_t amount) { return fmt::format("x{}", amount); }

void addReward(ObtainRewardData& rewards, const Json& entry, std::string_view amountKey) {
  const std::int64_t amount = entry[amountKey].integer();
  if (const int currency = entry["currency_type_id"].int32(); currency != 0) {
    rewards.currencyArray.push_back({currency, amount});
  } else {
    rewards.propArray.push_back({entry["prop_type_id"].int32(), amount});
  }
}

void showFitted(Sprite* icon, std::string_view picture, Size box) {
  icon->setImage(picture, Sizing::Natural);
  // Measured after the image is set, since the natural size of the new picture decides the scale.
  icon->setScale(scaleToFit(icon->size(), box));
}

void showWithin(Sprite* icon, std::string_view picture, Size box) {
  showFitted(icon, picture, box);
  // Caps the fitted scale at 1: a 50x50 picture in a 100x100 box would get 2 and stays at its own
  // size.
  icon->setScale(std::min(icon->scaleX(), 1.f));
}

void showWithinWidth(Sprite* icon, std::string_view picture, float width) {
  icon->setImage(picture, Sizing::Natural);
  shrinkToWidth(icon, width);
}

void showIfKnown(Sprite* view, std::string_view picture) {
  if (stage().resources().hasFrame(picture)) view->setImage(picture, Sizing::Natural);
}

// A node that fits is put back to scale 1, so one that was shrunk for wider content recovers when
// reused.
void shrinkToWidth(Node* node, float width) { node->setScale(node->width() > width ? width / node->width() : 1); }

TableView* addTable(Node* area, TableView::Source source) {
  TableView* table = area->add<TableView>(area->size());
  table->setSource(std::move(source));
  return table;
}

}  // namespace parlour::activities
