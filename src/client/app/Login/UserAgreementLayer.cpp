#include "client/packages/mvc/mvc.h"
#include "client/routes/Login.h"

namespace parlour {
namespace {

// Shows the user agreement, whose text is in the brand's layout.
class UserAgreementLayer : public PopboxBaseView {
 public:
  UserAgreementLayer()
      : PopboxBaseView(GConfig->isSecondBrand() ? "login/UserAgreementLayer.layout"
                                                : "login/UserAgreementLayer_wexo.layout") {
    closeOnTap("Button_ok", Sound::Click);
  }

  void onEnter() override { elasticPop(find("Panel_root")); }
};

const RegisterView<UserAgreementLayer> registration(routes::UserAgreementLayer);

}  // namespace
}  // namespace parlour
