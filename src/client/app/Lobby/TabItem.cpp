#include "client/app/Lobby/TabItem.h"

#include "engine/Layout.h"

namespace parlour {

TabItem::TabItem()
    : item_(addChild(loadLayout("lobby/TabItem.layout")->child("item")->clone<Sprite>())),
      text_(item_->child<Text>("Text_name")),
      image_(item_->child<Sprite>("Image_text")) {
  item_->onTap([this] { selectItem(); });
}

void TabItem::setTextData(std::string_view text, Color normal, Color selected) {
  normal_.color = normal;
  selected_.color = selected;
  image_->setVisible(false);
  text_->setVisible(true);
  text_->setText(text);
  text_->setTextColor(normal);
}

void TabItem::setTabImage(std::string normal, std::string selected) {
  normal_.image = std::move(normal);
  selected_.image = std::move(selected);
  text_->setVisible(false);
  image_->setVisible(true);
  image_->setImage(normal_.image, Sizing::Natural);
}

void TabItem::enter(const State& state) {
  item_->setImage(state.background);
  text_->setTextColor(state.color);
  image_->setImage(state.image);
  if (const Listener listener = state.listener) listener(*this);
}

}  // namespace parlour
