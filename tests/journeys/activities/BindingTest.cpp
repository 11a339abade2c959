/*
 * Follows the binding of a phone number from three entrances: the profile, the lobby's button and
 * the gift popup. Each test asks for a code, types one and submits it, while the simulated web
 * service accepts, refuses, garbles or delays the reply. The outcome is read from the tips, the
 * gold and whether the lobby still offers the gift.
 */
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"
#include "client/routes/Common.h"
#include "support/Journey.h"

namespace parlour::test {
namespace {

constexpr const char* kSend = "member/send-verification-code";
constexpr const char* kVerify = "member/verify-code";

class PhoneBinding : public Journey {
 protected:
  PhoneBinding() { set("bQuick", "false"); }

  void dismiss(std::string_view text) {
    EXPECT_TRUE(player.sees(text));
    // The tip is closed here, so it does not lie over the view when the next step taps.
    closeUI(routes::TipsView);
  }
  // Ends with the code typed but not submitted, so that the caller decides when to bind.
  void fillIn(std::string_view code) {
    player.type("EditBox_phone", "13812345678");
    player.tap("Button_verify_code");
    dismiss("验证码已发送");
    player.type("EditBox_code", code);
  }
};

TEST_F(PhoneBinding, FromTheProfilePaysOnceAndShowsTheMaskedNumber) {
  player.logIn();
  const std::int64_t gold = standin.player().gold;
  player.tap("Panel_Player");
  player.tap("Button_binding");
  fillIn("1234");
  player.tap("Button_bind");
  player.waitForView(routes::ObtainRewardsView);
  player.wait(1);
  EXPECT_FALSE(player.isOpen(routes::BindingView));
  EXPECT_EQ(GlobalUserItem->lGold, gold + 5000);
  // The middle four digits are masked: 13812345678 becomes 138****5678.
  EXPECT_EQ(player.textOf("phone_ok"), "已绑定手机号：138****5678");
  EXPECT_FALSE(player.seesNode("tip_phone"));
  EXPECT_FALSE(player.seesNode("Button_BindGift"));
}

TEST_F(PhoneBinding, RefusalsAreExplainedAndLeaveTheLobbysButton) {
  player.logIn();
  player.tap("Button_BindGift");
  player.type("EditBox_phone", "12812345678");
  player.tap("Button_bind");
  dismiss("号码格式不正确");
  fillIn("12");
  player.tap("Button_bind");
  dismiss("请输入4位数字验证码");
  // Neither the bad number nor the two-digit code may have reached the service.
  EXPECT_EQ(standin.http.count(kVerify), 0);

  player.type("EditBox_code", "9999");
  player.tap("Button_bind");
  dismiss("验证码错误或已过期");
  standin.http.garble(kVerify);
  player.tap("Button_bind");
  dismiss("绑定手机失败");
  EXPECT_TRUE(player.seesNode("Button_BindGift"));
}

TEST_F(PhoneBinding, TheCodeButtonRestsFor59SecondsUnlessSendingFails) {
  player.logIn();
  openUI(routes::BindGiftView);
  player.tap("Image_go_binding");
  // No code is needed here, since asking for one is enough to start the countdown.
  fillIn("");
  const auto* button = player.find<Widget>("Button_verify_code");
  EXPECT_EQ(player.textOf("Button_verify_code/text"), "59秒后重发");
  player.waitUntil([&] { return player.textOf("Button_verify_code/text") == "1秒后重发"; }, 59);
  EXPECT_FALSE(button->enabled());
  player.wait(1.1);

  // The refusal comes without a text, so the client must supply its own.
  standin.http.refuse(kSend, "");
  player.tap("Button_verify_code");
  dismiss("验证码发送失败");
  // Had the countdown begun in spite of the failure, the button would still be disabled after
  // this.
  player.wait(2);
  EXPECT_TRUE(button->enabled());
  EXPECT_TRUE(player.seesNode("Button_verify_code/tag"));
}

TEST_F(PhoneBinding, AReplyAfterThePopupHasClosedStillBringsTheReward) {
  player.logIn();
  player.tap("Button_BindGift");
  fillIn("1234");
  // The reply is held for two seconds, long enough for the popup to be closed first.
  standin.http.delay(kVerify, 2);
  player.tap("Button_bind");
  EXPECT_FALSE(player.find<Widget>("Button_bind")->enabled());
  player.tap("Button_back");
  player.waitForView(routes::ObtainRewardsView);
  EXPECT_FALSE(player.seesNode("Button_BindGift"));
}

}  // namespace
}  // namespace parlour::test
