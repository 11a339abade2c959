/*
 * Pictures what comes before login: the login layer in its variants, the agreement and the phone
 * login. No scene logs in, and switches are set before the first tap or picture.
 */
#include "client/routes/Login.h"
#include "client/routes/Common.h"

#include "gallery/Scene.h"

namespace parlour::test {

GALLERY(ChannelLogin) {
  player.wait(6);
  shot(routes::LoginLayer);
  player.tap("Button_UserAgreement");
  shot(routes::UserAgreementLayer);
}

GALLERY(ChannelLoginWithoutService) {
  set("DEV_SERVICE", "");
  player.tap("Button_quick_login");
  shot(routes::TipsView, "no-service");
}

GALLERY(PhoneLogin) {
  set("bQuick", "false");
  set("isRelease", "0");
  shot(routes::LoginLayer, "test");
  player.tap("Button_mobile_login");
  shot(routes::MobileLoginView);
  player.type("EditBox_phone", "13812345678");
  player.tap("Button_verify_code");
  // Answers the question that follows the request for a code; only then is the code typed.
  player.tap("Button_yes");
  player.type("EditBox_code", "1234");
  shot(routes::MobileLoginView, "waiting");
}

GALLERY(StoreReview) {
  set("G_IOSAudit", "true");
  shot(routes::LoginLayer, "review");
}

GALLERY(SecondBrand) {
  set("WEXO_GAME_TYPE", "2");
  set("bQuick", "false");
  // Wider than the usual 1334 by 750 at the same height, so the layout has to fill 290 more units
  // across.
  setScreenSize({1624, 750});
  shot(routes::LoginLayer, "jiangxi");
  player.tap("Button_UserAgreement");
  shot(routes::UserAgreementLayer, "jiangxi");
}

}  // namespace parlour::test
