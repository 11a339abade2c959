/*
 * Copies the template hidden, then lets fill() either schedule its first showing or redraw it
 * immediately.
 */
#include "client/app/Lobby/Activity/StaggeredRow.h"

#include <utility>

#include "engine/widgets/Label.h"

namespace parlour::activities {

StaggeredRow::StaggeredRow(const Node& model, double popSeconds)
    : item_(addChild(model.clone<Widget>())), popSeconds_(popSeconds) {
  item_->setAnchor({0.5, 0.5});
  item_->setPosition({});
  item_->setSwallowTouches(false);
  item_->setVisible(false);
}

void StaggeredRow::fill(double firstDelay, const std::function<void()>& draw) {
  if (!std::exchange(used_, true)) {
    return after(firstDelay, [this, draw] {
      draw();
      elasticPop(item_, popSeconds_);
    });
  }
  // used_ is set when the first filling is scheduled, so a refill may come during the wait or the
  // pop; both are stopped, and scale and visibility are then set outright.
  stopAllActions();
  stopElasticPop(item_);
  draw();
  item_->setScale(1);
  item_->setVisible(true);
}

void StaggeredRow::setText(std::string_view path, std::string_view text) const { find<Label>(path)->setText(text); }

}  // namespace parlour::activities
