/*
 * Runs the phone and code boxes and the button that requests a code. A press checks the number,
 * starts the countdown and sends the request; a failed reply ends the countdown early through
 * `showSecondsLeft`. The countdown lives on the button as a tagged action, so it needs no state in
 * the form.
 */
#include "client/app/Common/PhoneForm.h"

#include "client/app/Common/FormField.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Common.h"

namespace parlour {
namespace {

constexpr int kResendSeconds = 60;
constexpr int kCountdownTag = 10010;

// At 0 the button is ready again.
void showSecondsLeft(Button& button, int seconds) {
  const bool ready = seconds == 0;
  // When a failed reply brings the button back early, the remaining ticks must not run, or the
  // next would disable it again.
  if (ready) button.stopActionByTag(kCountdownTag);
  button.setEnabled(ready);
  button.setBright(ready);
  if (Node* caption = button.findChild("tag")) caption->setVisible(ready);
  button.child<Label>("text")->setText(ready ? "" : lobbyText("Text_resend_verify_code", seconds));
}

void startCountdown(Button& button) {
  // Shows 59 at once, then 58 after one second and so on down to 0, which enables the button.
  showSecondsLeft(button, kResendSeconds - 1);
  std::vector<Action> ticks;
  for (int left = kResendSeconds - 2; left >= 0; --left) {
    ticks.push_back(act::delay(1));
    ticks.push_back(act::call([&button, left] { showSecondsLeft(button, left); }));
  }
  button.runAction(act::sequence(std::move(ticks)), kCountdownTag);
}

void onCodeReply(const Json& reply, const Handle<Button>& button) {
  const Json& sent = reply["data"];
  // Only a literal `true` counts as sent. If `data` is null or `false`, the general failure text
  // is shown; with other data the reply's own message is used, unless it is empty.
  if (sent == Json(true)) {
    showTips(lobbyText("Tips_send_verify_code_success"));
    return;
  }
  const std::string reason = sent.isNull() || sent.isBool() ? "" : reply["message"].text();
  showTips(reason.empty() ? lobbyText("Tips_send_verify_code_failed") : reason);
  // The button may be gone by the time the reply arrives, hence the handle and this test.
  if (button) showSecondsLeft(*button, 0);
}

}  // namespace

PhoneForm::PhoneForm(Node* panel, LobbyService::VerifyStage stage, const Owner* listener)
    : phone_(addFormField(panel, {"phone", lobbyText("Tips_mobile_placeholder"), 11, 390, 32})),
      code_(addFormField(panel, {"code", lobbyText("Tips_vcode_placeholder"), 4, 225})) {
  auto* button = findIn<Button>(panel, "Button_verify_code");
  onTap(button, Sound::Click, [this, button, stage, listener] {
    if (!checkPhone()) return;
    // Starts before the request goes out, so the button is already disabled while the reply is
    // awaited.
    startCountdown(*button);
    GLobbyService->reqSendVerifyCode(phone(), stage, listener,
                                     [kept = Handle<Button>(button)](const Json& reply) { onCodeReply(reply, kept); });
  });
}

bool PhoneForm::checkPhone() const {
  const bool valid = Utils::CheckPhoneNum(phone());
  if (!valid) showTips(lobbyText("Tips_wrong_contacts"));
  return valid;
}

bool PhoneForm::check() const {
  // The phone number comes first, and a failure there ends the check, so the player sees one tip
  // at a time.
  if (!checkPhone()) return false;
  const bool valid = Utils::checkVerifyCode(code());
  if (!valid) showTips(lobbyText("Tips_send_verify_code_format_error"));
  return valid;
}

}  // namespace parlour
