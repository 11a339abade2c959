#include <vector>

#include "client/net/AllGameManager.h"
#include "client/net/HttpManager.h"
#include "client/net/LoginNetManager.h"
#include "client/net/Logon.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Common.h"
#include "client/routes/Login.h"
#include "client/services.h"
#include "proto/Login.pb.h"

namespace parlour {
namespace {

constexpr std::string_view kGuestOnlyChannel = "2,205,0";
constexpr float kButtonPitch = 310;

// The first screen. It offers the ways of logging in that this build allows and, to testers, a choice of user and
// server. What follows the logon is the login router's business.
class LoginLayer : public ViewBase {
 public:
  LoginLayer() : ViewBase(GConfig->isSecondBrand() ? "login/LoginLayer.layout" : "login/LoginLayer_wexo.layout") {
    AudioUtils->preloadSound("sound/confirm.mp3");
    agreed_->setSelected(true);
    onTap("Button_UserAgreement", Sound::Click, [] { openUI(routes::UserAgreementLayer); });
    GDispatcher->subscribe<pb::CMDMBLogonFailure_100_101>(
        this, [](const auto& failure) { refuse(failure.szdescribestring()); });
    GDispatcher->subscribe(E_LOGIN_VALIDATE_FAILED, this, [] { refuse(lobbyText("Tips_login_validate_failed")); });

    if (GConfig->G_IOSAudit) {
      prepareForReview();
    } else {
      prepareForPlay();
    }
    if (GConfig->channel() == kGuestOnlyChannel) hide({wechat_, mobile_});
    centerButtons();
    scalefanchildren(find("Panel_root"));
    AllGameManager->closeConnection();
  }

  void onEnter() override { AudioUtils->playMusic(kLobbyMusic); }

  void onExit() override {
    Loading::hide();
    closeUI(routes::MobileLoginView);
  }

  // Logs in from the last login without a tap. A channel user must go through the channel's own login.
  static void startLogin() {
    if (LoginNetManager->lastLogin.loadLastLoginData().loginType != LoginType::Quick)
      LoginNetManager->resumeLastLogin();
  }

 private:
  static void hide(std::initializer_list<Node*> nodes) {
    for (Node* node : nodes) node->setVisible(false);
  }

  static void refuse(const std::string& reason) {
    Loading::hide();
    showTips(reason);
  }

  // A store's reviewer plays as a guest.
  void prepareForReview() {
    address_->setText(LoginNetManager->loginAddress());
    const std::string stored = GHost->store.getString("LOGIN_UUID");
    testId_->setText(stored.empty() ? "n" + std::to_string(stage().random().between(1, 10000)) : stored);
    hide({address_.get(), find("Login_TextInput_bg_IP"), mobile_, wechat_});
    for (Node* node : {find("TextField_uuid"), find("Login_TextInput_bg")}) node->setX(kDesignSize.width / 2);
  }

  void prepareForPlay() {
    const std::string address = LoginNetManager->loginAddress();
    if (!isDesktop()) GHost->store.setString(kLoginAddressKey, address);
    address_->setText(GHost->store.getString(kLoginAddressKey, address));
    setText("Text_Version", "当前版本号：1.0.1.1");
    find("Text_Version")->setVisible(true);

    if (GConfig->isRelease != 0) {
      hide({find("Login_TextInput_bg"), find("Login_TextInput_bg_IP"), guest_});
      testId_->removeFromParent();
      address_->removeFromParent();
    }
    if (GConfig->bQuick) {
      channel_->setVisible(true);
      hide({mobile_, wechat_, guest_});
    }
  }

  void centerButtons() {
    std::vector<Widget*> row{guest_, mobile_, wechat_, channel_};
    std::erase_if(row, [](const Widget* button) { return !button->visible(); });
    float x = (kDesignSize.width - kButtonPitch * static_cast<float>(std::ssize(row) - 1)) / 2;
    for (Widget* button : row) button->setX(std::exchange(x, x + kButtonPitch));
  }

  // A tester who names another login server gets the test HTTP API with it.
  void chooseEnvironment() {
    if (GConfig->isRelease == 0) LoginNetManager->setLoginAddress(address_->text());
    HttpManager->chooseEnvironment(GConfig->isRelease == 1 || LoginNetManager->loginAddress() == GConfig->LOGIN_IP);
  }

  Widget* onAgreedTap(std::string_view button, void (LoginLayer::*logIn)()) {
    return onTap(button, Sound::Click, [this, logIn] {
      chooseEnvironment();
      if (agreed_->selected()) {
        (this->*logIn)();
      } else {
        showTips(lobbyText("Tips_login_confirm_protocol"));
      }
    });
  }

  std::string testUserId() const { return testId_ && !testId_->text().empty() ? testId_->text() : Utils::getUnionId(); }

  static void sendOnceConnected(const LastLoginData& record) {
    LoginNetManager->login([record] { LoginNetManager->send(*logon::of(record)); });
  }

  // On the desktop the development service stands in for the channel SDK. Without one there is no way in, and the
  // tester is told how to start with one; with one, it is a server like the others, and its silence ends as theirs do.
  void logInByChannel() {
    chooseEnvironment();
    const bool started = GHost->bridges.android_quick_login();
    if (!isDesktop()) return;
    if (started) {
      Loading::show();
    } else {
      showTips(lobbyText("Tips_login_no_dev_service"));
    }
  }

  void logInAsGuest() {
    if (isDesktop()) Utils::setPCUnionID(testUserId());
    Loading::show();
    sendOnceConnected({.loginType = LoginType::Guest});
    AllGameManager->bMobileLogin = false;
    LoginNetManager->lastLogin.saveGuestLoginData();
  }

  void logInByPhone() {
    openUI(routes::MobileLoginView);
    AllGameManager->bMobileLogin = true;
  }

  // On the desktop a tester may name the user. Otherwise the development service stands in for WeChat's application
  // and answers with an authorisation code, so that the same person stays the same account from one run to the next.
  void logInByWechat() {
    if (isIOS()) {
      GHost->bridges.iosWxLogin();
    } else if (isAndroid() || !testId_ || testId_->text().empty()) {
      GHost->bridges.android_wx_Login();
    } else {
      // Stored like every other logon, so that a relogin does not return as the previous user.
      LoginNetManager->loginAs({.loginType = LoginType::Wechat, .szUserUin = testId_->text()});
    }
    AllGameManager->bMobileLogin = false;
  }

  // Release builds remove these two.
  Handle<TextField> testId_ = find<TextField>("TextField_uuid");
  Handle<TextField> address_ = find<TextField>("TextField_IP");
  CheckBox* agreed_ = find<CheckBox>("CheckBox_UserAgreement");
  Widget* guest_ = onAgreedTap("Button_guest_login", &LoginLayer::logInAsGuest);
  Widget* mobile_ = onAgreedTap("Button_mobile_login", &LoginLayer::logInByPhone);
  Widget* wechat_ = onAgreedTap("Button_wechat_login", &LoginLayer::logInByWechat);
  Widget* channel_ = onTap("Button_quick_login", Sound::Click, [this] { logInByChannel(); });
};

const RegisterView<LoginLayer> registration(routes::LoginLayer);

}  // namespace
}  // namespace parlour
