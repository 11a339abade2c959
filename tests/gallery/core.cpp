/*
 * Pictures the common building blocks: a showcase of widgets, message boxes, the busy indicator
 * and rewards. The scenes only launch the client and never log in, so they supply what the views
 * show.
 */
#include "client/app/Common/prop.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Common.h"
#include "gallery/Scene.h"

namespace parlour::test {

GALLERY(Kit) {
  struct Showcase : ViewBase {
    Showcase() : ViewBase("kit/Showcase.layout") { scalefanchildren(layout(), {"bg"}); }
  };
  constexpr Route<> kShowcase{"kit.Showcase"};
  launch();
  // The view is local to this scene, so the route must be tied to it before switchUI can open it.
  UIManager->substitute(ViewType::of<Showcase>(kShowcase));
  switchUI(kShowcase);
  shot(kShowcase);
}

GALLERY(MessageBox) {
  launch();
  showTips(lobbyText("Tips_room_not_exist"));
  shot(routes::TipsView);

  const auto box = askYesNo(lobbyText("Tips_exchange_insufficient_currency", "10元话费", 360, "福卡", "福卡"), {});
  box->setYesText(lobbyText("Text_exchange_go"));
  box->setNoText(lobbyText("Text_exchange_later"));
  shot(routes::TipsView, "question");

  // The marquee takes its text from here, so this is set before it is shown.
  UIManager->fetchNextMarquee = [] { return "恭喜小满在血战到底中胡出清一色，赢得12.8万金豆！"; };
  UIManager->showMarquee();
  closeUI(routes::TipsView);
  player.wait(5);
  // Comes last, so that only the short wait within shot passes before its picture.
  showFlyTips(lobbyText("Text_Copy_Success"));
  shot("app.Login.LoginLayer", "notices");
}

GALLERY(BusyIndicator) {
  launch();
  Loading::show();
  shot(routes::LoadingView);
}

GALLERY(Rewards) {
  launch();
  // Names for items 2 and 12, the same two that propArray below lists with counts of 3 and 1.
  prop->param = {{{2, {.szName = "记牌器"}}, {12, {.szName = "白银宝箱"}}}};
  openUI(routes::ObtainRewardsView, {.currencyArray = {{6, 8000}, {1, 5}, {3, 30}}, .propArray = {{2, 3}, {12, 1}}});
  shot(routes::ObtainRewardsView);
}

}  // namespace parlour::test
