/*
 * Draws the head of the season screen and wires its buttons to the experience shop and the
 * exchange. The constructor fills in what is known without the player's standing; refresh adds
 * level, titles and experience once that arrives. The season's dates have their own event, so they
 * are drawn apart from refresh.
 */
#include "client/app/Lobby/Warfare/WarfareInfoPanel.h"

#include "client/app/Common/SeasonBadge.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/app/Lobby/Warfare/Ladder.h"
#include "client/app/Lobby/Warfare/SeasonRoutes.h"
#include "client/net/LoginNetManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/services.h"

namespace parlour {

WarfareInfoPanel::WarfareInfoPanel(Node* panel) : panel_(panel) {
  onPress(findIn<Widget>(panel, "Image_exp_obtain"), Sound::OpenWindow, [] { openUI(routes::ExpShopView); });
  onPress(findIn<Widget>(panel, "Image_exp_exchange"), Sound::OpenWindow, [] { openUI(routes::ExpExchangeView); });
  // Hidden until refresh knows the level, so that no wrong badge shows meanwhile.
  findIn(panel, "Image_logo")->setVisible(false);
  showPlayer();
  ladder::showExperience(*panel);
  refreshTimeInfo();
  // The subscription is tied to the panel but the handler uses this object, which must therefore
  // stay at its address for as long as the panel lives.
  GDispatcher->subscribe(E_WARFARE_TIMEINFO_CHANGED, panel, [this] { refreshTimeInfo(); });
  if (isDesktop() && GConfig->isRelease == 0) offerTestCommand();
}

void WarfareInfoPanel::refresh(const WarfareInfo& info) const {
  constexpr float kBadgeTitleScale = 0.7f, kBarTitleScale = 0.8f;
  auto* logo = findIn<Sprite>(panel_, "Image_logo");
  // Level 0, the value before any standing is known, takes the logo of level 1. The titles below
  // still get the 0.
  WarfareUtils::loadLevelLogo(logo, std::max(info.iLeavel, 1));
  logo->setVisible(true);
  WarfareUtils::createTitle(info.iLeavel, findIn(panel_, "Text_cur_title_1"), kBadgeTitleScale);
  WarfareUtils::createTitle(info.iLeavel, findIn(panel_, "Text_cur_title_2"), kBarTitleScale);
  ladder::showExperience(*panel_, info.lExp, info.dwNeedExp);
}

void WarfareInfoPanel::showPlayer() const {
  constexpr Size kHeadSize{58, 58};
  const Node* player = findIn(panel_, "Panel_player");
  LobbyUtils::updateHeadIcon(findIn<Sprite>(player, "Image_Head"), {}, kHeadSize);
  findIn<Label>(player, "Text_UserID")->setText(fmt::format("ID:{}", GlobalUserItem->dwUserID));
  findIn<Label>(player, "Text_NickName")->setText(Utils::ellipsize(GlobalUserItem->szNickName));
}

void WarfareInfoPanel::refreshTimeInfo() const {
  const auto& times = ladder::season().seasonTimeInfo;
  // Without times the text stays as it is; the constructor's subscription calls again when they
  // arrive.
  if (!times) return;
  const auto date = [](std::int64_t time) { return Utils::formatTime("%Y.%m.%d", time); };
  findIn<Label>(panel_, "Text_season_datetime")
      ->setText(fmt::format("赛季时间：{}-{}", date(times->StartTime), date(times->EndTime)));
}

void WarfareInfoPanel::offerTestCommand() const {
  constexpr double kBusySeconds = 0.3;
  auto* button = findIn<Widget>(panel_, "Image_test_update");
  button->setVisible(true);
  onPress(button, Sound::None, [button] {
    constexpr Command kSeasonTest{3, 608};
    Loading::show();
    // The waiting sign goes after 0.3 seconds whether or not a reply has come.
    button->after(kBusySeconds, Loading::hide);
    LoginNetManager->send(kSeasonTest);
    // Sent after the test command, so that the new standing is asked for once the command is on
    // its way.
    ladder::season().reqWarfareInfo();
  });
}

}  // namespace parlour
