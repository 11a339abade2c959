#include "client/app/Lobby/Task/GiftExchange.h"

#include "client/app/Lobby/LobbyService.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/packages/mvc/mvc.h"

namespace parlour::activities {
namespace {

constexpr int kCodeLength = 8;
constexpr double kLockSeconds = 2;

EditBox* addCodeBox(Node* panel) {
  const Node* place = panel->child("Panel_code");
  EditBox* box = panel->addChild(LobbyUtils::createEditBox({.size = place->size(),
                                                            .bg = "common/common/dikuang_2.png",
                                                            .position = place->position(),
                                                            .fontSize = 34,
                                                            .maxLen = kCodeLength,
                                                            .fontColor = Color::hex(0x6b3812)}));
  box->setName("EditBox_code");
  return box;
}

}  // namespace

GiftExchange::GiftExchange(Node* panel)
    : panel_(panel), button_(panel->child<Widget>("Image_Exchange")), code_(addCodeBox(panel)) {
  onPress(button_, Sound::None, [this] { redeem(); });
  setVisible(false);
}

void GiftExchange::setData(const CDKeyWindow& window) {
  const auto date = [](std::int64_t time) { return Utils::formatTime("%Y-%m-%d", time); };
  findIn<Label>(panel_, "Text_ActivityTime")->setText(date(window.startTime) + " ~ " + date(window.endTime));
}

void GiftExchange::redeem() {
  const std::string& code = code_->text();
  if (code.size() != kCodeLength) {
    showTips(code.empty() ? "您还没有输入活动兑换码" : "请输入正确的活动兑换码");
    return;
  }
  Loading::show();
  disableButton(button_, kLockSeconds);
  GLobbyService->reqCDKeyGiftExchange(code, this, [this](const Json& reply) { onReply(reply); });
}

void GiftExchange::onReply(const Json& reply) {
  Loading::hide();
  if (!reply.has("data")) return;
  code_->setText("");
  const std::int64_t outcome = reply["code"].integer(-1);
  if (outcome > 0) showTips(reply["message"].text());
  if (outcome == 0) showTips(reply["data"]["reward"].text());
}

}  // namespace parlour::activities
