#include "client/app/Widgets/MiniItem.h"

#include "engine/widgets/Text.h"

namespace parlour {

MiniItem* MiniItem::create(Node* parent, const Params& params) {
  if (!parent || !parent->alive()) return nullptr;
  MiniItem* item = parent->findChild<MiniItem>(params.name);
  if (!item) item = parent->add<MiniItem>();
  item->setName(params.name);
  item->setPosition(params.position);
  item->setImage(params.filename, Sizing::Natural);
  if (params.size) item->setSize(*params.size);
  if (params.number) item->setNumber(*params.number);
  item->placeCount();
  return item;
}

void MiniItem::setNumber(std::int64_t number) {
  Text* label = findChild<Text>("num_text");
  if (!label) {
    label = add<Text>();
    label->setName("num_text");
    label->setFontSize(20);
    label->setTextColor(kWhite);
    label->setAnchor({1, 0});
  }
  label->setText(std::to_string(number));
  placeCount();
}

void MiniItem::placeCount() {
  if (Text* label = findChild<Text>("num_text")) label->setPosition({width(), 0});
}

}  // namespace parlour
