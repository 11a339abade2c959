#include "client/app/Lobby/LobbyService.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Common.h"
#include "client/routes/Lobby.h"

namespace parlour {
namespace {

constexpr Size kDescriptionSize{929, 237};
constexpr Size kContactSize{295, 60};
constexpr Color kInk{107, 56, 18};
constexpr Color kFaintInk{184, 160, 122};

// The feedback form: a description of the problem, and a mobile number or a WeChat id to answer to.
class SuggestionView : public PopboxBaseView {
 public:
  SuggestionView() : PopboxBaseView("lobby/Suggestion/SuggestionView.layout") {
    closeOnTap("Button_back");
    const bool isDoudizhu = GlobalUserItem->dwGameID == GameKindID::DDZ;
    find("Image_submit")->setVisible(!isDoudizhu);
    find("Image_submitDDZ")->setVisible(isDoudizhu);
    submit_ = onPress(isDoudizhu ? "Image_submitDDZ" : "Image_submit", Sound::Click, [this] { onSubmit(); });

    description_ = addField("description", "Tips_feedback_desc_placeholder",
                            {.size = kDescriptionSize, .multiline = true, .maxLen = 300});
    mobile_ = addField("mobile", "Tips_mobile_placeholder", {.size = kContactSize, .maxLen = 11});
    wechat_ = addField("wechat", "Tips_wechat_placeholder", {.size = kContactSize, .maxLen = 20});
    refreshSubmit();
  }

  void onEnter() override { elasticPop(find("main")); }

 private:
  // The layout marks the box's place with a node named "pos_" and the box's name.
  EditBox* addField(const std::string& name, const char* placeholderKey, LobbyUtils::EditBoxConfig config) {
    config.bg = "common/common/dikuang_2.png";
    config.position = find("pos_" + name)->position();
    config.fontColor = kInk;
    config.placeholder = lobbyText(placeholderKey);
    config.placeholderFontColor = kFaintInk;
    EditBox* box = find("main")->addChild(LobbyUtils::createEditBox(std::move(config)));
    box->setName(name);
    box->onEdit([this, box, placeholderKey](EditEvent event) {
      if (event == EditEvent::Began) box->setPlaceholder("");
      if (event == EditEvent::Ended) box->setPlaceholder(lobbyText(placeholderKey));
      if (event == EditEvent::Changed) refreshSubmit();
    });
    return box;
  }

  bool hasContact() const { return !mobile_->text().empty() || !wechat_->text().empty(); }
  void enableSubmit(bool enabled) { setButtonNChildrenEnabled(submit_, enabled); }
  void refreshSubmit() { enableSubmit(!description_->text().empty() && hasContact()); }

  // The key of the text that says what is wrong with the form, or null.
  const char* refusal() const {
    const std::string& mobile = mobile_->text();
    const std::string& wechat = wechat_->text();
    if (description_->text().empty()) return "Tips_desc_empty";
    if (!hasContact()) return "Tips_need_contacts";
    const bool mobileValid = mobile.empty() || Utils::CheckPhoneNum(mobile);
    const bool wechatValid = wechat.empty() || Utils::checkWechat(wechat) || Utils::CheckPhoneNum(wechat);
    return mobileValid && wechatValid ? nullptr : "Tips_wrong_contacts";
  }

  void onSubmit() {
    if (const char* key = refusal()) {
      showTips(lobbyText(key));
      return;
    }
    enableSubmit(false);
    GLobbyService->reqAddFeedback(mobile_->text(), wechat_->text(), description_->text(), this,
                                  [this](const Json& reply) { onReply(reply); });
  }

  void onReply(const Json& reply) {
    enableSubmit(true);
    if (reply["data"] != Json(true)) return;
    showTips(lobbyText("Tips_feedback_success"), [] { closeUI(routes::SuggestionView); });
  }

  Widget* submit_;
  EditBox* description_;
  EditBox* mobile_;
  EditBox* wechat_;
};

const RegisterView<SuggestionView> registration(routes::SuggestionView);

}  // namespace
}  // namespace parlour
