#include "client/app/Lobby/LobbyService.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/net/LoginNetManager.h"
#include "client/net/Logon.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Common.h"
#include "client/routes/Login.h"
#include "proto/Login.pb.h"

namespace parlour {
namespace {

constexpr int kResendSeconds = 60;

// Logs on by phone number and verification code. The server answers a good code with the account's password, and says
// by its choice of message whether the account still has to be opened.
class MobileLoginView : public PopboxBaseView {
 public:
  MobileLoginView() : PopboxBaseView("login/MobileLoginView.layout") {
    // Only hidden, so that the number and the countdown are still there on the player's return.
    onTap("Button_back", Sound::Click, [this] { setVisible(false); });
    onTap("Button_verify_code", Sound::Click, [this] { requestCode(); });
    onTap("Button_login", Sound::Click, [this] { logIn(); });

    GDispatcher->subscribe<pb::DBOGPPhoneLoginIdent_1_111>(
        this, [](const auto& known) { sendLogon(logon::of, known.szpassword()); });
    GDispatcher->subscribe<pb::DBOGPPhoneLoginIdent_1_112>(
        this, [](const auto& unknown) { sendLogon(logon::registration, unknown.szpassword()); });
    GDispatcher->subscribe<pb::CMDMBLogonFailure_100_101>(this, [this](const auto& failure) {
      setBusy(false);
      showTips(failure.szdescribestring());
    });
    GDispatcher->subscribe(E_LOGIN_VALIDATE_FAILED, this, [this] { setBusy(false); });
  }

  void onEnter() override { elasticPop(find("main")); }
  void onExit() override { setBusy(false); }

 private:
  EditBox* addEditBox(const std::string& name, float width, float fontSize, int length, std::string_view hintKey) {
    EditBox* box = find("Node_" + name)
                       ->addChild(LobbyUtils::createEditBox({
                           .size = {width, 60},
                           .bg = "common/common/Bg_TextInput.png",
                           .anchor = Vec2{0, 0.5},
                           .fontSize = fontSize,
                           .maxLen = length,
                           .fontColor = {107, 58, 18},
                           .placeholder = lobbyText(hintKey),
                           .placeholderFontColor = Color{184, 160, 122},
                       }));
    box->setName("EditBox_" + name);
    box->onEdit([box, hint = box->placeholder()](EditEvent) { box->setPlaceholder(box->editing() ? "" : hint); });
    return box;
  }

  bool checkPhone() const {
    const bool valid = Utils::CheckPhoneNum(phone_->text());
    if (!valid) showTips(lobbyText("Tips_wrong_contacts"));
    return valid;
  }

  void requestCode() {
    if (!checkPhone()) return;
    showCountdown(kResendSeconds - 1);
    countdown_ = every(1, [this] { showCountdown(secondsLeft_ - 1); });
    GLobbyService->reqSendVerifyCode(phone_->text(), LobbyService::VerifyStage::Login, this,
                                     [this](const Json& reply) { onCodeReply(reply); });
  }

  void onCodeReply(const Json& reply) {
    const Json& sent = reply["data"];
    if (sent == Json(true)) {
      showTips(lobbyText("Tips_send_verify_code_success"));
      return;
    }
    showTips(sent.isNull() || sent.isBool() ? lobbyText("Tips_send_verify_code_failed") : reply["message"].text());
    showCountdown(0);
  }

  // At 0 the button is ready again.
  void showCountdown(int seconds) {
    secondsLeft_ = seconds;
    const bool ready = seconds == 0;
    if (ready) countdown_.cancel();
    resend_->setEnabled(ready);
    resend_->setBright(ready);
    resend_->child<Label>("text")->setText(ready ? "" : lobbyText("Text_resend_verify_code", seconds));
  }

  void logIn() {
    if (!checkPhone()) return;
    if (!Utils::checkVerifyCode(code_->text())) {
      showTips(lobbyText("Tips_send_verify_code_format_error"));
      return;
    }
    GlobalUserItem->mobileLoginNum = phone_->text();
    GlobalUserItem->mobileLoginCode = code_->text();
    setBusy(true);
    LoginNetManager->login([] {
      LoginNetManager->send(*logon::phoneAndCode(GlobalUserItem->mobileLoginNum, GlobalUserItem->mobileLoginCode));
    });
  }

  // With the number that was verified, whatever the edit box holds by now.
  static void sendLogon(SharedMessage (*build)(const LastLoginData&), const std::string& password) {
    const std::string& phone = GlobalUserItem->mobileLoginNum;
    const LastLoginData record{
        .loginType = LoginType::Mobile, .szAccounts = phone, .szMobilePhone = phone, .szPassword = password};
    LoginNetManager->send(*build(record));
    LoginNetManager->lastLogin.saveLastLoginData(record);
  }

  void setBusy(bool busy) {
    login_->setEnabled(!busy);
    watch_.cancel();
    if (!busy) return Loading::hide();
    Loading::show();
    // A server that never answers ends in the indicator's time-out, after which the player must be able to try again.
    watch_ = every(1, [this] {
      if (!Loading::isShowing()) setBusy(false);
    });
  }

  EditBox* phone_ = addEditBox("phone", 390, 32, 11, "Tips_mobile_placeholder");
  EditBox* code_ = addEditBox("code", 225, 28, 4, "Tips_vcode_placeholder");
  Button* resend_ = find<Button>("Button_verify_code");
  Button* login_ = find<Button>("Button_login");
  int secondsLeft_ = 0;
  Timer countdown_;
  Timer watch_;
};

const RegisterView<MobileLoginView> registration(routes::MobileLoginView);

}  // namespace
}  // namespace parlour
