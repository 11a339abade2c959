/*
 * Decides what the phone line of a profile page shows. update first hides and clears every part,
 * then shows the masked number, the plain notice, or the notice with a button and a delayed hint.
 * It can be called again whenever the binding changes.
 */
#include "client/app/Lobby/PlayerInfo/BindingRow.h"

#include "client/packages/mvc/mvc.h"

namespace parlour::profile {
namespace {

constexpr double kHintDelay = 0.5;
constexpr float kButtonGap = 16;

std::string masked(const std::string& phone) {
  constexpr std::size_t kHead = 3, kTail = 4;
  // "abcdefghijk" becomes "abc****hijk". The min keeps the start of the tail from wrapping below
  // zero for text shorter than four.
  return phone.substr(0, kHead) + "****" + phone.substr(phone.size() - std::min(phone.size(), kTail));
}

}  // namespace

BindingRow::BindingRow(Node* page, bool isOwnCard, routes::ProfileDisplay display)
    : page_(page),
      isOwnCard_(isOwnCard),
      display_(display),
      notBound_(page->child("phone_not")),
      number_(page->child<Label>("phone_ok")),
      button_(page->child<Widget>("Button_binding")),
      hint_(page->child("tip_phone")),
      notBoundX_(notBound_->x()) {
  onTap(button_, Sound::Click, [] { openUI(routes::BindingView); });
}

void BindingRow::update(bool bound) {
  // A hint still waiting from an earlier call would otherwise appear after this one has hidden it.
  hint_->stopAllActions();
  for (Node* part : std::initializer_list<Node*>{notBound_, button_, hint_}) part->setVisible(false);
  number_->setText("");
  // A channel's accounts have no phone number of ours to bind.
  if (GConfig->bQuick) return giveWayToStatistics();
  if (GConfig->G_IOSAudit) return;

  const std::string& phone = GlobalUserItem->szMobilePhone;
  if (isOwnCard_ && bound && !phone.empty()) return number_->setText("已绑定手机号：" + masked(phone));
  notBound_->setVisible(true);
  if (isOwnCard_ && display_ == routes::ProfileDisplay::WithBinding) offerBinding();
}

void BindingRow::offerBinding() const {
  // Measured from the stored place, so that repeated calls do not push the notice further left.
  notBound_->setX(notBoundX_ - button_->width() - kButtonGap);
  button_->setVisible(true);
  hint_->runAction(act::sequence({act::delay(kHintDelay), act::show()}));
}

void BindingRow::giveWayToStatistics() const {
  for (const char* part : {"line1", "Text_bdsj1", "phone_ok"}) page_->child(part)->setVisible(false);
  if (isOwnCard_ && !GConfig->G_IOSAudit) page_->child("Panel_MJ")->setY(page_->child("Node_raised")->y());
}

}  // namespace parlour::profile
