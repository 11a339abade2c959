#include "client/app/Common/PhoneForm.h"
#include "client/net/LoginNetManager.h"
#include "client/net/Logon.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Common.h"
#include "client/routes/Login.h"
#include "proto/Login.pb.h"

namespace parlour {
namespace {

// Logs on by phone number and verification code. The server answers a good code with the account's password, and says
// by its choice of message whether the account still has to be opened.
class MobileLoginView : public PopboxBaseView {
 public:
  MobileLoginView() : PopboxBaseView("login/MobileLoginView.layout") {
    // Only hidden, so that the number and the countdown are still there on the player's return.
    onTap("Button_back", Sound::Click, [this] { setVisible(false); });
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
  void logIn() {
    if (!form_.check()) return;
    GlobalUserItem->mobileLoginNum = form_.phone();
    GlobalUserItem->mobileLoginCode = form_.code();
    setBusy(true);
    LoginNetManager->login([] {
      LoginNetManager->send(*logon::phoneAndCode(GlobalUserItem->mobileLoginNum, GlobalUserItem->mobileLoginCode));
      // Until the server has answered there is nobody to log in again as, and surely not the previous user.
      LoginNetManager->lastLogin.saveLastLoginData();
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

  PhoneForm form_{find("main"), LobbyService::VerifyStage::Login, this};
  Button* login_ = find<Button>("Button_login");
  Timer watch_;
};

const RegisterView<MobileLoginView> registration(routes::MobileLoginView);

}  // namespace
}  // namespace parlour
