#include "client/app/Widgets/Marquee.h"

#include <utility>

#include "client/net/Dispatcher.h"
#include "engine/widgets/Text.h"

namespace parlour {
namespace {

constexpr int kScrollTag = 10020;
constexpr float kEndCaps = 60;
constexpr float kFontSize = 18;
constexpr double kScrollSeconds = 12;
constexpr double kPauseSeconds = 1;

}  // namespace

Marquee::Marquee(Source nextNotice)
    : Sprite("common/common/marquee_bg.png"), nextNotice_(std::move(nextNotice)), label_(window_->add<Text>()) {
  setName("app.UI.Marquee");
  setVisible(false);
  window_->setSize({width() - kEndCaps, height()});
  window_->setX(kEndCaps / 2);
  window_->setClipping(true);
  label_->setFontSize(kFontSize);
  label_->setTextColor(kWhite);
  label_->setAnchor({0, 0.5});
  GDispatcher->subscribe(E_GET_GLOBAL_MESSAGE_MARQUEE, this, &Marquee::showNext);
}

void Marquee::showNext() {
  if (!label_->hasAction(kScrollTag)) scrollNext();
}

void Marquee::scrollNext() {
  const auto notice = nextNotice_();
  label_->setText(notice.value_or(""));
  setVisible(notice.has_value());
  if (!notice) return;
  label_->setPosition({window_->width(), height() / 2});
  label_->runAction(act::sequence({act::moveTo(kScrollSeconds, {-label_->width(), label_->y()}),
                                   act::delay(kPauseSeconds), act::call([this] { scrollNext(); })}),
                    kScrollTag);
}

}  // namespace parlour
