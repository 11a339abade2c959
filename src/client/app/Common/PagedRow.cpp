/*
 * Fills a row's content node, at first after a delay with a pop, and on reuse from a new clone of
 * the template.
 */
#include "client/app/Common/PagedRow.h"

#include "client/app/help/Controls.h"
#include "engine/widgets/Label.h"

namespace parlour {
namespace {

constexpr double kPopSeconds = 0.3;

}  // namespace

void PagedRow::present(double delay) {
  const bool isNew = !content_;
  if (isNew) {
    renewContent();
    content_->setVisible(waiting_ == Waiting::Visible);
  }
  // Drops a fill still pending from an earlier `present`, which would otherwise run as well when
  // the row is reused quickly.
  stopAllActions();
  after(isNew ? delay : 0, [this, isNew] {
    if (!isNew) renewContent();
    fill();
    if (isNew) elasticPop(content_, kPopSeconds);
  });
}

void PagedRow::setText(std::string_view path, std::string_view text) const {
  findIn<Label>(content_, path)->setText(text);
}

void PagedRow::renewContent() {
  removeAllChildren();
  content_ = addChild(model_->clone());
  content_->setPosition({});
  content_->setVisible(true);
}

}  // namespace parlour
